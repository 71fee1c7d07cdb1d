/*
 * Loads an object from a bundle and keeps it as this component's content, together with the bundle
 * reference it needs. OnFrame starts the load when both names are filled in and nothing is set
 * yet; other code can call SetAssetBundleAsync directly. The load switches the component off, and
 * SetTemplate switches it on again once an instance arrives. Content and recorded bundle name are
 * given up together in ReleaseLoadedAsyncAssetBundle.
 */
#include "src/ui/widgets/bundles/AssetBundleTemplate.h"

#include "src/core/util/ExtensionMethod.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"

namespace Korvex {

REGISTER(AssetBundleTemplate)

void AssetBundleTemplate::OnFrame() {
    if (AssetBundleManager::IsValid() && !m_setAssetBundleTemplate && !m_assetBundleName.empty() &&
        !m_assetName.empty()) {
        SetAssetBundleAsync(m_assetBundleName, m_assetName);
    }
}

// The names come by value for a reason: OnFrame passes the members, which
// ReleaseLoadedAsyncAssetBundle may clear before the load uses the names.
void AssetBundleTemplate::SetAssetBundleAsync(std::string bundleName, std::string assetName,
                                              Callback<void(Ref<SceneObject>)> onComplete, Action onFailed) {
    m_setAssetBundleTemplate = true;
    m_assetBundleName = bundleName;
    m_assetName = assetName;
    SetEnabled(false);
    ReleaseLoadedAsyncAssetBundle();
    const Ref<AssetBundleManager> manager = AssetBundleManager::I();
    if (!manager) {
        onFailed();
        return;
    }
    const Ref<AssetBundleTemplate> self = this;
    const auto onLoaded = [self, bundleName, onComplete](Ref<SceneObject> instance) {
        if (!self) {
            // Nobody owns this load any more: give its reference back.
            if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Release(bundleName, false);
            Destroy(instance);
            return;
        }
        // Content can still be here after the release above: it may have had no recorded bundle,
        // or another load may have finished first.
        if (self->m_template) {
            Destroy(self->m_template);
            self->m_template = nullptr;
            // The replaced content's reference is the one recorded, if any.
            if (!self->m_loadedAsyncAssetBundleName.empty() && AssetBundleManager::IsValid()) {
                AssetBundleManager::I()->Release(self->m_loadedAsyncAssetBundleName, false);
            }
        }
        ExtensionMethod::Initialize(instance, nullptr);
        self->m_loadedAsyncAssetBundleName = bundleName;
        // A null instance is refused by SetTemplate, so onComplete runs only with real content.
        if (self->SetTemplate(instance)) {
            onComplete(instance);
        }
    };
    manager->InstantiateSceneObjectAsync(
        bundleName, assetName, onLoaded, [onFailed](Network::ErrorCode) { onFailed(); }, Ref<SceneObject>(Object()),
        std::nullopt, PosType::TAIL);
}

void AssetBundleTemplate::ReleaseLoadedAsyncAssetBundle() {
    m_setAssetBundleTemplate = false;
    // Without a recorded bundle the content is left alone, so an instance adopted through
    // SetTemplate survives this call.
    if (m_loadedAsyncAssetBundleName.empty() || !AssetBundleManager::IsValid()) {
        return;
    }
    AssetBundleManager::I()->Release(m_loadedAsyncAssetBundleName, false);
    m_loadedAsyncAssetBundleName.clear();
    m_assetBundleName.clear();
    m_assetName.clear();
    if (m_template) {
        Destroy(m_template);
        m_template = nullptr;
    }
}

bool AssetBundleTemplate::SetTemplate(Ref<SceneObject> instance) {
    m_setAssetBundleTemplate = true;
    if (!instance) {
        return false;
    }
    // Replaces the reference without destroying earlier content; a caller that replaces content
    // deals with the old instance first, as the load callback does.
    m_template = instance;
    SetEnabled(true);
    if (m_assetLoading) {
        m_assetLoading->Object().SetActive(false);
    }
    return true;
}

void AssetBundleTemplate::OnDestroyed() {
    ReleaseLoadedAsyncAssetBundle();
    m_assetLoading = nullptr;
    m_template = nullptr;
}

}  // namespace Korvex
