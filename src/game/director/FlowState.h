#pragma once

#include <memory>
#include <string>

#include "src/game/director/Transition.h"

namespace Korvex {

/// One numbered step of a mode: a named group of states that are entered, stepped and exited side by side.
class FlowState final : public Engine::Referable {
public:
    explicit FlowState(std::shared_ptr<StateBase> state);

    /// Takes the states of `other` in as parallel states.
    void Add(const FlowState& other) { m_Transition.Add(other.m_Transition); }

    /// Enters the states, then opens the tutorial bound to the current scene and this step's name, if there is one.
    void ExecOnEnter();
    void ExecOnStay() { m_Transition.ExecOnStay(); }
    /// Exits the states and takes down whatever the tutorial shows.
    void ExecOnExit();

    /// The state that this flow state was built with.
    Engine::Ref<StateBase> GetTop() const { return m_Transition.Current().current.get(); }
    void SetFinishSignal(const StateBase* state) { m_Transition.SuccessOne(state); }
    bool CheckNext() const { return m_Transition.CheckNext(); }
    std::string ToString() const { return m_Transition.ToString(); }

    /// The name of the step's enumeration member; set on registration.
    std::string name;

private:
    Transition m_Transition;
};

}  // namespace Korvex
