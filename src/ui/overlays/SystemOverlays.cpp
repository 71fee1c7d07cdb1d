/*
 * Implements four system panels: the connecting indicator, the full-screen fade, the skip button
 * and the loading background. UIConnecting keeps three request flags, for connection, loading and
 * download; each End call clears its own, and HideCommon hides the panel once none is left.
 * UI2DSystemFade runs one alpha tween at a time, and both Show and Hide kill it, so a new fade
 * replaces the one before. UISkip takes presses only after its Idle animation has reported its end
 * through m_IsShow.
 */
#include "src/ui/overlays/SystemOverlays.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIConnecting, UI2DSystemFade, UISkip, UILoading)

namespace {

constexpr float kInGameOffsetY = 80;
constexpr const char* kIdleAnimation = "Idle";

}  // namespace

// The connecting indicator

void UIConnecting::ShowShareLoadingScreen(ShareDisplayType type) {
    // Taken before the flags change: only the first of the two spinner requests shows the panel.
    // With loading already up, a connection request adds m_SpConnection and leaves m_RootConnect
    // as it is.
    const bool wasIdle = !m_IsPlayingConnect && !m_IsPlayingLoading;
    if (type == ShareDisplayType::Loading) {
        m_IsPlayingLoading = true;
    } else if (type == ShareDisplayType::Connection) {
        m_IsPlayingConnect = true;
        KuiTools::SetActive(m_SpConnection, true);
    }
    if (wasIdle) {
        Show();
        KuiTools::SetActive(m_RootConnect, true);
    }
}

void UIConnecting::HideShareLoadingScreen(ShareDisplayType type) {
    if (type == ShareDisplayType::Loading) {
        m_IsPlayingLoading = false;
    } else if (type == ShareDisplayType::Connection) {
        m_IsPlayingConnect = false;
        KuiTools::SetActive(m_SpConnection, false);
    }
    // The shared root goes only with the last spinner request: if both are up and the connection
    // ends, m_SpConnection is switched off but m_RootConnect stays for loading. A pending download
    // still holds the panel, which HideCommon checks.
    if (!m_IsPlayingConnect && !m_IsPlayingLoading) {
        KuiTools::SetActive(m_RootConnect, false);
        HideCommon();
    }
}

// Hides the panel unless a request still needs it. Hide itself ends the requests through methods
// that lead back here, so the m_IsHiding test keeps Hide from calling itself without end.
void UIConnecting::HideCommon() {
    if (m_IsHiding || m_IsPlayingConnect || m_IsPlayingLoading || m_IsReadyDownload) return;
    Hide();
}

void UIConnecting::BeginConnectionScreen() {
    if (!m_IsPlayingConnect) ShowShareLoadingScreen(ShareDisplayType::Connection);
}

void UIConnecting::EndConnectionScreen() {
    HideShareLoadingScreen(ShareDisplayType::Connection);
}

void UIConnecting::BeginLoadingScreen() {
    Show();
    ShowShareLoadingScreen(ShareDisplayType::Loading);
}

void UIConnecting::EndLoadingScreen() {
    HideShareLoadingScreen(ShareDisplayType::Loading);
}

void UIConnecting::BeginDownloadScreen() {
    Show();
    m_IsReadyDownload = true;
    m_CurrentProgress = 0;
}

void UIConnecting::EndDownloadScreen() {
    m_IsReadyDownload = false;
    KuiTools::SetActive(m_RootDownload, false);
    HideCommon();
}

void UIConnecting::OnFrame() {
    if (!m_IsReadyDownload) return;
    const bool downloading = (AssetBundleManager::IsValid() && AssetBundleManager::I()->IsDownloading()) ||
                             (NetworkManager::IsValid() && NetworkManager::I()->IsDownloadTexture());
    KuiTools::SetActive(m_RootDownload, downloading);
}

void UIConnecting::SetDownloadProgress(float progress) {
    if (!m_IsReadyDownload) return;
    m_CurrentProgress = std::clamp(progress, 0.0f, 1.0f);
    UpdateProgress();
}

// Shows whole percent rounded down, so 0.756 reads 75 and 100 appears only at full progress, while
// the bar gets the unrounded value.
void UIConnecting::UpdateProgress() {
    KuiTools::SetLabelText(m_LbDownloadProgress,
                           Format("{0}", static_cast<int>(std::floor(m_CurrentProgress * 100.0f))));
    KuiTools::SetProgressValue(m_PgDownload, m_CurrentProgress);
}

void UIConnecting::SetInGameOffset(bool isEnable) {
    if (!m_RootConnect) return;
    Vector3 position = m_RootConnect->LocalPosition();
    // The height is set outright, not added to, so repeated calls do not stack: y is 80 or 0.
    position.y = isEnable ? kInGameOffsetY : 0;
    m_RootConnect->SetLocalPosition(position);
}

void UIConnecting::Show() {
    m_IsHiding = false;
    KuiSystemPanel::Show();
}

void UIConnecting::Hide() {
    m_IsHiding = true;
    HideShareLoadingScreen(ShareDisplayType::Connection);
    EndDownloadScreen();
    HideShareLoadingScreen(ShareDisplayType::Loading);
    m_IsHiding = false;
    KuiSystemPanel::Hide();
}

// The fade

void UI2DSystemFade::OnStart() {
    Hide();
    KuiSystemPanel::OnStart();
}

void UI2DSystemFade::KillFade() {
    m_CurrentTweener.Kill(false);
    m_CurrentTweener = {};
}

void UI2DSystemFade::Show() {
    KuiTools::SetAlpha(m_FadeScreen, 1);
    KillFade();
    KuiSystemPanel::Show();
}

void UI2DSystemFade::Hide() {
    KillFade();
    KuiSystemPanel::Hide();
}

// Both fades run on real time: a scene change that fades out while a menu holds the match still must not stop.
void UI2DSystemFade::FadeOut(Action onComplete) {
    ++m_FadesBegun;
    Show();
    // Show has just set the alpha to 1; it goes back to 0 here, or the screen would stand covered
    // until the tween's first step.
    KuiTools::SetAlpha(m_FadeScreen, 0);
    const Ref<Engine::Widget> screen = m_FadeScreen;
    m_CurrentTweener = Engine::Tweens::FromTo<float>([screen](float alpha) { KuiTools::SetAlpha(screen, alpha); }, 0.0f,
                                                     1.0f, FadeTime)
                           .SetEase(Engine::Ease::Linear)
                           .SetUnscaled()
                           .SetTarget(this)
                           .OnComplete(Bind(this, [this, onComplete] {
                               // Pins the end value, as IsFadeOut asks for an alpha of at least 1.
                               // The handle is emptied before onComplete, because that call may
                               // start another fade whose handle must not be wiped.
                               KuiTools::SetAlpha(m_FadeScreen, 1);
                               m_CurrentTweener = {};
                               if (onComplete) onComplete();
                           }));
}

void UI2DSystemFade::FadeIn(Action onComplete) {
    ++m_FadesBegun;
    Show();
    const Ref<Engine::Widget> screen = m_FadeScreen;
    m_CurrentTweener = Engine::Tweens::FromTo<float>([screen](float alpha) { KuiTools::SetAlpha(screen, alpha); }, 1.0f,
                                                     0.0f, FadeTime)
                           .SetEase(Engine::Ease::Linear)
                           .SetUnscaled()
                           .SetTarget(this)
                           .OnComplete(Bind(this, [this, onComplete] {
                               KuiTools::SetAlpha(m_FadeScreen, 0);
                               m_CurrentTweener = {};
                               if (onComplete) onComplete();
                               Hide();
                           }));
}

bool UI2DSystemFade::IsFadeOut() const {
    // Partly covered does not count: halfway through a fade the alpha is about 0.5 and the answer
    // is false. A plain Show, which sets the alpha to 1, makes it true as well.
    return IsShow() && m_FadeScreen && m_FadeScreen->Alpha() >= 1;
}

void UI2DSystemFade::SetVisible(bool visible) {
    KuiTools::SetActive(m_FadeScreen, visible);
}

// The skip button

void UISkip::EnsurePlayer() {
    if (!m_MyPlayer) m_MyPlayer = KuiTools::AddFSMPlayer(Object());
}

void UISkip::OnStart() {
    EnsurePlayer();
    m_OnPushCallback = {};
    KuiSystemPanel::OnStart();
}

void UISkip::BeginSkipButton(Action onPush) {
    m_OnPushCallback = std::move(onPush);
    Show();
}

void UISkip::EndSkipButton() {
    m_OnPushCallback = {};
    Hide();
}

void UISkip::Show() {
    EnsurePlayer();
    if (m_MyPlayer) m_MyPlayer->StopAll();
    // m_IsShow turns true only when Idle reports its end, and OnPushSkip ignores presses until
    // then. Without a player nothing is played, so no end is reported.
    PlayAnimation(m_MyPlayer, kIdleAnimation,
                  KuiTools::Hash("oncomplete", Action(Bind(this, [this] { m_IsShow = true; }))));
    KuiSystemPanel::Show();
}

void UISkip::Hide() {
    if (m_IsShow && m_MyPlayer) m_MyPlayer->StopAll();
    KuiSystemPanel::Hide();
    m_IsShow = false;
}

void UISkip::PlayAnimation(Ref<KuiAnimationPlayer> player, const std::string& name, const AnimationArgs& args) {
    if (player) player->Play(name, args);
}

void UISkip::OnPushSkip() {
    if (!m_IsShow) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Anime_Skip, 1, false);
    if (m_OnPushCallback) m_OnPushCallback();
}

// The loading background

void UILoading::ShowBg() {
    // Only the sprite is switched; the panel's own Show and Hide stay apart from it.
    KuiTools::SetEnabled(m_BgSprite, true);
}

void UILoading::HideBg() {
    KuiTools::SetEnabled(m_BgSprite, false);
}

}  // namespace Korvex
