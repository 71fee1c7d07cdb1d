#include "src/match/flow/states/NormalGameStateBatterNext.h"

namespace Korvex {

InGameState NormalGameStateBatterNext::NextInitState() {
    Engine::Unimplemented();
    return InGameState::NormalBattingInit;
}

void NormalGameStateBatterNext::ExecuteOnEnter() {
    Engine::Unimplemented();
}

bool NormalGameStateBatterNext::ExecuteOnStay() {
    Engine::Unimplemented();
    return false;
}

void NormalGameStateBatterNext::ExecuteOnTrans() {
    GotoNext();
}

void NormalGameStateBatterNext::GotoNext() {
    Finish(NextInitState(), true);
}

void NormalGameStateBatterNext::ExecuteOnExit() {
    m_Helper.OnExit();
}

void NormalGameStateBatterNext::OnFinish() {
    Engine::Unimplemented();
    RequestNextState(m_RequestNext);
}

}  // namespace Korvex
