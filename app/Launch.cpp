#include "app/Launch.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/SceneDetour.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/OperatingSystem.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "src/platform/host/ServerList.h"
#include "src/tools/ScreenStandInScene.h"

namespace Korvex::App {
namespace {

constexpr std::string_view kVersionName = "1.0.0";
constexpr int kVersionCode = 1;

Engine::Ref<Engine::SceneObject> SceneFromResources(const std::string& name) {
    return Engine::Resources::Load<Engine::SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

/// The scenes folder holds nothing but scenes: a name it lists is a scene, and making it to find out would decode it.
bool SceneListedInResources(const std::string& name) {
    return Engine::Resources::Lists(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

}  // namespace

void PrepareEngine(const LaunchOptions& options) {
    Engine::KeepLargeBlocksMapped();
    Engine::KeepTimeZoneRead();
    // The game's thread keeps the main heap, and each loading thread takes one of its own before any other thread
    // starts; the threads started later share those.
    Engine::LimitHeaps(1 + Engine::PendingWork::kMostWorkers);
    Engine::PendingWork::StartWorkers();
    Engine::KeepFreedHeapTop();
    if (options.dataDir.empty()) {
        Engine::Directories::UseDesktop(std::string(kAppName));
    } else {
        Engine::Directories::UseRoot(options.dataDir);
    }
    if (options.claimFolder) {
        // Held for the rest of the program: a second copy on the same data would offer to resume the first's match.
        static std::unique_ptr<Engine::FolderLock> held;
        held = Engine::FolderLock::Take(Engine::Directories::Data());
        if (!held) {
            throw std::runtime_error("another Korvex is already running on " + Engine::Directories::Data().string() +
                                     "; close it first, or give this one another --data-dir");
        }
    }
    // Nothing is being written yet, so what looks like a draft is one that a kill left behind.
    Engine::Files::RemoveDrafts(Engine::Directories::Data());
    Engine::Files::RemoveDrafts(Engine::Directories::Cache());
    UseServers(options.servers, options.launchParameter);
    Engine::Scenes::SetSource(&SceneFromResources, &SceneListedInResources);
    PrepareScenes();
}

void InstallHost(const Engine::ClientSettings& settings, const std::string& launchParameter) {
    Engine::Host::Install(std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{
        .settings = settings,
        .appName = "Korvex",
        .versionName = std::string(kVersionName),
        .versionCode = kVersionCode,
        .launchParameter = launchParameter,
    }));
}

void UseServers(std::vector<Engine::ClientSettings> servers, const std::string& launchParameter) {
    for (auto server = servers.begin(); server != servers.end(); ++server) {
        if (std::any_of(servers.begin(), server, [&](const auto& other) { return other.appUrl == server->appUrl; })) {
            throw std::runtime_error("two servers have the address " + server->appUrl +
                                     ": each needs its own, so that it keeps its own login");
        }
    }
    Network::ServerList::Set(std::move(servers));
    InstallHost(Network::ServerList::Chosen(), launchParameter);
}

void PrepareScenes() {
    DefineStandInScene();
    ScreenStandInScene::DefineMissing();
    InstallSceneDetour();
}

Engine::DisplayKind OpenDisplay(Engine::DisplayKind kind, std::string_view program) {
    try {
        Engine::Display::Open(kind);
    } catch (const Engine::DisplayError& error) {
        std::cerr << program << ": no display (" << error.what() << "); going on without one\n";
    }
    return Engine::Display::Kind();
}

void OpenSound() {
    Engine::AudioDevice::Open();
}

void LoadFirstScene(const std::string& name) {
    const std::string detoured = SceneDetour(name);
    if (!Engine::Scenes::Exists(detoured)) {
        throw std::runtime_error("there is no scene named '" + name + "'" +
                                 (detoured != name ? ", nor its stand-in '" + detoured + "'" : ""));
    }
    Engine::Scenes::Load(name);
}

}  // namespace Korvex::App
