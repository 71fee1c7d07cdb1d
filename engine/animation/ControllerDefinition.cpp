/*
 * Fills in a state machine's definition from code, adding parameters and clips by name only where
 * the name is new.
 */
#include "engine/animation/ControllerDefinition.h"

#include <algorithm>

namespace Engine {

REGISTER(ParameterDefinition, BlendPoint, StateDefinition, TransitionDefinition)

StateDefinition& StateDefinition::Behaviour(std::string_view className, Value fields) {
    behaviours.push_back(Value::Map({{className, std::move(fields)}}));
    return *this;
}

void ControllerDefinition::Parameters(ParameterType type, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A name that is present keeps its type and value.
        if (std::ranges::find(parameters, name, &ParameterDefinition::name) == parameters.end()) {
            parameters.push_back({name, type});
        }
    }
}

StateDefinition& ControllerDefinition::State(std::string name, ClipDefinition clip) {
    if (clip.name.empty()) {
        // "BaseLayer.Pitcher.Idle" gives "Idle", or the full path if a clip "Idle" exists. Without
        // a dot, rfind gives npos, and adding 1 wraps to 0: the whole name.
        const std::string lastName = name.substr(name.rfind('.') + 1);
        const bool taken = std::ranges::find(clips, lastName, &ClipDefinition::name) != clips.end();
        clip.name = taken ? name : lastName;
    }
    // Copies the clip's name before the clip is moved away below.
    states.push_back({std::move(name), clip.name});
    if (std::ranges::find(clips, clip.name, &ClipDefinition::name) == clips.end()) {
        clips.push_back(std::move(clip));
    }
    return states.back();
}

}  // namespace Engine
