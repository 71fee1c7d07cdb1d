#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

/// How a track runs from key to key. `Smooth` is a spline through the keys that overshoots none of them; `Ease`
/// comes to rest at each.
NAMED_ENUM(KeyBlend, int, Linear, Smooth, Ease, Step)

/// A call by name, made on every component of the animated object when a clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;

    /// The argument of the call: the first of the three parameters that is set, or else 0. A text with a number and
    /// no integer gives the event itself, for a handler that takes an `Argument` and reads both.
    Value Parameter() const;

    REFLECT_RECORD(AnimationEvent, void, time, function, intParameter, floatParameter, stringParameter)
};

/// The keys of one property of one object.
struct TrackDefinition {
    /// From the animated object; empty for that object itself. A bare name is looked for at any depth.
    std::string path;
    /// "position", "scale", "rotation" (Euler angles; takes the short way between keys), "euler" (blends the angles,
    /// so it can spin), "active", "rootPosition", "rootYaw", or "Class.member", which calls
    /// the reflected method SetMember if there is one and else sets the field.
    std::string property;
    KeyBlend blend = KeyBlend::Linear;
    /// Each is a time in seconds followed by one to four numbers.
    std::vector<std::vector<float>> keys;

    TrackDefinition& Key(float time, float value);
    TrackDefinition& Key(float time, const Vector3& value);

    REFLECT_RECORD(TrackDefinition, void, path, property, blend, keys)
};

/// A clip as content and generators write it.
struct ClipDefinition {
    std::string name;
    /// In seconds; 0 means "up to the last key or event".
    float length = 0.0f;
    bool loop = false;
    float frameRate = 60.0f;
    std::vector<TrackDefinition> tracks;
    std::vector<AnimationEvent> events;

    /// Finds or adds a track. The reference lasts until the next one is added.
    TrackDefinition& Track(std::string_view path, std::string_view property, KeyBlend blend = KeyBlend::Linear);
    /// Adds an event, whose parameters can be set through the result.
    AnimationEvent& Event(float time, std::string function);

    REFLECT_RECORD(ClipDefinition, void, name, length, loop, frameRate, tracks, events)
};

}  // namespace Engine
