#include "src/outgame/dugout/states/DugoutTopStates.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateTopEnter, TopEnter)
REGISTER_DUGOUT_STATE(DugoutStateTop, Top)
REGISTER_DUGOUT_STATE(DugoutStateTopEnd, TopEnd)

void DugoutStateTopEnter::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateTopEnter::OnFadeIn() {
    Engine::Unimplemented();
}

void DugoutStateTopEnd::OnEnter() {
    Engine::Unimplemented();
}

void DugoutStateTopEnd::OnEnd() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
