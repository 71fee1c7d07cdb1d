/*
 * Joins a name to the loader's directory with a slash and hands the path to the engine's resource
 * loader, so names are given without that directory.
 */
#include "src/platform/resources/SmartLoader.h"

namespace Korvex {

std::string SmartLoader::PathOf(std::string_view name) const {
    return m_BuildinPath + "/" + std::string(name);
}

Engine::AssetLoad SmartLoader::LoadAcync(std::string_view name, Engine::AssetType type) const {
    return Engine::Resources::LoadAsync(PathOf(name), type);
}

Ref<SceneObject> SmartLoader::TemplateInstantiate(std::string_view name) const {
    const Ref<SceneObject> root = Load<SceneObject>(name);
    return root ? Instantiate(root) : Ref<SceneObject>();
}

}  // namespace Korvex
