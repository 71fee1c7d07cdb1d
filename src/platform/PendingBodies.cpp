// Stand-ins for bodies that belong to other folders and have not been written yet, so that the bundle system links
// and can be tested on its own. Each is a weak definition: the real body, once it exists, takes its place with no other
// change. Delete an entry when its real body lands, and this file when it is empty.
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "src/net/api/NetworkManager.h"

#define PENDING [[gnu::weak]]

namespace Engine {

PENDING std::shared_ptr<Bundle> Bundle::Open(Bytes) {
    Unimplemented();
    return nullptr;
}

PENDING BundleLoad Bundle::OpenAsync(Bytes) {
    Unimplemented();
    auto load = std::make_shared<Loading<std::shared_ptr<Bundle>>>();
    load->Complete(nullptr);
    return load;
}

PENDING BundleLoad Bundle::OpenFileAsync(std::filesystem::path) {
    Unimplemented();
    auto load = std::make_shared<Loading<std::shared_ptr<Bundle>>>();
    load->Complete(nullptr);
    return load;
}

PENDING AssetPtr Bundle::Load(std::string_view, AssetType) {
    Unimplemented();
    return nullptr;
}

PENDING AssetLoad Bundle::LoadAsync(std::string, AssetType) {
    Unimplemented();
    auto load = std::make_shared<Loading<AssetPtr>>();
    load->Complete(nullptr);
    return load;
}

PENDING std::shared_ptr<Loading<std::vector<AssetPtr>>> Bundle::LoadAllAsync() {
    Unimplemented();
    auto load = std::make_shared<Loading<std::vector<AssetPtr>>>();
    load->Complete({});
    return load;
}

PENDING bool Bundle::IsNamed(const AssetPtr&, std::string_view) const {
    Unimplemented();
    return false;
}

PENDING void Bundle::Close() {
    Unimplemented();
}

PENDING const ClassInfo& BundleManifest::StaticClass() {
    return DescribeClass<BundleManifest>("BundleManifest");
}

PENDING const ClassInfo& BundleManifest::Entry::StaticClass() {
    return DescribeClass<BundleManifest::Entry>("BundleManifest::Entry");
}

PENDING const ClassInfo& BundleManifest::Alias::StaticClass() {
    return DescribeClass<BundleManifest::Alias>("BundleManifest::Alias");
}

PENDING std::string BundleManifest::HashOf(const std::string&) const {
    Unimplemented();
    return std::string(32, '0');
}

PENDING std::vector<std::string> BundleManifest::AllDependencies(const std::string&) const {
    Unimplemented();
    return {};
}

PENDING std::string BundleManifest::Resolve(const std::string& bundle) const {
    Unimplemented();
    return bundle;
}

}  // namespace Engine

namespace Korvex {

PENDING void NetworkManager::Send(Network::Call, ResponseCallback<Network::Response>, Options) {
    Engine::Unimplemented();
}

PENDING void NetworkManager::ClearCache(bool) {
    Engine::Unimplemented();
}

}  // namespace Korvex
