/*
 * Keeps two clocks and the pause flags of the match. The bench clock runs on real time: BeginTimer
 * marks a start, and each ExecuteTimeCountdown moves the seconds since that mark from the rest to
 * the used time. The limit clock instead adds up the deltas it is handed.
 */
#include <algorithm>

#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

namespace {

/// Seconds since start-up, whatever the time scale.
float Now() {
    return static_cast<float>(Time::Unscaled());
}

/// The used time is written to the preferences at most this often.
constexpr float kUseTimeWriteInterval = 0.5F;

}  // namespace

// With 60 seconds allotted, 45 passed in and 50 stored, a Pvp match takes 50 as used and leaves
// 10.
void InGameManager::SetUseCountDownTime(float useCountDownTime) {
    m_UseCountDownTime = useCountDownTime;
    if (m_GameSettings->PVPMode == PvpMode::Pvp) {
        m_UseCountDownTime = std::max(useCountDownTime, FileManager::GetIngameTimeUseTime());
    }
    m_TimeCountdownTimer = std::clamp(m_TimeAllottedTime - m_UseCountDownTime, 0.0F, m_TimeAllottedTime);
}

// Must run before a countdown starts, otherwise the first step charges the time since the previous
// mark.
void InGameManager::BeginTimer() {
    m_LastCountdownExecuteTime = Now();
    m_LastCountdownExecuteWriteTime = Now();
}

void InGameManager::ExecuteTimeCountdown() {
    const float now = Now();
    const float elapsed = now - m_LastCountdownExecuteTime;
    // The used time is not capped at the allotment, whereas the rest stops at zero.
    m_UseCountDownTime += elapsed;
    m_TimeCountdownTimer = std::clamp(m_TimeCountdownTimer - elapsed, 0.0F, m_TimeAllottedTime);
    m_LastCountdownExecuteTime = now;
    // Writes are throttled, so the stored value can lag behind the used time.
    if (m_GameSettings->MainGameMode == MainGameMode::Pvp && m_GameSettings->PVPMode == PvpMode::Pvp &&
        now - m_LastCountdownExecuteWriteTime >= kUseTimeWriteInterval) {
        FileManager::SetIngameTimeUseTime(m_UseCountDownTime);
        m_LastCountdownExecuteWriteTime = now;
    }
}

void InGameManager::SetupCountdownTimer() {
    if (m_TimeAllottedTime <= m_UseCountDownTime) m_TimeCountdownTimer = MIN_COUNT_DOWN_TIME;
}

bool InGameManager::IsEnableTime() const {
    return MatchNet::IsOnline() && m_TimeCountdownTimer > 0;
}

void InGameManager::ExecuteLimitTimerUpdate(float deltaTime) {
    if (m_GameSettings->IsEnabledGameLimitTimer) m_GameLimitTimer += deltaTime;
}

float InGameManager::RestGameLimitTime() const {
    return std::clamp(m_GameLimitEndTime - m_GameLimitTimer, 0.0F, m_GameLimitEndTime);
}

bool InGameManager::IsGameLimitTimeOver() const {
    return m_GameSettings->IsEnabledGameLimitTimer && m_GameLimitEndTime <= m_GameLimitTimer;
}

void InGameManager::RequestTimePause(bool uiControl) {
    // While pitching, a pending request keeps its first `uiControl`; in other phases a later
    // request replaces it.
    if (m_RequestTimePause && IsPitchingPhase()) return;
    m_RequestTimePause = true;
    m_RequestTimeMenuUIControl = uiControl;
}

void InGameManager::BeginInGamePause() {
    if (m_IsGamePausing) return;
    m_IsGamePausing = true;
    m_ControllableTouchpad = false;
}

void InGameManager::EndInGamePause() {
    if (!m_IsGamePausing) return;
    m_IsGamePausing = false;
    m_ControllableTouchpad = true;
}

void InGameManager::ToggleInGamePause() {
    // Reads the old pause state, so it must come before the flip.
    m_ControllableTouchpad = m_IsGamePausing;
    m_IsGamePausing = !m_IsGamePausing;
}

}  // namespace Korvex
