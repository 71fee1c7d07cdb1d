#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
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

/// Boots and signs a fresh device up, up to the set-up screen of a solo match.
void GoToMatchSetup(Session& session);

/// From the set-up screen, as a user would: decides, takes the first starting pitcher offered and waits for the match
/// scene.
void StartMatchFromSetup(Session& session);

}  // namespace Testing::Drive
