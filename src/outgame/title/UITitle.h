#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

/// The title panel: a splash, the two halves of the title art sliding in, then the start button and the version. A
/// device that has never registered also sees the data-transfer button.
class UITitle final : public KuiPanel {
public:
    NESTED_ENUM(Result, int, Start, Shutdown)

    static constexpr float kSplashSeconds = 3.5F;
    static constexpr float kSlideSeconds = 0.4F;
    static constexpr float kPauseSeconds = 0.2F;
    static constexpr float kArtOffset = 800;

    void Open(Callback<void(Result)> onResult);
    void SetupVersionLabel();

    void OnPushStart();
    void OnPushAccountAuth();
    void OnPushCacheClear();
    void OnPushShutdown();

protected:
    void Initialize() override;

private:
    Routine TitleRoutine();

    Ref<Engine::Label> m_debugVersionLabel;
    Ref<Engine::Button> m_authAccountButton;
    Ref<Engine::Button> m_startButton;
    Ref<SceneObject> m_leftRoot;
    Ref<SceneObject> m_rightRoot;
    Ref<SceneObject> m_effectRoot;
    Ref<Engine::Label> m_versionLabel;
    Callback<void(Result)> m_onResult;

    REFLECT(UITitle, KuiPanel, m_debugVersionLabel, m_authAccountButton, m_startButton, m_leftRoot, m_rightRoot,
            m_effectRoot, m_versionLabel, OnPushStart, OnPushAccountAuth, OnPushCacheClear, OnPushShutdown)
};

/// The tutorial-skip control that the title carries: its button stays hidden, for the title offers no way to skip.
class UITitleTutorialSkip final : public Component {
public:
    void OnPushTutorialSkip() {}

protected:
    void OnStarted() override;

private:
    Ref<Engine::Panel> m_panel;
    Ref<SceneObject> m_mask;
    Ref<Engine::Button> m_skipButton;

    REFLECT(UITitleTutorialSkip, Component, m_panel, m_mask, m_skipButton, OnPushTutorialSkip)
};

}  // namespace Korvex
