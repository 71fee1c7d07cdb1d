/*
 * Puts the packed bundle files on a local content server and loads them through the real bundle
 * system. The constructor fills the server and builds the components; `Load` then fetches the
 * manifest if it is not there yet, asks for the named bundles and runs frames until they answer.
 * Loading is asynchronous but driven by the frames, so `Load` blocks its caller while the world
 * moves on.
 */
#include "tests/platform/PackedBundles.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/assets/PackedContent.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using Korvex::AssetBundleManager;

namespace {

// The condition is tested before the clock, so one that already holds succeeds without running a
// frame.
bool RunUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Engine::Time::Unscaled() + seconds;
    while (!condition()) {
        if (Engine::Time::Unscaled() >= end) return false;
        Engine::World::RunFrame();
    }
    return true;
}

}  // namespace

PackedBundles::PackedBundles() {
    const std::filesystem::path folder = Engine::PackedContent::Directory() / Engine::PackedContent::kBundleFolder;
    // Each file is served under its bare name without the folder. The iterator throws if the
    // folder does not exist, and a file that cannot be read is left out.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        if (const std::optional<Engine::Bytes> bytes = Engine::Files::Read(entry.path()))
            m_Server.Put(entry.path().filename().string(), *bytes);
    }
    const Engine::Ref<Engine::SceneObject> system = Engine::SceneObject::Create("AssetBundlePlugin");
    m_Bundles = system->AddComponent<AssetBundleManager>();
    system->AddComponent<Korvex::AssetBundleManagerInternal::AssetBundleFileManager>();
    system->AddComponent<Korvex::AssetBundleManagerInternal::AssetBundleAssetManager>();
    m_Bundles->SetBaseURL(m_Server.BaseUrl());
    m_Resources = Engine::SceneObject::Create("System")->AddComponent<Korvex::ResourceManager>();
}

bool PackedBundles::Load(const std::vector<std::string>& names) {
    if (!m_Bundles->IsManifestLoaded()) {
        bool loaded = false;
        // The error callback does nothing: `loaded` stays false, and a manifest that fails shows
        // as the wait of 30 seconds running out.
        m_Bundles->LoadManifestAsync([&loaded] { loaded = true; }, [](Korvex::Network::ErrorCode) {}, {});
        if (!RunUntil([&] { return loaded; }, 30)) return false;
    }
    // An empty list still loads the manifest, and asks for nothing more.
    if (names.empty()) return true;
    AssetBundleManager::RequestList requests;
    for (const std::string& name : names) requests.push_back(std::make_shared<AssetBundleManager::Request>(name, ""));
    bool done = false;
    bool failed = false;
    m_Bundles->LoadAsync(
        requests, [&done] { done = true; },
        [&](Korvex::Network::ErrorCode) {
            // A failure sets both flags, so that the wait ends at once and does not last the full
            // 30 seconds; the return below then tells it from success.
            failed = true;
            done = true;
        },
        {});
    return RunUntil([&] { return done; }, 30) && !failed;
}

}  // namespace Testing
