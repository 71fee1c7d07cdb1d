#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
}

namespace Korvex {

class UIInGameResultDetail;
class UIScoreboard;

/// The screen at the end of a match: Exit, Replay, Detail and, in a real-time match, Report. Exit and Replay each run
/// their callback once; Detail swaps this screen for the box score and comes back to it.
class UIInGameResult final : public KuiPanel {
public:
    /// The Report button shows only after the tutorial, in a real-time match, until a report was sent.
    void Show() override;
    using KuiPanel::Hide;
    /// Keeps the callbacks, shows the screen and plays its "In"; the Replay button shows when `isReplay`.
    void PlayGameResult(Action onClose, Action onReplay, bool isReplay);

    void OnPushDetal();
    void OnPushReplay();
    void OnPushExit();
    void OnPushReport();

protected:
    void Initialize() override;
    void OnStart() override;

private:
    void OnBackFromDetail();

    Ref<SceneObject> m_reportButton;
    Ref<Engine::Button> m_replayButton;
    Action m_OnCloseCallback;
    Action m_OnReplayCallback;
    Ref<UIInGameResultDetail> m_UIDetail;
    Ref<UIScoreboard> m_UIScoreboard;

    REFLECT(UIInGameResult, KuiPanel, m_reportButton, m_replayButton, OnPushDetal, OnPushReplay, OnPushExit,
            OnPushReport)
};

}  // namespace Korvex
