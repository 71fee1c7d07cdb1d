#pragma once

#include <iosfwd>
#include <string>

#include "tests/support/drive/LeagueMeeting.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/Script.h"

namespace Testing::Drive {

class Session;

/// Carries out a script's commands in order on a session. Throws ScriptError, naming the line, at the first that fails.
/// What `tree` prints goes to `out`.
void RunScript(const Script& script, Session& session, std::ostream& out);

/// The set-up screen's button that starts a solo match, the first starting pitcher it then offers, and the scene of
/// the match.
inline constexpr const char* kSetupDecide = "DebugTopScene/DebugTopMenu/UISoloModeTop/Root/Decide";
inline constexpr const char* kFirstStarter =
    "DebugTopScene/DebugTopMenu/UIPvpStarterSelect(Clone)/Root/Items/UIPvpStarterSelectItem(Clone)";
inline constexpr const char* kMatchScene = "InGameNormal";

/// Boots and signs a fresh device up, up to the set-up screen of a solo match.
void GoToMatchSetup(Session& session);
/// The same for the player's club of a league's meeting, who has played the matches before it.
void GoToMatchSetup(Session& session, const LeagueMeeting& meeting);

/// From the set-up screen, as a user would: decides, takes the starting pitcher offered at that place of the list
/// (from 0, the first) and waits for the match scene.
void StartMatchFromSetup(Session& session, int starter = 0);

}  // namespace Testing::Drive
