#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Fenra {

/// A one-shot timer on game time or real time, polled by a routine on an owner component or by calls to `Update`. The
/// routine ends with the timer.
class Timer final : public Engine::Referable {
public:
    using Owner = Engine::Ref<Engine::Component>;

    Timer() = default;
    /// Starts at once, with a routine, on game time.
    Timer(Owner owner, float interval, Engine::Action whenFinish);
    ~Timer() override { m_Routine.Stop(); }

    void Play(Owner owner, float interval, bool enableRoutine, bool enableRealTimer, Engine::Action whenFinish);
    void Play(Owner owner, float interval, bool enableRoutine, Engine::Action whenFinish);
    void Play(Owner owner, float interval, Engine::Action whenFinish);
    /// Keeps the timer from firing; `IsPlaying` stays as it is.
    void Stop() { m_Stop = true; }
    /// Arms the timer again, counting from now.
    void Reset();
    void Update();

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsRealTimer() const { return m_IsRealTimer; }
    bool RoutineEnabled() const { return m_RoutineEnabled; }
    float Interval() const { return m_Interval; }
    void SetInterval(float interval) { m_Interval = interval; }

private:
    static Engine::Routine PlayTimerRoutine(Engine::Ref<Timer> timer);
    double Now() const;
    bool IsArmed() const { return m_Reset && !m_Stop; }
    void Fire();

    Engine::Action m_WhenFinish;
    Engine::RoutineHandle m_Routine;
    double m_StartTime = 0;
    float m_Interval = 0;
    bool m_Reset = false;
    bool m_Stop = false;
    bool m_IsPlaying = false;
    bool m_IsRealTimer = false;
    bool m_RoutineEnabled = false;
};

/// A component that owns one Timer and polls it every frame.
class TimerBehaviour final : public Engine::Component {
public:
    static Engine::Ref<TimerBehaviour> Create(Engine::Ref<Engine::SceneObject> object);

    void Play(float time, Engine::Action whenFinish);
    void Stop();
    void Reset() { m_Timer.Reset(); }

    void OnFrame() override { m_Timer.Update(); }

private:
    Timer m_Timer;

    REFLECT(TimerBehaviour, Engine::Component)
};

}  // namespace Fenra
