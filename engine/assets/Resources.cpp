#include "engine/assets/Resources.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/PackedContent.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/PendingWork.h"

namespace Engine::Resources {
namespace {

struct Packs {
    std::filesystem::path directory;
    bool usesTestResources = false;
    bool isOpen = false;
    /// Searched in order: the tests' own first.
    std::vector<std::shared_ptr<Bundle>> bundles;
};

Resettable<Packs> g_Packs;

void OpenPack(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        Log::Warning("there are no built-in resources: " + file.string() + " is missing");
        return;
    }
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = std::make_shared<Bundle>(Archive::FromFile(file));
    } catch (const std::exception& fault) {
        Log::Error(file.string() + ": " + fault.what());
        return;
    }
    g_Packs->bundles.push_back(std::move(bundle));
}

/// The packs, opened again whenever the choice of directory or of test resources has changed.
const std::vector<std::shared_ptr<Bundle>>& Bundles() {
    Packs& packs = *g_Packs;
    const std::filesystem::path& directory = PackedContent::Directory();
    const bool usesTestResources = PackedContent::UsesTestResources();
    if (!packs.isOpen || packs.directory != directory || packs.usesTestResources != usesTestResources) {
        packs = {directory, usesTestResources, true, {}};
        if (usesTestResources) {
            OpenPack(directory / PackedContent::kTestResourcesFile);
        }
        OpenPack(directory / PackedContent::kResourcesFile);
    }
    return packs.bundles;
}

}  // namespace

AssetPtr Load(std::string_view path, AssetType type) {
    for (const std::shared_ptr<Bundle>& bundle : Bundles()) {
        if (AssetPtr asset = bundle->Load(path, type)) {
            return asset;
        }
    }
    return nullptr;
}

bool Lists(std::string_view path) {
    return std::ranges::any_of(Bundles(),
                               [path](const std::shared_ptr<Bundle>& bundle) { return bundle->Lists(path); });
}

AssetLoad LoadAsync(std::string path, AssetType type) {
    // The packs are on the local disk and their entries small: the load is made at once, and is done when this
    // returns, so that a routine waiting for it goes on in the same frame.
    auto load = std::make_shared<Loading<AssetPtr>>();
    load->Complete(Load(path, type));
    return load;
}

AssetLoad LoadAhead(std::string path, AssetType type) {
    for (const std::shared_ptr<Bundle>& bundle : Bundles()) {
        if (bundle->Lists(path)) {
            return bundle->LoadAsync(std::move(path), type);
        }
    }
    return LoadAsync(std::move(path), type);
}

}  // namespace Engine::Resources
