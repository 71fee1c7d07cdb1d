#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

/// "Connecting" while a real-time match waits for the other client, with a row of dots that grows and starts again
/// every second. It becomes visible only when the wait lasts longer than a moment, so that a short wait shows nothing.
class UIInGamePVPConnectStatus final : public KuiPanel {
public:
    /// Starts the timer and shows the panel after the waiting time, unless it is hidden before.
    void Show() override;
    /// Also drops a pending show.
    void Hide() override;

    const std::string& BaseText() const { return m_BaseText; }
    const std::string& SurfixText() const { return m_SurfixText; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

private:
    Routine ShowAfter(float seconds);
    void ExecShow();
    void UpdateText();

    float m_WaitShowTime = 0.7F;
    float m_AnimationEndTime = 1.0F;
    int m_AnimationDivCount = 3;
    float m_OneDiveTime = 1.0F / 3;
    float m_AnimationTimer = 0;
    Ref<Engine::Label> m_LbDialogText;
    std::string m_BaseText;
    std::string m_SurfixText;
    RoutineHandle m_Showing;

    REFLECT(UIInGamePVPConnectStatus, KuiPanel, m_WaitShowTime, m_AnimationEndTime, m_AnimationDivCount, m_LbDialogText)
};

}  // namespace Korvex
