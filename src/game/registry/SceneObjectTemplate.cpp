/*
 * Resolves a record to its template object, either given directly or fetched from an asset bundle
 * by its two names and then kept.
 */
#include "src/game/registry/SceneObjectTemplate.h"

#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(SceneObjectSource)

Ref<SceneObject> SceneObjectSource::Template() {
    // A fetch that gives null is not remembered, so each later call tries again.
    if (!m_Template && IsAssetBundle()) m_Template = GetSceneObjectFromAssetBundle();
    return m_Template;
}

void SceneObjectSource::Assign(Ref<SceneObject> direct, std::string assetBundleName, std::string assetName) {
    m_Template = direct;
    m_assetBundleName = std::move(assetBundleName);
    m_assetName = std::move(assetName);
}

Ref<SceneObject> SceneObjectSource::GetSceneObjectFromAssetBundle() const {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    return bundles ? bundles->Get<SceneObject>(m_assetBundleName, m_assetName) : nullptr;
}

}  // namespace Korvex
