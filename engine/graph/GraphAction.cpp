/*
 * Reaches the graph through m_Graph, which Graph::Enter sets before OnEnter runs.
 */
#include "engine/graph/GraphAction.h"

#include "engine/graph/Graph.h"

namespace Engine {

REGISTER(GraphAction)

void GraphAction::SendEvent(std::string_view event) const {
    m_Graph->SendEvent(event);
}

SceneObject& GraphAction::Owner() const {
    return m_Graph->Object();
}

GraphVariables& GraphAction::OwnVariables() const {
    return m_Graph->Variables();
}

// A parameter naming a missing variable counts as set, so it gives null and not the owner.
Ref<SceneObject> GraphAction::OwnerOr(const GraphParam<Ref<SceneObject>>& param) const {
    return param.IsNone() ? Ref<SceneObject>(Owner()) : Get(param);
}

}  // namespace Engine
