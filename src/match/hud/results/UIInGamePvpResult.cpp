#include "src/match/hud/results/UIInGamePvpResult.h"

namespace Korvex {

REGISTER(UIInGamePvpResult)
REGISTER(UIInGamePvpFriendResult)

void UIInGamePvpResult::Setup() {
    Engine::Unimplemented();  // the league result sequence: experience, rewards, rating and the exit flow
}

void UIInGamePvpFriendResult::Setup() {
    Engine::Unimplemented();  // the friend-match rewards, the follow offer and the way home
}

}  // namespace Korvex
