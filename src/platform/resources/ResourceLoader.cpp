/*
 * Starts one load per request and sets that request's flag when its callback runs, even with a
 * null asset.
 */
#include "src/platform/resources/ResourceLoader.h"

#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

void ResourceLoader::Load(const std::vector<Request>& requests) {
    m_loadedFlags = std::make_shared<std::vector<bool>>(requests.size(), false);
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) {
        return;
    }
    // Weak, so callbacks of an earlier `Load` or a destroyed loader find nothing and change no
    // flag.
    const std::weak_ptr<std::vector<bool>> flags = m_loadedFlags;
    for (size_t i = 0; i < requests.size(); ++i) {
        resources->LoadAsync(requests[i].category, requests[i].path, [flags, i](Engine::AssetPtr) {
            if (const auto it = flags.lock()) (*it)[i] = true;
        });
    }
}

bool ResourceLoader::IsLoaded() const {
    return !m_loadedFlags || std::ranges::all_of(*m_loadedFlags, [](bool loaded) { return loaded; });
}

}  // namespace Korvex
