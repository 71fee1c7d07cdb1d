/*
 * Keeps the numbered flow states and carries out changes between them. RequestChange just leaves a
 * number for the graph to read; ForceChange settles that number and goes through ExecChange, which
 * exits the old flow state before entering the new one.
 */
#include "src/game/director/FlowManager.h"

#include "src/core/base/Debug.h"

namespace Korvex {

void FlowManager::AddState(int stateNo, std::string_view name, std::shared_ptr<StateBase> state) {
    auto flowState = std::make_unique<FlowState>(std::move(state));
    if (FlowState* existing = Find(stateNo)) {
        // The temporary wrapper is discarded once its state is shared with the existing entry,
        // which keeps its first name.
        existing->Add(*flowState);
        return;
    }
    flowState->name = name;
    m_FlowList.emplace(stateNo, std::move(flowState));
}

std::vector<int> FlowManager::GetKeyList() const {
    std::vector<int> keys;
    for (const auto& entry : m_FlowList) keys.push_back(entry.first);
    return keys;
}

// The table keeps ownership; the pointers hold good only as long as their entries do.
std::vector<FlowState*> FlowManager::GetValueList() const {
    std::vector<FlowState*> values;
    for (const auto& entry : m_FlowList) values.push_back(entry.second.get());
    return values;
}

void FlowManager::RequestChange(int nextStateNo) {
    m_RequestFlag = true;
    m_RequestNextState = nextStateNo;
}

void FlowManager::ForceChange(int stateNo) {
    m_RequestFlag = false;
    // Graph actions compare their pairs with this number and not with the flag, so an old request
    // must be overwritten: after a request for 3 and a force to 5, a pair keyed 3 no longer
    // matches. Setting it before ExecChange lets a request made while the new state is entered
    // survive.
    m_RequestNextState = stateNo;
    ExecChange(stateNo);
}

void FlowManager::ExecChange(int stateNo) {
    // Before the first change nothing has been entered, so a flow state registered under 0 must
    // not be exited here.
    if (FlowState* current = Current(); current && !m_FirstTransition) current->ExecOnExit();
    m_FirstTransition = false;

    FlowState* next = Find(stateNo);
    if (!next) {
        Debug::LogError("UnknownState =======>" + std::to_string(stateNo));
        return;
    }
    // Set before entering, so that code run on entry already reads the new number.
    m_CurrentStateNo = stateNo;
    next->ExecOnEnter();
}

void FlowManager::SetFinishSignal(const StateBase* state) {
    if (FlowState* current = Current()) current->SetFinishSignal(state);
}

void FlowManager::Update() {
    if (FlowState* current = Current()) current->ExecOnStay();
}

void FlowManager::Exit() {
    if (FlowState* current = Current()) current->ExecOnExit();
    m_RequestFlag = false;
    m_RequestNextState = 0;
    m_CurrentStateNo = 0;
}

FlowState* FlowManager::Find(int stateNo) const {
    const auto found = m_FlowList.find(stateNo);
    return found == m_FlowList.end() ? nullptr : found->second.get();
}

}  // namespace Korvex
