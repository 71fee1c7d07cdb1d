/*
 * Runs a throw as a chain of routines: wait for the delay, fly, then raise the completion event.
 * The subclass's flight moves the object by a tween and waits alongside it for the same duration.
 */
#include "src/match/ball/curve/Throwable.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "src/match/ball/curve/Curves.h"

namespace Korvex {

REGISTER(Throwable)
REGISTER(ParabolicThrowable)

RoutineHandle Throwable::ThrowAt(const Vector3& target) {
    return StartRoutine(Throwing(target));
}

// The target is taken by value because a routine can outlive the caller's reference.
Routine Throwable::Throwing(Vector3 target) {
    m_CurrentTarget = target;
    co_await Seconds(Delay);
    co_await StartRoutine(ThrowAtImpl());
    OnThrowingCompleted(ThrowingCompletedEventArgs{});
}

void Throwable::OnThrowingCompleted(const ThrowingCompletedEventArgs& e) {
    ThrowingCompleted.Raise(Ref<Throwable>(this), e);
}

void ParabolicThrowable::OnCreated() {
    _cachedTransform = Ref<SceneObject>(&Object());
}

Routine ParabolicThrowable::ThrowAtImpl() {
    const Vector3 start = _cachedTransform->Position();
    // One copy serves both the tween and the wait, so changing Time mid-throw cannot separate
    // them.
    const float duration = Time;
    Engine::Tweens::Progress(
        Bind(this,
             [this, start](float elapsed) {
                 if (!isValid) return;
                 // An exponential ease-out.
                 const float t = 1.0f - std::exp2(-10.0f * elapsed);
                 // Rebuilding the curve at each step picks up a changed target. The ease is steep:
                 // an elapsed of 0.1 already gives t = 0.5.
                 _cachedTransform->SetPosition(
                     BounceCurve(start, CurrentTarget(), Height, BounceCount, Bounciness).Evaluate(t));
             }),
        duration)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(Ref<Referable>(this));
    co_await Seconds(duration);
}

}  // namespace Korvex
