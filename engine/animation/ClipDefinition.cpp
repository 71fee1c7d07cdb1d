/*
 * Picks the single argument that an animation event passes on, and builds clips in code by finding
 * or appending tracks, keys and events.
 */
#include "engine/animation/ClipDefinition.h"

namespace Engine {

REGISTER(AnimationEvent, TrackDefinition, ClipDefinition)

Value AnimationEvent::Parameter() const {
    if (intParameter == 0 && floatParameter != 0.0f && !stringParameter.empty()) {
        // Both a text and a number: the handler takes the whole event.
        return ToValue(*this);
    }
    if (intParameter == 0 && floatParameter != 0.0f) {
        return floatParameter;
    }
    // A nonzero integer outranks the rest: 3 with 0.5 and a text falls through both tests above
    // and gives 3.
    return intParameter == 0 && !stringParameter.empty() ? Value(stringParameter) : Value(intParameter);
}

TrackDefinition& TrackDefinition::Key(float time, float value) {
    keys.push_back({time, value});
    return *this;
}

TrackDefinition& TrackDefinition::Key(float time, const Vector3& value) {
    keys.push_back({time, value.x, value.y, value.z});
    return *this;
}

TrackDefinition& ClipDefinition::Track(std::string_view path, std::string_view property, KeyBlend blend) {
    // Path and property together identify a track. One that is already there keeps its own blend,
    // and the argument is ignored.
    for (TrackDefinition& track : tracks) {
        if (track.path == path && track.property == property) {
            return track;
        }
    }
    return tracks.emplace_back(TrackDefinition{std::string(path), std::string(property), blend});
}

AnimationEvent& ClipDefinition::Event(float time, std::string function) {
    return events.emplace_back(AnimationEvent{time, std::move(function)});
}

}  // namespace Engine
