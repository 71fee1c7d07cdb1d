#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

/// The assets built into the app (content/resources), by path, without regard to case or extension.
/// A missing one gives nothing and logs nothing. Loading one that is still held gives the same object.
namespace Engine::Resources {

AssetPtr Load(std::string_view path, AssetType type = {});
/// Whether an asset answers to the path, without loading it.
bool Lists(std::string_view path);
AssetLoad LoadAsync(std::string path, AssetType type = {});
/// For what is to be loaded some frames later: decoded on a loading thread and built at the start of a later frame,
/// where `Load` and `LoadAsync` decode and build within their call. A later `Load` of it then gives what this built.
AssetLoad LoadAhead(std::string path, AssetType type = {});

/// `Load<Texture>("Art/Ball")`, `Load<SceneObject>("Prefabs/UI/UIDialog")`.
template <class T>
Loaded<T> Load(std::string_view path) {
    return AssetCast<T>(Load(path, AssetType::Of<T>()));
}

}  // namespace Engine::Resources
