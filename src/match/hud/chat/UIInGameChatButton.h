#pragma once

#include "src/match/flow/manager/InGameManager.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The button of a real-time match that opens the bench menu's list of chat messages. It is there only while the
/// opponent plays in person or through his manager mode, and rests for a while after each message sent, counted in
/// unscaled time so that a paused match does not stretch the wait.
class UIInGameChatButton final : public KuiPanel {
public:
    /// Shows or hides itself by whether the button belongs on screen, and re-applies the pressable part.
    void Show() override;
    void UpdateShow();
    void UpdateShow(UserControlType ctrlType);
    void SetInternalActive(bool isActive);
    void ApplyInternalActive();
    /// Hides the pressable part for `interval` seconds.
    void DisableButtonInterval(float interval);
    /// Opens the bench menu's chat list when the menu is free.
    void OnPushButton();

    bool IsShowMode() const { return m_isShowMode; }
    bool IsInternalShown() const { return m_isShowInternal; }
    float DisableTimer() const { return m_disableTimer; }
    float DisableInterval() const { return m_disableInterval; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void OnChatSent(int messageIndex);

    Ref<SceneObject> m_internalRoot;
    UserControlType m_ctrlType = UserControlType::None;
    bool m_isShowMode = false;
    bool m_isShowInternal = true;
    float m_disableTimer = 0;
    float m_disableInterval = 0;

    REFLECT(UIInGameChatButton, KuiPanel, m_internalRoot, OnPushButton)
};

}  // namespace Korvex
