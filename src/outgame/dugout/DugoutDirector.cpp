#include "src/outgame/dugout/DugoutDirector.h"

#include <map>

#include "engine/graph/Graph.h"
#include "src/core/director/ModeGraph.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

REGISTER(DugoutDirector)

namespace {

std::map<int, DugoutStateFactory::Make>& Factories() {
    static std::map<int, DugoutStateFactory::Make> factories;
    return factories;
}

}  // namespace

bool DugoutStateFactory::Add(DugoutDirectorState state, Make make) {
    Factories()[static_cast<int>(state)] = std::move(make);
    return true;
}

const DugoutStateFactory::Make* DugoutStateFactory::Find(DugoutDirectorState state) {
    const auto found = Factories().find(static_cast<int>(state));
    return found == Factories().end() ? nullptr : &found->second;
}

void DugoutDirector::Initialize() {
    DirectorBase::Initialize();
    m_StateObjects.clear();
    m_StateHistory.clear();
    m_StateHistory.reserve(20);
    for (const State state : kStates) {
        const DugoutStateFactory::Make* make = DugoutStateFactory::Find(state);
        if (!make) continue;
        std::shared_ptr<DugoutCommonState> object = (*make)();
        m_StateObjects[static_cast<int>(state)] = object;
        AddState(state, std::move(object));
    }
}

void DugoutDirector::DefineGraph(Engine::Graph& /*graph*/) {
    Engine::Unimplemented();
}

Ref<DugoutCommonState> DugoutDirector::Current() const {
    FlowState* flow = m_FlowManager.Current();
    if (!flow) return nullptr;
    const Ref<StateBase> top = flow->GetTop();
    return top ? Ref<DugoutCommonState>(dynamic_cast<DugoutCommonState*>(top.Get())) : nullptr;
}

void DugoutDirector::RequestNext(State state) {
    m_RequestedState = state;
    TypedDirector<State>::RequestNext(state);
}

void DugoutDirector::AddStateHistory() {
    if (m_StateBack) return;
    m_StateHistory.push_back(static_cast<State>(GetCurrentStateNo()));
}

DugoutDirector::State DugoutDirector::PopStateHistory() {
    if (m_StateHistory.empty()) return State::Return;
    const State state = m_StateHistory.back();
    m_StateHistory.pop_back();
    return state;
}

}  // namespace Korvex
