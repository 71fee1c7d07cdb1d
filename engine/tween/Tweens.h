#pragma once

#include <cmath>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/tween/Tween.h"

/// Starts, finds and ends tweens. A tween runs from the next tween step, which follows the frame's updates, and is
/// removed when it completes. Shortcuts for moving objects are in ObjectTweens.h.
namespace Engine::Tweens {

/// Gives `apply` the eased progress: 0 to 1, and beyond with an overshoot or incremental loops. `prepare` runs once
/// before the first step.
Tween Progress(Callback<void(float)> apply, float duration, Action prepare = {});

/// Unclamped; whole numbers are rounded.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        const double start = static_cast<double>(from);
        return static_cast<T>(std::llrint(start + (static_cast<double>(to) - start) * progress));
    } else {
        return from + (to - from) * progress;
    }
}

/// From whatever `getter` gives at the first step to `end`. For numbers, vectors and colours.
template <class T>
Tween To(std::type_identity_t<Callback<T()>> getter, std::type_identity_t<Callback<void(T)>> setter, T end,
         float duration) {
    const auto start = std::make_shared<T>();
    return Progress([=](float progress) { setter(Interpolate(*start, end, progress)); }, duration,
                    [=] { *start = getter(); });
}

/// From `start` to `end`. Nothing is written before the first step.
template <class T>
Tween FromTo(std::type_identity_t<Callback<void(T)>> setter, T start, T end, float duration) {
    return Progress([=](float progress) { setter(Interpolate(start, end, progress)); }, duration);
}

Sequence NewSequence();

/// Calls `action` after `seconds`: real ones, unless `unscaled` is false.
Tween DelayedCall(float seconds, Action action, bool unscaled = true);

// Each of these returns how many tweens it reached. Tweens started by the callbacks are not among them, nor tweens
// inside a sequence.
int Kill(Ref<Referable> target, bool complete = false);
int KillId(std::string_view id, bool complete = false);
int Complete(Ref<Referable> target, bool withCallbacks = true);
int CompleteId(std::string_view id, bool withCallbacks = true);
int CompleteAll(bool withCallbacks = true);

int ActiveCount();

}  // namespace Engine::Tweens
