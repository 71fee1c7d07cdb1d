#pragma once

#include <string>

#include "src/Prelude.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

/// The base of list rows.
class UIItemBase : public Component {
public:
    /// A new row from a UI template under `parent`: at the origin, unscaled and switched off.
    template <class T>
    static Ref<T> InstantiateItem(Ref<SceneObject> parent, const std::string& templatePath) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        const Ref<T> row = resources ? resources->Instantiate<T>(IO::Category::UI, templatePath, parent) : Ref<T>();
        if (!row) return row;
        row->Object().SetLocalPosition(Vector3::Zero);
        row->Object().SetLocalScale(Vector3::One);
        row->Object().SetActive(false);
        return row;
    }

    REFLECT(UIItemBase, Component)
};

/// Sets the texture of its object's texture widget from a bundle, once, before the object's first frame.
class UITextureBundleHelper final : public Component {
public:
    void LoadBundle();

    void OnStarted() override { LoadBundle(); }

private:
    bool m_isLoadedBundle = false;
    std::string m_assetBundleName;
    /// The file name, with its extension.
    std::string m_assetName;
    bool m_isLoaded = false;

    REFLECT(UITextureBundleHelper, Component, m_isLoadedBundle, m_assetBundleName, m_assetName)
};

}  // namespace Korvex
