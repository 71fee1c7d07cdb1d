#include "src/match/flow/states/NormalGameIntroductionStates.h"

namespace Korvex {

void NormalGameStateVS::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateVS::OnStay() {
    Engine::Unimplemented();
}

void NormalGameStateVS::OnExit() {
    NormalGameStateBase::OnExit();
}

Routine NormalGameStateVS::WaitForPlayBallLiveRoutine(float /*sec*/) {
    Engine::Unimplemented();
    co_return;
}

void NormalGameStateInningPitcher::ExecuteOnEnter() {
    Engine::Unimplemented();
}

bool NormalGameStateInningPitcher::ExecuteOnStay() {
    Engine::Unimplemented();
    return false;
}

void NormalGameStateInningPitcher::ExecuteOnTrans() {
    Finish(m_RequestSkip ? InGameState::Skip : InGameState::InningBatter, true);
}

void NormalGameStateInningPitcher::ExecuteOnExit() {
    Engine::Unimplemented();
}

void NormalGameStateInningPitcher::OnSkip() {
    m_DoneProcess = true;
    m_RequestSkip = true;
}

void NormalGameStateInningPitcher::OnFinish() {
    RequestNextState(m_RequestNext);
}

void NormalGameStateInningBatter::ExecuteOnEnter() {
    Engine::Unimplemented();
}

bool NormalGameStateInningBatter::ExecuteOnStay() {
    Engine::Unimplemented();
    return false;
}

void NormalGameStateInningBatter::ExecuteOnTrans() {
    Finish(m_RequestSkip ? InGameState::Skip : InGameState::Start, true);
}

void NormalGameStateInningBatter::OnFinish() {
    RequestNextState(m_RequestNext);
}

void NormalGameStateTopBatterIntroduction::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateTopBatterIntroduction::OnExit() {
    NormalGameStateBase::OnExit();
}

}  // namespace Korvex
