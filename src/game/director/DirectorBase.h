#pragma once

#include <string>

#include "src/Prelude.h"
#include "src/game/director/FlowManager.h"

namespace Engine {
class Graph;
}

namespace Korvex {

/// The component that runs one mode's logic: it owns the mode's numbered flow states and steps the current one every
/// frame. Modes derive from TypedDirector.
class DirectorBase : public Component {
public:
    /// Starts with an empty table. A mode calls this and then registers its states.
    virtual void Initialize();
    /// Fills in the graph beside this director, with a ModeGraph. The mode's root calls it once, when it is created.
    virtual void DefineGraph(Engine::Graph& /*graph*/) {}

    /// Starts running, after `Initialize` if that has not run yet.
    virtual void Entry();
    virtual void Entry(const std::string& /*startEventName*/) { Entry(); }
    virtual void Reset() { Entry(); }
    /// Exits the current flow state and stops. The states stay registered.
    virtual void Exit();
    bool IsRunning() const { return m_IsRunning; }

    /// Halting stops only the stay steps; changes of state still happen.
    void Halt() { m_IsAllowTransition = false; }
    void Resume() { m_IsAllowTransition = true; }
    void SetAllowTransition(bool allow) { m_IsAllowTransition = allow; }
    bool IsAllowTransition() const { return m_IsAllowTransition; }
    virtual bool CheckUpdate() const { return m_Initialized && m_IsAllowTransition; }

    /// A plain director ignores requests.
    virtual void RequestNext(int /*state*/) {}
    /// The number last requested or forced.
    virtual int GetRequest() const { return m_FlowManager.NextStateNo(); }
    /// Changes inside the call. Forcing the current number exits and enters it again.
    virtual void ForceChangeState(int state);
    virtual int GetCurrentStateNo() const { return m_FlowManager.CurrentStateNo(); }
    /// Empty when no flow state is registered under the current number.
    virtual std::string GetCurrentStateName() const;

    /// Signals one state of the current flow state, or all of them.
    virtual void RecieveSignal(const StateBase* state = nullptr) { m_FlowManager.SetFinishSignal(state); }
    /// Whether every state of the current flow state has been signalled.
    virtual bool CheckFinish() const;

    /// One line for a stall report: the current state, and a request that nothing has answered.
    std::string DescribeProgress() const;

protected:
    virtual void OnChangeState() {}
    virtual std::string NameOfState(int state) const { return std::to_string(state); }

    void OnStarted() override;
    void OnFrame() override;

    FlowManager m_FlowManager;

private:
    bool m_IsAllowTransition = false;
    bool m_Initialized = false;
    bool m_IsRunning = false;

    REFLECT(DirectorBase, Component)
};

}  // namespace Korvex
