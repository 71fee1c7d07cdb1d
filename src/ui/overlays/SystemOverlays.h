#pragma once

#include "engine/tween/Tween.h"
#include "src/audio/SoundId.h"
#include "src/ui/panel/AnimationArgs.h"
#include "src/ui/panel/KuiSystemPanel.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// The connecting, loading and download indicator. The connection and the loading indicator share one spinner, which
/// stays while either is asked for; the panel hides when the last of the three requests ends. Requests are flags, not
/// counts.
class UIConnecting final : public KuiSystemPanel {
public:
    NESTED_ENUM(ShareDisplayType, int, Connection, Loading)

    void BeginConnectionScreen();
    void EndConnectionScreen();
    void BeginLoadingScreen();
    void EndLoadingScreen();
    void BeginDownloadScreen();
    void EndDownloadScreen();
    /// Only while the download screen is asked for; 0 to 1.
    void SetDownloadProgress(float progress);
    void UpdateProgress();
    /// Lifts the spinner above the match's controls.
    void SetInGameOffset(bool isEnable);
    void ShowShareLoadingScreen(ShareDisplayType type);
    void HideShareLoadingScreen(ShareDisplayType type);
    void HideCommon();
    void Show() override;
    /// Drops every request.
    void Hide() override;

    bool IsPlayingConnect() const { return m_IsPlayingConnect; }
    bool IsReadyDownload() const { return m_IsReadyDownload; }
    float CurrentProgress() const { return m_CurrentProgress; }

    void OnFrame() override;

private:
    Ref<SceneObject> m_RootConnect;
    Ref<Engine::Widget> m_SpConnection;
    Ref<SceneObject> m_RootDownload;
    Ref<Engine::Label> m_LbDownloadProgress;
    Ref<Engine::ProgressBar> m_PgDownload;
    bool m_IsPlayingConnect = false;
    bool m_IsPlayingLoading = false;
    bool m_IsReadyDownload = false;
    float m_CurrentProgress = 0;
    bool m_IsHiding = false;

    REFLECT(UIConnecting, KuiSystemPanel, m_RootConnect, m_SpConnection, m_RootDownload, m_LbDownloadProgress,
            m_PgDownload)
};

/// The full-screen fade: fading out covers the screen, fading in uncovers it and hides the overlay. A fade started
/// during another cancels it, and the cancelled one never calls back.
class UI2DSystemFade final : public KuiSystemPanel {
public:
    static constexpr float FadeTime = 0.2f;

    void FadeOut(Action onComplete);
    void FadeIn(Action onComplete);
    /// Shown and wholly covering.
    bool IsFadeOut() const;
    bool IsFadeIn() const { return !IsShow(); }
    /// How many fades, out or in, have begun: a caller that notes it after its own fade-out can tell whether the
    /// screen it covered is still covered by its fade alone.
    int FadesBegun() const { return m_FadesBegun; }
    void SetVisible(bool visible);
    void Show() override;
    void Hide() override;

protected:
    void OnStart() override;

private:
    void KillFade();

    Ref<Engine::Widget> m_FadeScreen;
    Engine::TweenHandle m_CurrentTweener;
    int m_FadesBegun = 0;

    REFLECT(UI2DSystemFade, KuiSystemPanel, m_FadeScreen)
};

/// The skip button. Presses count only once its "Idle" animation has ended; every press after that calls back.
class UISkip final : public KuiSystemPanel {
public:
    void BeginSkipButton(Action onPush);
    void EndSkipButton();
    void Show() override;
    void Hide() override;
    void PlayAnimation(Ref<KuiAnimationPlayer> player, const std::string& name, const AnimationArgs& args);
    void SetSkipEnable(bool enabled) { m_IsEnableSKip = enabled; }
    bool IsEnableSkip() const { return m_IsEnableSKip; }
    bool IsReady() const { return m_IsShow; }
    void OnPushSkip();

protected:
    void OnStart() override;

private:
    void EnsurePlayer();

    bool m_IsShow = false;
    bool m_IsEnableSKip = false;
    Action m_OnPushCallback;
    Ref<KuiAnimationPlayer> m_MyPlayer;

    REFLECT(UISkip, KuiSystemPanel, OnPushSkip)
};

/// A background behind loading.
class UILoading final : public KuiSystemPanel {
public:
    void ShowBg();
    void HideBg();

private:
    Ref<Engine::Widget> m_BgSprite;

    REFLECT(UILoading, KuiSystemPanel, m_BgSprite)
};

}  // namespace Korvex
