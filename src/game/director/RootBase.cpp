/*
 * Wires a director to the graph beside it when created, then starts and stops the two together.
 * The graph is defined once, before Initialize shuts both down.
 */
#include "src/game/director/RootBase.h"

#include "engine/graph/Graph.h"
#include "src/game/director/DirectorBase.h"

namespace Korvex {

REGISTER(RootBase)

void RootBase::OnCreated() {
    m_MyDirector = Object().GetComponent<DirectorBase>();
    m_MyFSM = Object().GetOrAddComponent<Engine::Graph>();
    if (m_MyDirector) m_MyDirector->DefineGraph(*m_MyFSM);
    Initialize();
}

void RootBase::Initialize() {
    if (m_MyDirector) m_MyDirector->SetEnabled(false);
    if (m_MyFSM) m_MyFSM->SetEnabled(false);
    Shutdown();
}

void RootBase::RunFrom(std::string_view startEvent) {
    if (!Verify()) return;
    m_MyDirector->SetEnabled(true);
    // The director must be running, with its states registered, before the event moves the graph,
    // because entering a graph state forces the director into the matching flow state.
    m_MyDirector->Reset();
    m_MyFSM->SetEnabled(true);
    m_MyFSM->SendEvent(startEvent);
}

void RootBase::Shutdown() {
    if (!m_MyDirector) return;
    // Exit lets the current flow state clean up; the registered states remain for the next
    // RunFrom.
    m_MyDirector->Exit();
    m_MyDirector->SetEnabled(false);
    if (m_MyFSM) m_MyFSM->SetEnabled(false);
}

}  // namespace Korvex
