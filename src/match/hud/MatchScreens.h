#pragma once

#include "src/match/hud/InGameUI.h"

/// The match's screens by their key, for code that only shows and hides them. Each call does nothing while the match
/// has no screen registry.
namespace Korvex::MatchScreens {

void Show(InGameUIType type);
void Hide(InGameUIType type);
/// Shows the screen, or hides it.
void SetShown(InGameUIType type, bool shown);

}  // namespace Korvex::MatchScreens
