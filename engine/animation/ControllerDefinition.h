#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ClipDefinition.h"
#include "engine/reflect/Value.h"

namespace Engine {

NAMED_ENUM(ParameterType, int, Float, Int, Bool, Trigger)

struct ParameterDefinition {
    std::string name;
    ParameterType type = ParameterType::Float;
    float value = 0.0f;

    REFLECT_RECORD(ParameterDefinition, void, name, type, value)
};

/// A clip of a blend, and the values of the blend's parameters at which it plays alone.
struct BlendPoint {
    std::string clip;
    float x = 0.0f;
    float y = 0.0f;

    REFLECT_RECORD(BlendPoint, void, clip, x, y)
};

struct StateDefinition {
    /// The full path, with dots: "BaseLayer.Pitcher.Idle".
    std::string name;
    /// With neither a clip nor a blend, the state plays nothing and lasts a second.
    std::string clip;
    float speed = 1.0f;
    /// A float parameter that multiplies the speed.
    std::string speedParameter;
    /// Clips mixed by one or two parameters, in place of `clip`.
    std::vector<BlendPoint> blend;
    std::string blendX;
    std::string blendY;
    /// Each is the name of a StateBehaviour class, or {ClassName: {fields}}.
    std::vector<Value> behaviours;

    StateDefinition& Behaviour(std::string_view className, Value fields = Value::Map());

    REFLECT_RECORD(StateDefinition, void, name, clip, speed, speedParameter, blend, blendX, blendY, behaviours)
};

struct TransitionDefinition {
    /// Names of states, or patterns such as "BaseLayer.Catch.*". Empty means any state: such a transition is tried
    /// first, and can interrupt a cross-fade.
    std::vector<std::string> from;
    std::string to;
    /// All must hold: "Jump", "!Bunt", "Speed > 0.1", "Kind == 2". The comparisons are >, >=, <, <=, == and !=.
    std::vector<std::string> when;
    /// Waits for this normalised time of the state being left; a looping state reaches one up to 1 in each cycle.
    std::optional<float> exitTime;
    /// In place of `exitTime`: waits so that the cross-fade ends as the state being left does. Implied when there
    /// is nothing else to wait for.
    bool atEnd = false;
    /// Seconds of cross-fade.
    float fade = 0.0f;
    /// The normalised time at which the new state starts.
    float offset = 0.0f;

    REFLECT_RECORD(TransitionDefinition, void, from, to, when, exitTime, atEnd, fade, offset)
};

/// A state machine as content and generators write it, with its clips. A state may be named by any tail of its path.
struct ControllerDefinition {
    std::vector<ParameterDefinition> parameters;
    std::vector<ClipDefinition> clips;
    /// The first is the state that the machine starts in.
    std::vector<StateDefinition> states;
    /// Tried in this order.
    std::vector<TransitionDefinition> transitions;

    /// Adds those parameters that are not there yet.
    void Parameters(ParameterType type, const std::vector<std::string>& names);
    /// Adds a state, and its clip unless one of that name is there. A clip with no name takes the state's last one.
    /// The reference lasts until the next state is added.
    StateDefinition& State(std::string name, ClipDefinition clip);
    void Transition(TransitionDefinition transition) { transitions.push_back(std::move(transition)); }
};

}  // namespace Engine
