/*
 * Waits for an interval on scaled or real time and then calls an action. Play stores the settings
 * and arms the timer through Reset; after that either the routine or calls to Update compare the
 * clock with m_StartTime, and Update does nothing while the routine is enabled. Fire disarms the
 * timer before the callback, so the callback can arm it again with Reset.
 */
#include "src/core/fenra/Timer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Fenra {

using Engine::Action;
using Engine::Ref;

REGISTER(TimerBehaviour)

Timer::Timer(Owner owner, float interval, Action whenFinish) {
    Play(owner, interval, true, false, whenFinish);
}

void Timer::Play(Owner owner, float interval, bool enableRoutine, bool enableRealTimer, Action whenFinish) {
    m_IsRealTimer = enableRealTimer;
    m_Interval = std::max(interval, 0.0f);
    m_IsPlaying = true;
    m_WhenFinish = std::move(whenFinish);
    m_RoutineEnabled = enableRoutine;
    // Has to follow the assignment of m_IsRealTimer, because Now picks its clock by it.
    Reset();
    if (!enableRoutine) return;
    m_Routine.Stop();
    m_Routine = owner->StartRoutine(PlayTimerRoutine(this));
}

void Timer::Play(Owner owner, float interval, bool enableRoutine, Action whenFinish) {
    Play(owner, interval, enableRoutine, false, whenFinish);
}

void Timer::Play(Owner owner, float interval, Action whenFinish) {
    Play(owner, interval, false, false, whenFinish);
}

void Timer::Reset() {
    m_StartTime = Now();
    m_Reset = true;
    m_Stop = false;
}

void Timer::Update() {
    if (m_RoutineEnabled || !IsArmed()) return;
    // With an interval of 1 and 1.2 elapsed, the start ends up 0.2 in the past, so a re-armed
    // timer fires after another 0.8.
    const double elapsed = Now() - m_StartTime;
    if (elapsed < m_Interval) return;

    // The callback may destroy the timer, so members are touched afterwards only if this Ref still
    // holds.
    const Ref<Timer> alive = this;
    Fire();
    // Set after the callback, so that a callback that calls Reset gets a fixed period with no drift.
    if (alive) m_StartTime = Now() - (elapsed - m_Interval);
}

Engine::Routine Timer::PlayTimerRoutine(Ref<Timer> timer) {
    bool firedThisFrame = false;
    while (timer && timer->IsArmed()) {
        const double elapsed = timer->Now() - timer->m_StartTime;
        // Once a frame at most: an interval of 0 whose callback re-arms it would never give the frame back.
        if (elapsed < timer->m_Interval || firedThisFrame) {
            // Cleared before the wait so that the next frame may fire again. After the wait the
            // loop condition checks anew that the timer exists and is armed.
            firedThisFrame = false;
            co_await Engine::NextFrame{};
            continue;
        }
        firedThisFrame = true;
        timer->m_StartTime += timer->m_Interval;
        timer->Fire();
    }
}

double Timer::Now() const {
    return m_IsRealTimer ? Engine::Time::Real() : Engine::Time::Scaled();
}

void Timer::Fire() {
    m_Reset = false;
    m_IsPlaying = false;
    m_WhenFinish();
}

Ref<TimerBehaviour> TimerBehaviour::Create(Ref<Engine::SceneObject> object) {
    return object->AddComponent<TimerBehaviour>();
}

void TimerBehaviour::Play(float time, Action whenFinish) {
    SetEnabled(true);
    // This overload starts no routine, so OnFrame is what polls the timer.
    m_Timer.Play(this, time, std::move(whenFinish));
}

void TimerBehaviour::Stop() {
    m_Timer.Stop();
    SetEnabled(false);
}

}  // namespace Fenra
