#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "src/Prelude.h"

namespace Korvex {

/// Loads built-in resources below one directory.
class SmartLoader {
public:
    explicit SmartLoader(std::string root, bool useAssetBundle = false)
        : m_BuildinPath(std::move(root)), m_UseAssetBundle(useAssetBundle) {}

    const std::string& BuildInPath() const { return m_BuildinPath; }
    bool UseAssetBundle() const { return m_UseAssetBundle; }

    /// The path of `name` below the directory.
    std::string PathOf(std::string_view name) const;

    template <class T>
    Engine::Loaded<T> Load(std::string_view name) const {
        return Engine::Resources::Load<T>(PathOf(name));
    }
    Engine::AssetLoad LoadAcync(std::string_view name, Engine::AssetType type = {}) const;
    /// A new instance of the template; empty when there is none of that name.
    Ref<SceneObject> TemplateInstantiate(std::string_view name) const;
    /// Always nothing: bundles are loaded through the bundle manager.
    template <class T>
    Engine::Loaded<T> LoadFromAssetBundle(std::string_view /*bundle*/, std::string_view /*asset*/) const {
        return {};
    }

private:
    std::string m_BuildinPath;
    bool m_UseAssetBundle;
};

}  // namespace Korvex
