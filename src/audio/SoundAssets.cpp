/*
 * Supplies the sound code's assets through one replaceable object, by default an AppSoundAssets
 * that passes requests on to the resource manager or the bundle manager. The managers are looked
 * up at each call and not kept, so a missing one gives an empty result or false.
 */
#include "src/audio/SoundAssets.h"

#include "engine/base/Reset.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {
namespace {

/// The app's own: built-in resources through the resource manager, bundles through the bundle manager.
class AppSoundAssets final : public SoundAssets {
public:
    Engine::AssetPtr LoadBuiltIn(std::string_view path, Engine::AssetType type) override {
        const Ref<ResourceManager> resources = ResourceManager::I();
        return resources ? resources->Load(IO::Category::Audio, path, type) : nullptr;
    }

    Engine::AssetPtr FromBundle(std::string_view bundleName, std::string_view assetName,
                                Engine::AssetType type) override {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        return bundles ? bundles->Get(bundleName, assetName, type) : nullptr;
    }

    bool IsManifestLoaded() const override {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        return bundles && bundles->IsManifestLoaded();
    }

    bool IsBundleLoaded(std::string_view bundleName) const override {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        return bundles && bundles->IsLoaded(bundleName);
    }

    void LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                   Callback<void(Engine::AssetPtr)> loaded) override {
        // Without a resource manager the request is dropped and `loaded` is not called, as with a
        // failed load.
        if (const Ref<ResourceManager> resources = ResourceManager::I()) {
            resources->LoadAsync(std::move(bundleName), std::move(assetName), type, std::move(loaded));
        }
    }
};

Engine::Resettable<std::unique_ptr<SoundAssets>> s_Assets;

}  // namespace

// A null given to Replace brings the app's own back at the next call. Replace destroys the former
// object, so do not keep the returned reference across it.
SoundAssets& SoundAssets::Current() {
    if (!*s_Assets) *s_Assets = std::make_unique<AppSoundAssets>();
    return **s_Assets;
}

void SoundAssets::Replace(std::unique_ptr<SoundAssets> assets) {
    *s_Assets = std::move(assets);
}

}  // namespace Korvex
