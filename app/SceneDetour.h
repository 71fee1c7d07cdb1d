#pragma once

#include <string>

namespace Korvex::App {

/// A few game scenes that the code can still jump to live under other names, and the town, which the game does not
/// have, opens the developers' menu. The detour replaces only the scene that is finally loaded: a jump still passes
/// through the transition scene and its clean-up, so a jump to the title still takes the system object down.
inline constexpr const char* kStandInScene = "DebugTop";

/// The scene to load in place of `name`: the scene that serves for a game scene of another name, else `name` itself.
std::string SceneDetour(const std::string& name);
/// Defines the stand-in: a bare scene that signs a device without a login up through the registration call, in place
/// of the title and registration screens, and then goes on as every scene does. An engine reset removes it.
void DefineStandInScene();
/// Has the scene manager ask `SceneDetour`. An engine reset removes it.
void InstallSceneDetour();

}  // namespace Korvex::App
