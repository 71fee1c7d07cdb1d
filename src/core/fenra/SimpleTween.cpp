/*
 * Steps a progress value through legs of fixed length. Each update either reports the current
 * value and then advances it, or closes the leg with an exact 0 or 1. From there a single run ends
 * with the complete callback, while a looping one resets its clock and calls the restart callback.
 */
#include "src/core/fenra/SimpleTween.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Fenra {

using Engine::Action;
using Engine::Time;

SimpleTween::SimpleTween(float time, UpdateCallback whenUpdate, Action whenComplete) {
    to(time, std::move(whenUpdate), std::move(whenComplete));
}

SimpleTween::SimpleTween(float time, LoopType type, UpdateCallback whenUpdate, Action whenRestart,
                         Action whenComplete) {
    to(time, type, std::move(whenUpdate), std::move(whenRestart), std::move(whenComplete));
}

void SimpleTween::to(float time, UpdateCallback whenUpdate, Action whenComplete) {
    to(time, LoopType::none, std::move(whenUpdate), {}, std::move(whenComplete));
}

void SimpleTween::to(float time, LoopType type, UpdateCallback whenUpdate, Action whenRestart, Action whenComplete) {
    m_Time = std::max(time, 0.0f);
    // A negative time also becomes a length of 0, but it completes at the second update and not
    // inside this call.
    loopType = time > 0 ? type : LoopType::none;
    running = true;
    m_Reverse = false;
    m_Percentage = 0;
    m_RunningTime = 0;
    m_LastRealTime = Time::Real();
    m_WhenUpdate = std::move(whenUpdate);
    m_WhenRestart = std::move(whenRestart);
    m_WhenComplete = std::move(whenComplete);
    if (time == 0) {
        m_Percentage = 1;
        TweenComplete();
    }
}

void SimpleTween::SetTime(float time) {
    m_Time = time;
    m_RunningTime = m_Percentage * time;
}

void SimpleTween::update() {
    if (!running) return;
    if (m_Reverse ? m_Percentage > 0 : m_Percentage < 1) {
        // Reporting before advancing lets the first call pass the starting value.
        m_WhenUpdate(m_Percentage);
        UpdatePercentage();
    } else {
        TweenComplete();
    }
}

void SimpleTween::UpdatePercentage() {
    m_RunningTime += useRealTime ? static_cast<float>(Time::Real() - m_LastRealTime) : Time::Delta();
    const float progress = m_Time > 0 ? m_RunningTime / m_Time : 1;
    m_Percentage = m_Reverse ? 1 - progress : progress;
    // Kept current in scaled time too, so switching useRealTime in mid-run causes no jump.
    m_LastRealTime = Time::Real();
}

void SimpleTween::TweenComplete() {
    running = false;
    // Removes the overshoot of the last step: 1.03 becomes 1, and -0.02 on a reverse leg becomes
    // 0.
    m_Percentage = m_Percentage > 0.5f ? 1 : 0;
    m_WhenUpdate(m_Percentage);
    if (loopType == LoopType::none) {
        m_WhenComplete();
    } else {
        TweenLoop();
    }
}

void SimpleTween::TweenLoop() {
    if (loopType == LoopType::pingPong) {
        // The percentage stays at the end just reached, where the next leg begins.
        m_Reverse = !m_Reverse;
    } else {
        m_Percentage = 0;
    }
    TweenRestart();
}

void SimpleTween::TweenRestart() {
    running = true;
    m_RunningTime = 0;
    m_LastRealTime = Time::Real();
    m_WhenRestart();
}

}  // namespace Fenra
