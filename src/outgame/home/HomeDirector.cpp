/*
 * Builds the home flow's state objects from a registry that state classes fill during static
 * initialisation, and guards the graph against requests for absent ones. Initialize asks the
 * registry for each listed state and records those it finds; RequestNext lets a number through
 * only if it was recorded. Forcing a state goes by way of Boot, with the target kept in
 * m_bootState.
 */
#include "src/outgame/home/HomeDirector.h"

#include <map>
#include <span>

#include "engine/graph/Graph.h"
#include "src/game/director/ModeGraph.h"
#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

REGISTER(HomeDirector)

namespace {

std::map<int, HomeStateFactory::Make>& Factories() {
    // A function-local static is built on first use, so Add works from the static initialisers of
    // other sources whatever order they run in.
    static std::map<int, HomeStateFactory::Make> factories;
    return factories;
}

}  // namespace

bool HomeStateFactory::Add(HomeDirectorState state, Make make) {
    // A second class under the same number replaces the first.
    Factories()[static_cast<int>(state)] = std::move(make);
    return true;
}

const HomeStateFactory::Make* HomeStateFactory::Find(HomeDirectorState state) {
    const auto found = Factories().find(static_cast<int>(state));
    return found == Factories().end() ? nullptr : &found->second;
}

void HomeDirector::Initialize() {
    DirectorBase::Initialize();
    m_fsm = Object().GetComponent<Engine::Graph>();
    m_Registered.clear();
    m_StateObjects.clear();
    for (const State state : kStates) {
        const HomeStateFactory::Make* make = HomeStateFactory::Find(state);
        if (!make) {
            WarnMissing(static_cast<int>(state));
            continue;
        }
        std::shared_ptr<HomeStateBase> object = (*make)(Ref<HomeDirector>(this));
        m_StateObjects[static_cast<int>(state)] = object;
        AddState(state, std::move(object));
        m_Registered.insert(static_cast<int>(state));
    }
}

void HomeDirector::DefineGraph(Engine::Graph& graph) {
    // The graph is built before the states, so it lists every state; a request for one that is not registered never
    // reaches it (RequestNext).
    ModeGraph<State, PlayDirectorHome> modes(graph);
    modes.Entry("CommonNext", State::Boot).Global(kBootEvent, State::Boot);
    modes.OpenStates(std::span<const State>(kStates));
}

void HomeDirector::RequestNext(int state) {
    if (!m_Registered.contains(state)) {
        WarnMissing(state);
        return;
    }
    TypedDirector<State>::RequestNext(state);
}

void HomeDirector::ForceFsmState(State state) {
    // The target is stored before the event goes out, so that Boot finds it when entered.
    m_bootState = state;
    if (m_fsm) m_fsm->SendEvent(kBootEvent);
}

void HomeDirector::RestartFsmState() {
    ForceChangeState(GetCurrentStateNo());
}

void HomeDirector::WarnMissing(int state) {
    // The insert reports false for a number already in the set, so a missing state is logged once
    // per director.
    if (!m_Warned.insert(state).second) return;
    Engine::Log::Warning("the home state " + NameOfState(state) + " is not built yet");
}

}  // namespace Korvex
