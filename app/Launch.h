#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/ClientSettings.h"
#include "engine/render/display/Display.h"

/// What the game and the test driver do alike to start the engine and the game on it.
namespace Korvex::App {

inline constexpr std::string_view kAppName = "korvex";
/// The scene that a launch opens unless it is told otherwise. It boots the app and picks the first real screen.
inline constexpr std::string_view kFirstScene = "GameEntrance";
/// The developers' launcher, which `--developer` opens instead.
inline constexpr std::string_view kDeveloperScene = "DeveloperLauncher";

struct LaunchOptions {
    /// The servers that the client can talk to; the developers' launcher chooses among them for the next launch.
    std::vector<Engine::ClientSettings> servers;
    /// Empty for the user's XDG folders.
    std::filesystem::path dataDir;
    std::string launchParameter;
    /// Refuses, with std::runtime_error, to use a data folder that another program holds, and then holds it until the
    /// program ends.
    bool claimFolder = false;
};

/// Fixes how the heap places large blocks, chooses the storage folders, installs the desktop host and tells the scene
/// manager where scenes come from. Call once, before anything is stored; the host and the folders outlive engine
/// resets.
void PrepareEngine(const LaunchOptions& options);
/// Installs the desktop host with these settings and launch parameter; it outlives engine resets.
void InstallHost(const Engine::ClientSettings& settings, const std::string& launchParameter = {});
/// Keeps the list of servers and installs the host with the one that the stored choice names (the first by default).
/// Needs the storage folders. Throws std::runtime_error when two servers share an app address, since the login and
/// the choice are kept by it.
void UseServers(std::vector<Engine::ClientSettings> servers, const std::string& launchParameter = {});
/// What of `PrepareEngine` an engine reset undoes: the stand-in scene and the detour to it.
void PrepareScenes();

/// Opens the display. When that fails it says why in one line on standard error and goes on without one.
Engine::DisplayKind OpenDisplay(Engine::DisplayKind kind, std::string_view program);
/// Opens the sound device; without one the game plays on in silence, with one warning in the log.
void OpenSound();

/// Asks for the scene to be loaded at the end of the next frame. Throws std::runtime_error when there is none of
/// that name, even after the detour.
void LoadFirstScene(const std::string& name);

}  // namespace Korvex::App
