#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "src/game/director/FlowState.h"

namespace Korvex {

/// A director's table of flow states by number, with the current number and the last request. It changes state only
/// when it is told to.
///
/// Number 0 is current before the first change and again after `Exit`. A flow state registered under 0 is therefore
/// stepped, and after `Exit` also exited, without having been entered.
class FlowManager {
public:
    /// Registers `state` under a number. A second state under the same number runs side by side with the first.
    void AddState(int stateNo, std::string_view name, std::shared_ptr<StateBase> state);

    int CurrentStateNo() const { return m_CurrentStateNo; }
    void SetCurrentStateNo(int stateNo) { m_CurrentStateNo = stateNo; }
    /// The number last requested or forced.
    int NextStateNo() const { return m_RequestNextState; }
    /// Null when nothing is registered under the number.
    FlowState* Current() const { return Find(m_CurrentStateNo); }
    FlowState* Next() const { return Find(m_RequestNextState); }
    bool HasRequest() const { return m_RequestFlag; }

    std::vector<int> GetKeyList() const;
    std::vector<FlowState*> GetValueList() const;
    /// Throws std::out_of_range for a number that is not registered.
    FlowState& GetValue(int key) const { return *m_FlowList.at(key); }
    bool VerifyFlow() const { return !m_FlowList.empty(); }

    /// Only records the wish; the mode's graph acts on it.
    void RequestChange(int nextStateNo);
    void ForceChange(int stateNo);
    /// Exits the current flow state and enters the new one. An unknown number is logged and leaves the old flow state
    /// current, although exited.
    void ExecChange(int stateNo);
    void SetFinishSignal(const StateBase* state);
    void Update();
    void Exit();

private:
    FlowState* Find(int stateNo) const;

    Engine::OrderedMap<int, std::unique_ptr<FlowState>> m_FlowList;
    bool m_FirstTransition = true;
    bool m_RequestFlag = false;
    int m_RequestNextState = 0;
    int m_CurrentStateNo = 0;
};

}  // namespace Korvex
