/*
 * Runs a mode by passing frames, signals and forced changes to its FlowManager. Initialize, Entry
 * and Exit keep the flags that decide whether a frame reaches the current flow state.
 */
#include "src/game/director/DirectorBase.h"

namespace Korvex {

REGISTER(DirectorBase)

void DirectorBase::Initialize() {
    // A fresh manager drops all registered states along with the current number and request, so
    // states must be registered after this call.
    m_FlowManager = FlowManager();
    m_Initialized = true;
    m_IsRunning = false;
}

void DirectorBase::Entry() {
    if (!m_Initialized) Initialize();
    m_IsAllowTransition = true;
    m_IsRunning = true;
}

void DirectorBase::Exit() {
    // The initialised flag stays set, so a later Entry runs on the same table of states.
    m_FlowManager.Exit();
    m_IsAllowTransition = false;
    m_IsRunning = false;
}

void DirectorBase::ForceChangeState(int state) {
    m_FlowManager.ForceChange(state);
    OnChangeState();
}

std::string DirectorBase::GetCurrentStateName() const {
    const FlowState* current = m_FlowManager.Current();
    return current ? current->name : std::string();
}

bool DirectorBase::CheckFinish() const {
    const FlowState* current = m_FlowManager.Current();
    // With no current flow state the answer is false, not finished.
    return current && current->CheckNext();
}

std::string DirectorBase::DescribeProgress() const {
    if (!m_IsRunning) return Object().Name() + ": stopped";
    std::string text = Object().Name() + ": in " + NameOfState(GetCurrentStateNo());
    if (!m_IsAllowTransition) text += ", halted";
    // The flag stays up from a request until a forced change or Exit, which is how a request that
    // no graph edge answers shows here.
    if (m_FlowManager.HasRequest()) text += ", unanswered request for " + NameOfState(GetRequest());
    return text;
}

void DirectorBase::OnStarted() {
    if (!m_Initialized) Initialize();
}

void DirectorBase::OnFrame() {
    if (CheckUpdate()) m_FlowManager.Update();
}

}  // namespace Korvex
