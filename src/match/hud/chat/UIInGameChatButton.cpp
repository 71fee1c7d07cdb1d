/*
 * Controls when the chat button can be seen and pressed. UpdateShow decides from the game mode and
 * the opponent's status whether it belongs on screen, and Show acts on that stored decision.
 * Separately, an inner root is switched off after a message is sent and back on by the countdown
 * in OnUpdate.
 */
#include "src/match/hud/chat/UIInGameChatButton.h"

#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameChatButton)

void UIInGameChatButton::Initialize() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const GameParameterConfigData* interval =
        global ? global->GetGameParameterConfigData(ConfigInfo::ConfigParameter::ChatInterval) : nullptr;
    m_disableInterval = interval ? interval->param1 : 0;
    SetInternalActive(true);
    m_ctrlType = UserControlType::None;
}

void UIInGameChatButton::Show() {
    if (m_isShowMode) {
        KuiPanel::Show();
    } else {
        KuiPanel::Hide();
    }
    // Puts the inner root back to its stored state, so showing the panel again does not end a rest
    // early.
    ApplyInternalActive();
}

void UIInGameChatButton::UpdateShow(UserControlType ctrlType) {
    m_ctrlType = ctrlType;
    UpdateShow();
}

// Only ever hides: when the button becomes allowed, it appears at the next Show call. Outside Pvp
// the status is taken as Cpu and the opponent is not looked up.
void UIInGameChatButton::UpdateShow() {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    const bool isPvp = settings && settings->MainGameMode == MainGameMode::Pvp;
    using Status = InGameUtility::OpponentStepInStatus;
    const Status status = isPvp ? InGameUtility::GetOpponentStepInStatus(m_ctrlType) : Status::Cpu;
    m_isShowMode = isPvp && (status == Status::Player || status == Status::Manager);
    if (IsShow() && !m_isShowMode) KuiPanel::Hide();
}

void UIInGameChatButton::SetInternalActive(bool isActive) {
    m_isShowInternal = isActive;
    KuiTools::SetActive(m_internalRoot, isActive);
}

void UIInGameChatButton::ApplyInternalActive() {
    KuiTools::SetActive(m_internalRoot, m_isShowInternal);
}

void UIInGameChatButton::DisableButtonInterval(float interval) {
    m_disableTimer = interval;
    SetInternalActive(false);
}

void UIInGameChatButton::OnPushButton() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIMiniBenchMenu> bench = ui ? ui->GetUIMiniBenchMenu() : nullptr;
    if (!bench || !bench->IsChatOpen()) return;  // the menu is busy with another task
    bench->Show();
    // The rest starts from this callback, when a message is sent, so opening the list and leaving
    // it without sending costs no wait.
    bench->OnChat = Bind(this, &UIInGameChatButton::OnChatSent);
    bench->SetupChatIconMode();
    if (UIManager::IsValid()) UIManager::I()->TakeTouchControl();
}

void UIInGameChatButton::OnChatSent(int) {
    DisableButtonInterval(m_disableInterval);
}

void UIInGameChatButton::OnUpdate() {
    if (m_disableTimer <= 0) return;
    m_disableTimer -= TimeManager::UnscaledDeltaTime();
    // The first update that brings the timer to 0 or below turns the button on; later updates
    // leave at the check above.
    if (m_disableTimer <= 0) SetInternalActive(true);
}

}  // namespace Korvex
