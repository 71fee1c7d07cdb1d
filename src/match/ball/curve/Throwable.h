#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The arguments of a finished throw; empty.
struct ThrowingCompletedEventArgs {};

/// Throws its object at a target after a delay. The subclass says how it flies.
class Throwable : public Component {
public:
    /// Starts the throw on this component.
    RoutineHandle ThrowAt(const Vector3& target);

    const Vector3& CurrentTarget() const { return m_CurrentTarget; }
    void SetCurrentTarget(const Vector3& target) { m_CurrentTarget = target; }

    float Delay = 0.0f;
    Event<Ref<Throwable>, const ThrowingCompletedEventArgs&> ThrowingCompleted;

protected:
    virtual Routine ThrowAtImpl() = 0;
    virtual void OnThrowingCompleted(const ThrowingCompletedEventArgs& e);

private:
    Routine Throwing(Vector3 target);

    Vector3 m_CurrentTarget;

    REFLECT(Throwable, Component, Delay)
};

/// Throws its object in shrinking bounces, following a target that moves. `Speed` has no effect.
class ParabolicThrowable final : public Throwable {
public:
    float Time = 10.0f;
    float Speed = 10.0f;
    float Height = 1.0f;
    int BounceCount = 1;
    float Bounciness = 0.5f;
    /// Cleared, the object stays where it is while the throw runs on to its end.
    bool isValid = true;

protected:
    void OnCreated() override;
    Routine ThrowAtImpl() override;

private:
    Ref<SceneObject> _cachedTransform;

    REFLECT(ParabolicThrowable, Throwable, Time, Speed, Height, BounceCount, Bounciness, isValid)
};

}  // namespace Korvex
