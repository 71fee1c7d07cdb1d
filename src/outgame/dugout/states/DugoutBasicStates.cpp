#include "src/outgame/dugout/states/DugoutBasicStates.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateReady, Ready)
REGISTER_DUGOUT_STATE(DugoutStateReturen, Return)
REGISTER_DUGOUT_STATE(DugoutStateChange, Change)
REGISTER_DUGOUT_STATE(DugoutStateDetailEnter, DetailEnter)
REGISTER_DUGOUT_STATE(DugoutStateDetail, Detail)
REGISTER_DUGOUT_STATE(DugoutStateDetailEnd, DetailEnd)

void DugoutStateReady::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateReady::OnEnd() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnd();
}

void DugoutStateReturen::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateChange::OnEnter() {
    Finish(State::Back);
    DugoutCommonState::OnEnter();
}

void DugoutStateChange::OnEnd() {
    ExecuteExchange();
    DugoutCommonState::OnEnd();
}

void DugoutStateChange::ExecuteExchange() {
    Engine::Unimplemented();
}

void DugoutStateDetailEnter::OnEnter() {
    DugoutCommonState::OnEnter();
    OpenDetail();
}

void DugoutStateDetailEnter::OpenDetail() {
    Engine::Unimplemented();
}

void DugoutStateDetailEnd::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

}  // namespace Korvex
