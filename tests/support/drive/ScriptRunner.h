#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tests/support/drive/Script.h"

namespace Testing::Drive {

class Session;

/// Carries out a script's commands in order on a session. Throws ScriptError, naming the line, at the first that fails.
/// What `tree` prints goes to `out`.
void RunScript(const Script& script, Session& session, std::ostream& out);

/// How wide the widget at `path` is drawn, in pixels of the virtual screen; none while it is hidden or no camera draws
/// it.
std::optional<float> ScreenWidthOf(const std::string& path);

/// The rectangle in which the widget at `path` is drawn, in pixels of the virtual screen; none while it is hidden or no
/// camera draws it.
std::optional<Engine::Rect> ScreenRectOf(const std::string& path);

/// Whether the object at `path` is active and a camera shows it.
bool IsOnScreen(const std::string& path);

/// Where the middle of the object at `path` is drawn, in pixels of the virtual screen; throws ScriptError while no
/// camera shows it.
Engine::Vector2 ScreenPointOrFail(const std::string& path);

/// One event of a finger (`Engine::Input::Press`, `Move` or `Release`) through the real input path, then a frame.
void Finger(Session& session, void (*event)(Engine::Vector2, int), Engine::Vector2 point);

/// The set-up screen's button that starts a solo match, the first starting pitcher it then offers, and the scene of
/// the match.
inline constexpr const char* kSetupDecide = "DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Decide";
inline constexpr const char* kFirstStarter =
    "DebugTopScene/DebugTopMenu/UIPvpStarterSelect(Clone)/Root/Items/UIPvpStarterSelectItem(Clone)";
inline constexpr const char* kMatchScene = "InGameNormal";

/// Boots and signs a fresh device up, up to the set-up screen of a solo match.
void GoToMatchSetup(Session& session);

/// From the set-up screen, as a user would: decides, takes the first starting pitcher offered and waits for the match
/// scene.
void StartMatchFromSetup(Session& session);

}  // namespace Testing::Drive
