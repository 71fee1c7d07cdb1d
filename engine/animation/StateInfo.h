#pragma once

#include <string_view>

namespace Engine {

class AnimationClip;

/// A state of an animator at one moment. All zero when there is no such state.
struct StateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Not wrapped: 2.5 is half way through the third cycle, and a state that does not loop runs on past 1.
    float normalizedTime = 0.0f;
    /// The seconds that one cycle takes at the state's own speed.
    float length = 0.0f;
    float speed = 0.0f;
    float speedMultiplier = 0.0f;
    bool loop = false;
    /// The full path; it lasts as long as the controller.
    std::string_view path;

    /// Whether `name` is the full path or a tail of it.
    bool IsName(std::string_view name) const {
        return !name.empty() && path.ends_with(name) &&
               (path.size() == name.size() || path[path.size() - name.size() - 1] == '.');
    }
};

/// A clip that a state is playing; it lasts as long as the controller.
struct ClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

/// One ingredient of a pose.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float seconds = 0.0f;
    float weight = 0.0f;
};

}  // namespace Engine
