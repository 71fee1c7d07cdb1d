#include "src/core/time/TimeManager.h"

#include "src/core/scene/SceneHooks.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/InfoMessages.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(TimeManager)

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

void TimeManager::ParseServerNow(int64_t serverNow) {
    m_ServerNow = serverNow;
    m_RefreshServerTime = Time::Now();
    UpdateElapsedTime();
}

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
    m_IsRequestServerTime = true;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreenForResume();
    AppNetworkManager::I()->Request<InfoServerTimeResponse>(
        InfoServerTimeRequest(),
        Bind(this,
             [this](std::shared_ptr<InfoServerTimeResponse> response) {
                 m_IsRequestServerTime = false;
                 if (response->Error != Network::ErrorCode::NO_ERROR) {
                     AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
                     return;
                 }
                 if (UIManager::IsValid()) UIManager::I()->HideConnectingScreenForResume();
             }),
        {AppNetworkManager::RequestOptions::FORCE_RESPONSE_CALLBACK});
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

void TimeManager::TemporaryChangeTimeScale(float scale) {
    if (const SceneHooks& scenes = SceneHooks::Get(); scenes.haltDirector) scenes.haltDirector();
    m_CurrentTimeScale = scale;
    Time::SetScale(scale);
    m_IsChanged = true;
}

void TimeManager::RevertTimeScale() {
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

void TimeManager::OnAppPause(bool paused) {
    if (paused || !IsValidServerNow()) return;
    if (InGameManager::IsValid()) {
        // In a match the bench menu asks for the time when it opens; only an open one asks at once.
        const Ref<InGameUI> ui = InGameUI::I();
        const Ref<UIMiniBenchMenu> bench = ui ? ui->GetUIMiniBenchMenu() : nullptr;
        if (bench && bench->IsShow()) {
            RequestServerTime();
        } else {
            InGameManager::I()->SetIsRequestServerTime(true);
        }
        return;
    }
    RequestServerTime();
}

}  // namespace Korvex
