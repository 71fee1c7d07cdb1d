#pragma once

#include "src/Prelude.h"

namespace Engine {
class Graph;
}

namespace Korvex {

class DirectorBase;

/// Switches one mode on and off as a unit: the director and the graph on its own object. It starts shut down.
/// An object that has no graph gets one, which the director fills in.
class RootBase : public Component {
public:
    /// The event that leads the graph to the mode's first state.
    static constexpr const char* kStartEvent = "CommonNext";

    virtual void Initialize();
    virtual void LoadScene() {}
    virtual void Run() { RunFrom(kStartEvent); }
    virtual void Shutdown();
    virtual void Reset() {}

    bool Verify() const { return m_MyDirector && m_MyFSM; }
    Ref<DirectorBase> Director() const { return m_MyDirector; }
    Ref<Engine::Graph> Flow() const { return m_MyFSM; }

protected:
    /// Starts the director and the graph, and sends the graph `startEvent`.
    void RunFrom(std::string_view startEvent);
    void OnCreated() override;

    Ref<DirectorBase> m_MyDirector;
    Ref<Engine::Graph> m_MyFSM;

    REFLECT(RootBase, Component)
};

}  // namespace Korvex
