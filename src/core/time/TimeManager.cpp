/*
 * Derives the app's time from the last server time plus the device seconds counted since it
 * arrived, and falls back to the device's clock while no server time is known. The fixed step
 * refreshes that count, so readings between two steps agree. The time scale is kept apart from
 * this: a normal scale is remembered while a temporary one is in force.
 */
#include "src/core/time/TimeManager.h"

#include "src/core/scene/SceneHooks.h"

namespace Korvex {

REGISTER(TimeManager)

TimeManager::Hooks& TimeManager::Server() {
    static Hooks hooks;
    return hooks;
}

// Every reading of the device's clock is a UTC moment, so neither a change of zone nor daylight saving moves the
// elapsed seconds or the fallback Unix seconds; only `now` and `GetLocalUnixTime` are shown in local time.
TimeManager::TimeManager() : m_StartTime(Time::Now()) {
    m_UnixTimeStamp = Time::Now().UnixSeconds();
}

Engine::DateTime TimeManager::now() const {
    if (IsValidServerNow()) return m_RefreshServerTime.AddSeconds(m_ElapsedSeconds);
    return Time::Now();
}

int TimeManager::launchElapsedTime() const {
    return static_cast<int>((Time::Now() - m_StartTime).Ticks() / Engine::TimeSpan::TicksPerSecond);
}

// The moment of receipt must be stored before the update, which measures from it; the elapsed
// seconds thus restart near 0 instead of adding the old count to the new server time.
void TimeManager::ParseServerNow(int64_t serverNow) {
    m_ServerNow = serverNow;
    m_RefreshServerTime = Time::Now();
    UpdateElapsedTime();
}

// With server time 1000 received at 12:00:00, an update at 12:00:07.9 counts 7 seconds, and
// unixTimestamp gives 1007.
void TimeManager::UpdateElapsedTime() {
    const Engine::DateTime deviceNow = Time::Now();
    if (!IsValidServerNow()) {
        m_UnixTimeStamp = deviceNow.UnixSeconds();
        return;
    }
    m_ElapsedSeconds = static_cast<int>((deviceNow - m_RefreshServerTime).Ticks() / Engine::TimeSpan::TicksPerSecond);
}

void TimeManager::RequestServerTime() {
    if (m_IsRequestServerTime) return;
    // Set before the call, so that an answer arriving during it can clear the flag for good.
    m_IsRequestServerTime = true;
    Server().askServerTime(Ref<TimeManager>(this));
}

float TimeManager::DeltaTime3D() {
    return Time::Delta();
}

float TimeManager::UnscaledDeltaTime() {
    return Time::UnscaledDelta();
}

bool TimeManager::IsStoped() const {
    return Time::Scale() == 0;
}

void TimeManager::SetTimeScale(float scale) {
    m_ReserveTimeScale = scale;
    Time::SetScale(scale);
}

// Leaves the reserve scale alone, since that is what the revert restores: normal 2, temporary 0,
// then back to 2.
void TimeManager::TemporaryChangeTimeScale(float scale) {
    if (const SceneHooks& scenes = SceneHooks::Get(); scenes.haltDirector) scenes.haltDirector();
    m_CurrentTimeScale = scale;
    Time::SetScale(scale);
    m_IsChanged = true;
}

void TimeManager::RevertTimeScale() {
    // Without a temporary change in force, the director is not resumed and the scale stays.
    if (!m_IsChanged) return;
    Time::SetScale(m_ReserveTimeScale);
    m_CurrentTimeScale = m_ReserveTimeScale;
    if (const SceneHooks& scenes = SceneHooks::Get(); scenes.resumeDirector) scenes.resumeDirector();
    m_IsChanged = false;
}

void TimeManager::InitTimeScale() {
    Time::SetScale(1);
    m_CurrentTimeScale = 1;
    m_ReserveTimeScale = 1;
    m_IsChanged = false;
}

void TimeManager::OnLateFrame() {
    frameCount = Time::FrameCount();
}

// Only a return to the app asks for the time anew, and only once a server time is known. When the
// match hook answers true, it has taken over the asking, so no second request is sent from here.
void TimeManager::OnAppPause(bool paused) {
    if (paused || !IsValidServerNow()) return;
    if (const Hooks& hooks = Server(); hooks.resumeInMatch && hooks.resumeInMatch()) return;
    RequestServerTime();
}

}  // namespace Korvex
