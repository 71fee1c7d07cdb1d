/*
 * Shows a waiting text with growing dots after a short delay. Show starts a routine that opens the
 * panel later, and Hide stops that routine before closing; each playing update advances an
 * unscaled timer and rebuilds the text from it.
 */
#include "src/match/hud/players/UIInGamePVPConnectStatus.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGamePVPConnectStatus)

namespace {

std::string Message(MessageId id) {
    return MessageOr(id, "");
}

}  // namespace

void UIInGamePVPConnectStatus::Initialize() {
    m_SurfixText = Message(MessageId::INGAME_MENU_PVPCONNECTING_SURFIX);
    m_BaseText = Message(MessageId::INGAME_MENU_PVPCONNECTING) + m_SurfixText;
}

void UIInGamePVPConnectStatus::Show() {
    m_AnimationTimer = 0;
    m_OneDiveTime = m_AnimationEndTime / static_cast<float>(m_AnimationDivCount);
    // A second Show restarts the wait; without the stop two routines would be pending.
    m_Showing.Stop();
    m_Showing = StartRoutine(ShowAfter(m_WaitShowTime));
}

Routine UIInGamePVPConnectStatus::ShowAfter(float seconds) {
    co_await Seconds(seconds);
    ExecShow();
}

void UIInGamePVPConnectStatus::ExecShow() {
    KuiPanel::Show();
}

void UIInGamePVPConnectStatus::Hide() {
    m_Showing.Stop();
    KuiPanel::Hide();
}

void UIInGamePVPConnectStatus::OnPlayingUpdate() {
    m_AnimationTimer += TimeManager::UnscaledDeltaTime();
    UpdateText();
}

void UIInGamePVPConnectStatus::UpdateText() {
    const int steps = m_OneDiveTime > 0 ? static_cast<int>(std::floor(m_AnimationTimer / m_OneDiveTime)) : 0;
    // At 0.7 seconds with steps of a third, floor(2.1) = 2 extra suffixes follow the base text,
    // which already holds one; at 1.1 seconds 3 % 3 = 0 starts the row again.
    const int extra = m_AnimationDivCount > 0 ? steps % m_AnimationDivCount : 0;
    std::string text = m_BaseText;
    for (int i = 0; i < extra; ++i) text += m_SurfixText;
    KuiTools::SetLabelText(m_LbDialogText, text);
}

}  // namespace Korvex
