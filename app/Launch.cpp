#include "app/Launch.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/SceneDetour.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/OperatingSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Directories.h"

namespace Korvex::App {
namespace {

constexpr std::string_view kVersionName = "1.0.0";
constexpr int kVersionCode = 1;

Engine::Ref<Engine::SceneObject> SceneFromResources(const std::string& name) {
    return Engine::Resources::Load<Engine::SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + '/' + name);
}

}  // namespace

void PrepareEngine(const LaunchOptions& options) {
    Engine::KeepLargeBlocksMapped();
    Engine::KeepOneHeap();
    Engine::KeepFreedHeapTop();
    if (options.dataDir.empty()) {
        Engine::Directories::UseDesktop(std::string(kAppName));
    } else {
        Engine::Directories::UseRoot(options.dataDir);
    }
    InstallHost(options.settings, options.launchParameter);
    Engine::Scenes::SetSource(&SceneFromResources);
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

void PrepareScenes() {
    DefineStandInScene();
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
