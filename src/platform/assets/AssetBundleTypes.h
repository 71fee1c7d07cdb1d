#pragma once

#include <memory>

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"
#include "src/core/base/ErrorCode.h"

namespace Engine {
class Bundle;
}

namespace Korvex {

/// The stage that a progress report belongs to.
enum class AssetBundleProgressType { None, Download, LoadFromStorage, LoadResource };

/// The priority of a request; lower values start first.
enum class PosType { HEAD, TAIL, BACKGROUND, MAX, DEFAULT = TAIL };

/// Gets null when the whole bundle was asked for. `Engine::AssetCast<T>(asset)` gives the asset its type.
using AssetBundleLoadedSuccessCallback = Callback<void(Engine::AssetPtr)>;
using AssetBundleSuccessCallback = Action;
using AssetBundleFailedCallback = Callback<void(Network::ErrorCode)>;
using AssetBundleProgressCallback = Callback<void(AssetBundleProgressType, float)>;
/// Gets `NO_ERROR` when the bundle is in the cache.
using AssetBundleCacheCallback = Callback<void(Network::ErrorCode)>;
using AssetBundleInstantiateSceneObjectSuccessCallback = Callback<void(Ref<SceneObject>)>;
using AssetBundleFileCallback = Callback<void(Network::ErrorCode, std::shared_ptr<Engine::Bundle>)>;
// Declared for callers of other loaders; nothing here calls them.
using AssetBundleInstantiateSuccessCallback = Callback<void(Ref<SceneObject>)>;
using AssetBundleDownloadProgressCallback = Callback<void(float)>;
using AssetBundleLoadProgressCallback = Callback<void(float)>;

/// A bundle that a scene wants before it starts.
struct RequestBundleInfo {
    std::string bundleName;
    /// Only download it.
    bool isCacheRequest = false;
    /// The bundle's file name, once the bundle manager has worked it out.
    std::string replacedName;
    bool isLoading = false;
    Network::ErrorCode errorCode = Network::ErrorCode::NO_ERROR;

    void BeginLoading() {
        isLoading = true;
        errorCode = Network::ErrorCode::NO_ERROR;
    }
    bool Match(const RequestBundleInfo& other) const {
        return bundleName == other.bundleName && isCacheRequest == other.isCacheRequest;
    }
};

namespace AssetBundleUtil {

/// Where the bundles of this build and platform lie below the image host, and the manifest's file name there.
inline constexpr std::string_view ASSET_PATH = "/assets/540/a/";
inline constexpr std::string_view ASSET_BUNDLE_EXT = ".abpack";
inline constexpr std::string_view PLATFORM_DIR = "a";
inline constexpr std::string_view MANIFEST_PLATFORM_DIR = "a";
inline constexpr std::string_view SINGLE_MANIFEST_BUNDLE_NAME = "a";
inline constexpr std::string_view MANIFEST_DIRNAME = "Manifest/540/a";
inline constexpr std::string_view MANIFEST_ASSET_BUNDLE_NAME = "Manifest/540/a";
inline constexpr std::string_view MANIFEST_FILENAME = "MANIFEST.txt";

/// Bundle names already end in ".abpack", and the manifest's file has no extension.
constexpr std::string_view GetAssetBundleExt(bool /*isManifest*/) {
    return {};
}

/// The progress of a whole load, from that of one stage.
constexpr float GetProgress(AssetBundleProgressType type, float progress) {
    switch (type) {
        case AssetBundleProgressType::Download: return 0.5f * progress;
        case AssetBundleProgressType::LoadFromStorage: return 0.5f + 0.25f * progress;
        case AssetBundleProgressType::LoadResource: return 0.75f + 0.25f * progress;
        default: return progress;
    }
}

}  // namespace AssetBundleUtil
}  // namespace Korvex
