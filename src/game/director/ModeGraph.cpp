#include "src/game/director/ModeGraph.h"

#include "engine/graph/Graph.h"

namespace Korvex {

namespace {

// Brackets keep it apart from every state of a mode.
constexpr const char* kWaitingState = "(waiting)";

}  // namespace

ModeGraphBuilder::ModeGraphBuilder(Engine::Graph& graph, const Engine::EnumInfo& names)
    : m_Graph(graph), m_Names(names) {
    m_Graph.AddState(kWaitingState);
}

void ModeGraphBuilder::AddEntry(const std::string& event, int target) {
    m_Graph.FindState(kWaitingState)->On(event, m_Names.NameOf(target));
}

void ModeGraphBuilder::AddGlobal(const std::string& event, int target) {
    m_Graph.AddGlobalTransition(event, m_Names.NameOf(target));
}

void ModeGraphBuilder::AddState(int state, std::unique_ptr<PlayDirectorBase> action, const std::vector<Edge>& edges) {
    Engine::GraphState& graphState = m_Graph.AddState(m_Names.NameOf(state));
    action->state = state;
    for (const Edge& edge : edges) {
        // Named after both ends, so that when two edges match, the state reached by the first ignores the second.
        const std::string event = graphState.name + " to " + m_Names.NameOf(edge.target);
        graphState.On(event, m_Names.NameOf(edge.target));
        action->next.push_back({edge.request, event, edge.condition});
    }
    graphState.actions.push_back(std::move(action));
}

}  // namespace Korvex
