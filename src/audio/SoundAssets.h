#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"

namespace Korvex {

/// Where the sound manager finds its table, mixers and clips: the built-in resources of the audio category and the
/// bundles that are already held. The app uses the resource and bundle managers; a test can put its own in place.
class SoundAssets {
public:
    virtual ~SoundAssets() = default;

    /// A built-in resource of the audio category, such as "Se/1001"; nothing when there is none.
    virtual Engine::AssetPtr LoadBuiltIn(std::string_view path, Engine::AssetType type) = 0;
    /// Only from a bundle that is held; never starts a load.
    virtual Engine::AssetPtr FromBundle(std::string_view bundleName, std::string_view assetName,
                                        Engine::AssetType type) = 0;
    virtual bool IsManifestLoaded() const = 0;
    virtual bool IsBundleLoaded(std::string_view bundleName) const = 0;
    /// Queued at the tail. `loaded` is not called when the load fails.
    virtual void LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                           Callback<void(Engine::AssetPtr)> loaded) = 0;

    template <class T>
    Engine::Loaded<T> LoadBuiltIn(std::string_view path) {
        return Engine::AssetCast<T>(LoadBuiltIn(path, Engine::AssetType::Of<T>()));
    }
    template <class T>
    Engine::Loaded<T> FromBundle(std::string_view bundleName, std::string_view assetName) {
        return Engine::AssetCast<T>(FromBundle(bundleName, assetName, Engine::AssetType::Of<T>()));
    }

    /// The app's, unless another has been put in place since the last engine reset.
    static SoundAssets& Current();
    static void Replace(std::unique_ptr<SoundAssets> assets);
};

}  // namespace Korvex
