#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

class UIAssetLoading;

/// Fills itself with an instance of a template from a bundle, and holds the bundle while the instance lives.
class AssetBundleTemplate : public Component {
public:
    void SetAssetBundleAsync(std::string bundleName, std::string assetName,
                             Callback<void(Ref<SceneObject>)> onComplete = {}, Action onFailed = {});
    /// Adopts an existing instance as the content. False without one.
    virtual bool SetTemplate(Ref<SceneObject> instance);
    /// Gives back the bundle and destroys the content.
    void ReleaseLoadedAsyncAssetBundle();

    Ref<SceneObject> GetTemplate() const { return m_template; }
    bool isLoaded() const { return !m_loadedAsyncAssetBundleName.empty(); }
    bool IsSetAssetBundleTemplate() const { return m_setAssetBundleTemplate; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

    std::string m_assetBundleName;
    std::string m_assetName;
    Ref<UIAssetLoading> m_assetLoading;
    Ref<SceneObject> m_template;

private:
    bool m_setAssetBundleTemplate = false;
    std::string m_loadedAsyncAssetBundleName;

    REFLECT(AssetBundleTemplate, Component, m_assetBundleName, m_assetName, m_assetLoading, m_template)
};

}  // namespace Korvex
