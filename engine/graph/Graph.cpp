/*
 * Drives state machines from data: one frame step updates the running graphs, and each keeps its
 * own active state and event queue. Update, OnLateFrame and SendEvent end in Settle, which takes
 * steps until nothing is left to do. A step enters the first state, follows one queued event or,
 * once the actions have finished, follows kFinishedEvent. m_Busy keeps hooks from nesting: an
 * event sent from inside one is queued for the Settle that comes after.
 */
#include "engine/graph/Graph.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// More steps than this in one go can only be states that pass control round without ever waiting.
constexpr int kMaxStepsAtOnce = 1000;

/// The graphs enabled since the last step or before it, in that order.
Resettable<std::vector<Ref<Graph>>> s_Running;

// Goes by index and rereads the size because an update may enable another graph and grow the list.
// That graph is then updated in the same pass. Erasing waits until the loop is over, so no index
// shifts under it.
void UpdateAll() {
    for (size_t i = 0; i < s_Running->size(); ++i) {
        if (const Ref<Graph> graph = (*s_Running)[i]) graph->Update();
    }
    std::erase_if(*s_Running, [](const Ref<Graph>& graph) { return !graph || !graph->IsRunning(); });
}

FrameStep s_Step{FramePhase::Graphs, UpdateAll};

}  // namespace

REGISTER(Graph, GraphState)

GraphState& GraphState::On(const std::string& event, std::string target) {
    transitions[event] = std::move(target);
    return *this;
}

bool Graph::IsRunning() const {
    return IsEnabled() && IsActiveAndEnabled();
}

std::string_view Graph::ActiveStateName() const {
    return m_State == kNoState ? std::string_view() : states[m_State].name;
}

const std::vector<GraphState>& Graph::States() {
    ExpandAnimation();
    return states;
}

GraphState& Graph::AddState(std::string stateName) {
    states.emplace_back().name = std::move(stateName);
    return states.back();
}

GraphState* Graph::FindState(std::string_view stateName) {
    const auto found = std::ranges::find(states, stateName, &GraphState::name);
    return found == states.end() ? nullptr : &*found;
}

void Graph::AddGlobalTransition(const std::string& event, std::string target) {
    globalTransitions[event] = std::move(target);
}

// Turns the short form into states, unless there are states already. With `play` set and two
// `steps` it makes Waiting, Step1 to Step3 and End; `autoStart` leaves out Waiting, so that Step1
// is the state entered first. If both are empty, one step without actions still gives Enter(0) a
// state.
void Graph::ExpandAnimation() {
    if (!states.empty()) return;
    if (!play.empty() || steps.empty()) steps.insert(steps.begin(), std::exchange(play, {}));

    const auto stepName = [](size_t index) { return Format("Step{0}", index + 1); };
    if (!autoStart) AddState("Waiting");
    // Being global, this transition starts the animation again from whatever state it is in.
    AddGlobalTransition(kStartEvent, stepName(0));
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string afterLast = loop ? stepName(0) : kEndState;
        AddState(stepName(i)).On(kFinishedEvent, i + 1 < steps.size() ? stepName(i + 1) : afterLast).actions =
            std::move(steps[i]);
    }
    AddState(kEndState);
    steps.clear();
}

void Graph::OnEnabled() {
    if (std::ranges::find(*s_Running, Ref<Graph>(this)) == s_Running->end()) s_Running->push_back(this);
}

void Graph::OnEnabledFlagChanged() {
    m_Events.clear();
    Leave();
}

void Graph::OnDestroyed() {
    Leave();
}

void Graph::SendEvent(std::string_view event) {
    if (event.empty() || !IsRunning()) return;
    // Queued even when idle: if no state is active yet, Settle first enters the first one and then
    // follows the event there.
    m_Events.emplace_back(event);
    Settle();
}

void Graph::Update() {
    if (m_State == kNoState) {
        Settle();
    } else {
        RunActions(&GraphAction::OnUpdate);
    }
}

void Graph::OnLateFrame() {
    RunActions(&GraphAction::OnLateUpdate);
}

void Graph::RunActions(void (GraphAction::*hook)()) {
    if (m_State == kNoState || m_Busy || !IsRunning()) return;
    m_Busy = true;
    CallActions(hook);
    m_Busy = false;
    Settle();
}

void Graph::CallActions(void (GraphAction::*hook)()) {
    // Leave changes m_Visit, so a difference after the hook means the state is gone and its
    // remaining actions must not run.
    const unsigned visit = m_Visit;
    for (const auto& action : states[m_State].actions) {
        if (action->m_Finished) continue;
        action->m_Entered = true;
        Guarded([&] { ((*action).*hook)(); });
        if (visit != m_Visit) return;  // the action switched the graph off
    }
}

void Graph::Settle() {
    if (m_Busy) return;
    m_Busy = true;
    for (int taken = 0; IsRunning() && TakeNextStep(); ++taken) {
        if (taken == kMaxStepsAtOnce) {
            Log::Error(Format("Graph '{0}' on {1} loops without waiting at state '{2}'", name, Object().Name(),
                              ActiveStateName()));
            m_Events.clear();
            // Together with the emptied queue this stops the loop: the graph stays in this state
            // until an event comes.
            m_FinishSent = true;
            break;
        }
    }
    m_Busy = false;
}

bool Graph::TakeNextStep() {
    if (m_State == kNoState) {
        ExpandAnimation();
        Enter(0);
    } else if (!m_Events.empty()) {
        // Taken off the queue before it is followed, since the actions of the next state may add
        // events.
        const std::string event = std::move(m_Events.front());
        m_Events.erase(m_Events.begin());
        Follow(event);
    } else if (!m_FinishSent && std::ranges::all_of(states[m_State].actions, &GraphAction::IsFinished)) {
        // Set before Follow, because entering a state clears it again. Without a transition it
        // stays set and the state simply waits.
        m_FinishSent = true;
        Follow(kFinishedEvent);
    } else {
        return false;
    }
    return true;
}

void Graph::Follow(const std::string& event) {
    const std::string* target = globalTransitions.Find(event);
    // A global transition wins over the state's own for the same event.
    if (!target) target = states[m_State].transitions.Find(event);
    if (!target) return;

    const auto next = std::ranges::find(states, *target, &GraphState::name);
    if (next == states.end()) {
        Log::Error(Format("Graph '{0}' on {1} has no state '{2}'", name, Object().Name(), *target));
        return;
    }
    Leave();
    // An OnExit may have disabled the component, and then no state may be entered.
    if (IsEnabled()) Enter(static_cast<int>(next - states.begin()));
}

void Graph::Enter(int state) {
    m_State = state;
    m_FinishSent = false;
    for (const auto& action : states[state].actions) {
        action->m_Graph = this;
        action->m_Finished = false;
    }
    CallActions(&GraphAction::OnEnter);
}

void Graph::Leave() {
    if (m_State == kNoState) return;
    ++m_Visit;
    // m_State is cleared first, so an OnExit that disables the graph finds nothing more to leave.
    // Actions whose hooks were never reached get no OnExit.
    for (const auto& action : states[std::exchange(m_State, kNoState)].actions) {
        if (std::exchange(action->m_Entered, false)) Guarded([&] { action->OnExit(); });
    }
}

}  // namespace Engine
