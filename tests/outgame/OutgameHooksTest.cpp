#include <gtest/gtest.h>

#include "src/match/hud/results/OtherUserOrder.h"
#include "src/match/hud/results/PvpResultScreens.h"
#include "src/match/story/ScenarioHelper.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/match/TutorialPackScreens.h"
#include "src/pvp/lobby/LobbyHome.h"

namespace Korvex {
namespace {

// The layers below the screens around the match reach them only through these hooks, and a hook that is left as it
// stands does nothing: a lobby that leaves home's cameras drawing beneath it, or hands back a home that stays dark, a
// story line that keeps the career's training placeholder, a registration's talk that names the stored user and not
// the names being chosen, a real-time result whose opponent's order never opens, a real-time or friend match that ends
// on no result screen and waits there for good, a tutorial whose first pack is never presented nor dropped into the
// scout-point board.
// Every one must be set by the screen that serves it by the time the game runs.
// A hook is set when it no longer holds the function that its table starts with.
#define KORVEX_HOOK(table, field) {#table "." #field, table::Install().field != table::Hooks{}.field}

TEST(OutgameHooksTest, EveryHookOfTheLowerLayersIsSetByTheScreenThatServesIt) {
    const struct {
        const char* name;
        bool set;
    } hooks[] = {
        KORVEX_HOOK(LobbyHome, coverHome),
        KORVEX_HOOK(LobbyHome, uncoverHome),
        KORVEX_HOOK(OtherUserOrder, show),
        KORVEX_HOOK(PvpResultScreens, showLeague),
        KORVEX_HOOK(PvpResultScreens, showFriend),
        KORVEX_HOOK(TutorialPackScreens, openPackGet),
        KORVEX_HOOK(TutorialPackScreens, closePackGet),
        KORVEX_HOOK(TutorialPackScreens, destroyPackGet),
        KORVEX_HOOK(TutorialPackScreens, openBoard),
        KORVEX_HOOK(TutorialPackScreens, openEmptyBoard),
        KORVEX_HOOK(TutorialPackScreens, moveToFreeSlot),
        KORVEX_HOOK(TutorialPackScreens, refreshScouts),
        KORVEX_HOOK(TutorialPackScreens, enableOk),
        KORVEX_HOOK(TutorialPackScreens, closeBoard),
        KORVEX_HOOK(TutorialPackScreens, destroyBoard),
        {"ScenarioHelper.lastTrainingName", static_cast<bool>(ScenarioHelper::CareerAnswers().lastTrainingName)},
        {"TutorialEventUIManager.Registration", static_cast<bool>(TutorialEventUIManager::Registration())},
    };
    for (const auto& hook : hooks) EXPECT_TRUE(hook.set) << hook.name;
}

}  // namespace
}  // namespace Korvex
