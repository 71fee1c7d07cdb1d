#pragma once

#include <string>
#include <string_view>

#include "engine/graph/GraphParam.h"
#include "engine/graph/GraphVariables.h"

namespace Engine {

class Graph;

/// What a state of a graph does. It lives as long as its graph and keeps its fields from one entry to the next.
/// Between entering and leaving it is updated every frame until it calls `Finish`.
class GraphAction : public Referable, public Reflected {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnExit() {}

    /// What is wrong with the action's settings, or the empty text. Packing the content asks.
    virtual std::string ErrorCheck() const { return {}; }

    bool IsFinished() const { return m_Finished; }

protected:
    void Finish() { m_Finished = true; }
    /// To the action's own graph. The empty name is no event.
    void SendEvent(std::string_view event) const;

    // These and the variables are there from the first entry on.
    Graph& GetGraph() const { return *m_Graph; }
    SceneObject& Owner() const;
    /// The object that `param` names, or the graph's own when it is not set.
    Ref<SceneObject> OwnerOr(const GraphParam<Ref<SceneObject>>& param) const;

    /// The graph's own variable, else the global one, else null.
    template <class T>
    T* FindVariable(const std::string& name) const {
        return OwnVariables().FindHereOrGlobal<T>(name);
    }

    /// `fallback` when the setting is not set, or names a variable that does not exist.
    template <class T>
    T Get(const GraphParam<T>& param, std::type_identity_t<T> fallback = T()) const {
        if (param.variable.empty()) return param.value.value_or(fallback);
        const T* variable = FindVariable<T>(param.variable);
        return variable ? *variable : fallback;
    }

    template <class T>
    void Set(GraphParam<T>& param, std::type_identity_t<T> value) const {
        if (param.variable.empty()) {
            param.value = std::move(value);
        } else if (T* variable = FindVariable<T>(param.variable)) {
            *variable = std::move(value);
        }
    }

private:
    friend class Graph;

    GraphVariables& OwnVariables() const;

    Graph* m_Graph = nullptr;
    bool m_Finished = false;
    bool m_Entered = false;

    REFLECT(GraphAction, void)
};

}  // namespace Engine
