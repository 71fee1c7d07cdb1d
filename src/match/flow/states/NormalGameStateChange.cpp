#include "src/match/flow/states/NormalGameStateChange.h"

namespace Korvex {

void NormalGameStateChange::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateChange::OnStay() {
    m_Helper.OnStay();
    if (m_Helper.IsDoneProcess()) Finish(InGameState::Next, true);
}

void NormalGameStateChange::OnExit() {
    Engine::Unimplemented();
    NormalGameStateBase::OnExit();
}

void NormalGameStateChange::OnFinish() {
    m_Helper.OnPlayFinishAnimation(Bind(this, [this] { RequestNextState(m_RequestNext); }));
}

void NormalGameStateChange::MakeTieBreak() {
    Engine::Unimplemented();
}

std::pair<int, int> NormalGameStateChange::TieBreakRunnerIndexes(int attackCursor) {
    return {(attackCursor + 8) % 9, (attackCursor + 9) % 9};
}

}  // namespace Korvex
