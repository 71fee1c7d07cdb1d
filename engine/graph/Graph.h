#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "engine/graph/GraphVariables.h"

namespace Engine {

using GraphActions = std::vector<std::unique_ptr<GraphAction>>;
/// From an event to the name of the state it leads to.
using GraphTransitions = OrderedMap<std::string, std::string>;

struct GraphState {
    std::string name;
    GraphActions actions;
    GraphTransitions transitions;

    template <class T>
    T& AddAction() {
        return static_cast<T&>(*actions.emplace_back(std::make_unique<T>()));
    }
    GraphState& On(const std::string& event, std::string target);

    REFLECT_RECORD(GraphState, void, name, actions, transitions)
};

/// A state machine that is data. An object may carry several, told apart by name; see docs/graphs.md.
///
/// - It enters its first state at its first update or event, and again whenever the component is re-enabled.
///   Deactivating the object only suspends it.
/// - An event that the state has no transition for is ignored. One sent while the graph is running its actions waits
///   until they have all run; any other takes effect inside the call.
/// - A state whose actions have all finished, or that has none, gets `kFinishedEvent` once.
class Graph final : public Component {
public:
    static constexpr const char* kFinishedEvent = "FINISHED";
    /// An animation begins on this event and is over when it reaches `kEndState`.
    static constexpr const char* kStartEvent = "START";
    static constexpr const char* kEndState = "End";

    const std::string& GraphName() const { return name; }
    void SetGraphName(std::string graphName) { name = std::move(graphName); }

    /// Enabled, on an active object. Events sent at any other time are dropped.
    bool IsRunning() const;
    /// Empty before the first state is entered and while the component is disabled.
    std::string_view ActiveStateName() const;
    void SendEvent(std::string_view event);

    GraphVariables& Variables() { return variables; }
    /// The graph's own variable, else the global one, else null.
    template <class T>
    T* FindVariable(const std::string& variable) {
        return variables.FindHereOrGlobal<T>(variable);
    }

    const std::vector<GraphState>& States();

    // Building in code, before the graph runs. The first state is the start; a reference lasts until the next is added.
    GraphState& AddState(std::string stateName);
    /// Null when there is no state of that name.
    GraphState* FindState(std::string_view stateName);
    void AddGlobalTransition(const std::string& event, std::string target);

    /// Steps the active state's actions; the frame calls it, after the tweens.
    void Update();

private:
    static constexpr int kNoState = -1;

    void OnEnabled() override;
    void OnEnabledFlagChanged() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void ExpandAnimation();
    void RunActions(void (GraphAction::*hook)());
    void CallActions(void (GraphAction::*hook)());
    void Settle();
    bool TakeNextStep();
    void Follow(const std::string& event);
    void Enter(int state);
    void Leave();

    std::string name;
    std::vector<GraphState> states;
    GraphTransitions globalTransitions;
    GraphVariables variables;

    // The short form of an animation, in place of `states`.
    GraphActions play;                ///< Run together on `kStartEvent`.
    std::vector<GraphActions> steps;  ///< Then each of these in turn.
    bool loop = false;                ///< Begin again instead of ending.
    bool autoStart = false;           ///< Do not wait for `kStartEvent`.

    int m_State = kNoState;
    unsigned m_Visit = 0;  ///< Changes whenever a state is left.
    bool m_FinishSent = false;
    bool m_Busy = false;
    std::vector<std::string> m_Events;

    REFLECT(Graph, Component, name, states, globalTransitions, variables, play, steps, loop, autoStart)
};

}  // namespace Engine
