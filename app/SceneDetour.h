#pragma once

#include <string>

namespace Korvex::App {

/// Until every screen of the game exists, the developers' menu stands in for those that do not. The detour replaces
/// only the scene that is finally loaded: a jump still passes through the transition scene and its clean-up, so a jump
/// to the title still takes the system object down, and the menu then boots it afresh.
inline constexpr const char* kStandInScene = "DebugTop";

/// The scene to load in place of `name`: the stand-in for a game scene that is not built, else `name` itself.
std::string SceneDetour(const std::string& name);
/// Defines the stand-in: a bare scene that signs a device without a login up through the registration call, in place
/// of the title and registration screens, and then goes on as every scene does. An engine reset removes it.
void DefineStandInScene();
/// Has the scene manager ask `SceneDetour`. An engine reset removes it.
void InstallSceneDetour();

}  // namespace Korvex::App
