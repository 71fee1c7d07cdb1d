#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/game/director/PlayDirector.h"

namespace Engine {
class Graph;
}

namespace Korvex {

/// What ModeGraph does, with states as numbers.
class ModeGraphBuilder {
public:
    struct Edge {
        int request;
        int target;
        std::function<bool()> condition;
    };

    /// Adds the state in which the graph waits for an entry event.
    ModeGraphBuilder(Engine::Graph& graph, const Engine::EnumInfo& names);

    void AddEntry(const std::string& event, int target);
    void AddGlobal(const std::string& event, int target);
    void AddState(int state, std::unique_ptr<PlayDirectorBase> action, const std::vector<Edge>& edges);

private:
    Engine::Graph& m_Graph;
    const Engine::EnumInfo& m_Names;
};

/// Writes a mode's graph as a table, in `DirectorBase::DefineGraph`. Each graph state stands for the director state of
/// the same name, and lists the requests that it answers; any other request changes nothing.
///
///     ModeGraph<InGameState, PlayDirectorNormalGame>(graph)
///         .Entry("CommonNext", Load)
///         .Global("ForceGameSet", GameSet)
///         .State(Load, {{Next, Start, IsResumed}, {Next, Opening}})  // the first edge that matches is taken
///         .State(Opening, {Start, {Skip, Start}})                    // a bare state is a request for that state
///         .State(Start, {GameSet})
///         .State(GameSet);
///
/// After a change the request equals the new state, so a state must not list itself.
template <Engine::NamedEnum T, class PlayDirector = PlaySceneDirector>
class ModeGraph {
public:
    struct Edge : ModeGraphBuilder::Edge {
        Edge(T target) : Edge(target, target) {}
        Edge(T request, T target, std::function<bool()> condition = {})
            : ModeGraphBuilder::Edge{static_cast<int>(request), static_cast<int>(target), std::move(condition)} {}
    };

    explicit ModeGraph(Engine::Graph& graph) : m_Builder(graph, Engine::EnumInfoOf<T>()) {}

    /// An event that starts the mode.
    ModeGraph& Entry(const std::string& event, T target) {
        m_Builder.AddEntry(event, static_cast<int>(target));
        return *this;
    }
    /// An event that is followed from every state.
    ModeGraph& Global(const std::string& event, T target) {
        m_Builder.AddGlobal(event, static_cast<int>(target));
        return *this;
    }
    ModeGraph& State(T state, std::initializer_list<Edge> edges = {}, bool watchOnly = false) {
        auto action = std::make_unique<PlayDirector>();
        action->watchOnly = watchOnly;
        m_Builder.AddState(static_cast<int>(state), std::move(action), {edges.begin(), edges.end()});
        return *this;
    }
    /// States of which each answers a request for any of the others, and also the `shared` edges.
    ModeGraph& OpenStates(std::initializer_list<T> states, std::initializer_list<Edge> shared = {}) {
        return OpenStates(std::span<const T>(states.begin(), states.size()), shared);
    }
    ModeGraph& OpenStates(std::span<const T> states, std::initializer_list<Edge> shared = {}) {
        for (const T state : states) {
            std::vector<ModeGraphBuilder::Edge> edges(shared.begin(), shared.end());
            for (const T other : states) {
                if (other != state) edges.push_back(Edge(other));
            }
            m_Builder.AddState(static_cast<int>(state), std::make_unique<PlayDirector>(), edges);
        }
        return *this;
    }

private:
    ModeGraphBuilder m_Builder;
};

}  // namespace Korvex
