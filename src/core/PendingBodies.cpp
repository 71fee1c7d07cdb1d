// Stand-ins for bodies that belong to other folders and have not been written yet, so that the app core links and can
// be tested on its own. Each is a weak definition: the real body, once it exists, takes its place with no other
// change. Delete an entry when its real body lands, and this file when it is empty.
#include "engine/assets/Resources.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"

#define PENDING [[gnu::weak]]

namespace Engine::Resources {

PENDING AssetLoad LoadAsync(std::string, AssetType) {
    Unimplemented();
    return nullptr;
}

}  // namespace Engine::Resources

namespace Korvex {

PENDING void AppNetworkManager::DisableResponseCallbacks() {
    Engine::Unimplemented();
}

PENDING void NetworkManager::SetupFirst() {
    Engine::Unimplemented();
}

PENDING void AssetBundleManager::AbortAllRequests(Action) {
    Engine::Unimplemented();
}

PENDING bool AssetBundleManager::IsLoaded(std::string_view) const {
    Engine::Unimplemented();
    return false;
}

PENDING bool AssetBundleManager::IsManifestLoaded() const {
    Engine::Unimplemented();
    return false;
}

PENDING void AssetBundleManager::ClearAssets() {
    Engine::Unimplemented();
}

PENDING void AssetBundleManager::Release(std::string_view, bool) {
    Engine::Unimplemented();
}

PENDING void AssetBundleManager::ReleaseAll() {
    Engine::Unimplemented();
}

PENDING void AssetBundlePlugin::LoadAsyncVersionManifest(Action) {
    Engine::Unimplemented();
}

PENDING Engine::AssetPtr ResourceManager::Load(std::string_view, Engine::AssetType) {
    Engine::Unimplemented();
    return nullptr;
}

PENDING void ResourceManager::ClearRequestAssetBundles() {
    Engine::Unimplemented();
}

PENDING Ref<SceneObject> ResourceManager::Instantiate(IO::Category, std::string_view, Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

PENDING Engine::AssetPtr ResourceManager::Load(IO::Category, std::string_view, Engine::AssetType) {
    Engine::Unimplemented();
    return nullptr;
}

PENDING void ResourceManager::LoadAsync(std::string, std::string, Engine::AssetType, AssetBundleLoadedSuccessCallback,
                                        AssetBundleProgressCallback, PosType) {
    Engine::Unimplemented();
}

PENDING void ResourceManager::LoadAllAssetBundle(Action, Callback<void(float)>, bool) {
    Engine::Unimplemented();
}

PENDING void ResourceManager::RequestAudioLoadingAssetBundle(std::string_view, bool) {
    Engine::Unimplemented();
}

PENDING void ResourceManager::RequestLoadingAssetBundle(std::string_view) {
    Engine::Unimplemented();
}

}  // namespace Korvex
