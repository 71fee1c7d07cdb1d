#pragma once

#include <vector>

#include "engine/graph/GraphAction.h"
#include "engine/scene/Handler.h"

/// The actions that steer a graph or reach out of it.
namespace Engine::Actions {

/// Finishes after `time`, and sends `event` if there is one.
class Delay final : public GraphAction {
public:
    void OnEnter() override { m_Elapsed = 0; }
    void OnUpdate() override;

    GraphParam<float> time;
    bool gameTime = false;  ///< Follows the time scale.
    std::string event;

private:
    float m_Elapsed = 0;

    REFLECT(Delay, GraphAction, time, gameTime, event)
};

/// Finishes at the first update at which the bool variable has the value, and sends `event` if there is one.
class WaitForBool final : public GraphAction {
public:
    void OnUpdate() override;

    std::string variable;
    bool value = true;
    std::string event;

    REFLECT(WaitForBool, GraphAction, variable, value, event)
};

/// Sends one event or the other.
class Branch final : public GraphAction {
public:
    void OnEnter() override;

    GraphParam<bool> condition;
    std::string ifTrue;
    std::string ifFalse;

    REFLECT(Branch, GraphAction, condition, ifTrue, ifFalse)
};

class SetBool final : public GraphAction {
public:
    void OnEnter() override;

    std::string variable;
    bool value = true;

    REFLECT(SetBool, GraphAction, variable, value)
};

/// Sends an event to another graph, or to its own.
class Send final : public GraphAction {
public:
    void OnEnter() override;

    std::string event;
    Ref<Graph> target;

    REFLECT(Send, GraphAction, event, target)
};

/// Calls a reflected method.
class Call final : public GraphAction {
public:
    void OnEnter() override;

    Handler method;

    REFLECT(Call, GraphAction, method)
};

/// Switches some objects off, and then others on.
class Activate final : public GraphAction {
public:
    void OnEnter() override;

    std::vector<Ref<SceneObject>> show;
    std::vector<Ref<SceneObject>> hide;

    REFLECT(Activate, GraphAction, show, hide)
};

}  // namespace Engine::Actions
