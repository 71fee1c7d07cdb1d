#include "src/match/flow/helpers/InGamePauseStateHelper.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/pvp/InGameNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

void HidePanel(InGameUI::UIType type) {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(type);
}

}  // namespace

void InGamePauseStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    OnEnterPause();
}

void InGamePauseStateHelper::OnEnterPause() {
    // The batter and the pitcher freeze with their controllers.
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, PitchViewer, ButtonChange}) HidePanel(type);
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager) manager->BeginInGamePause();
    if (UIManager::I()) UIManager::I()->TakeTouchControl();
    m_UIBenchMenu = InGameUI::I() ? InGameUI::I()->GetUIMiniBenchMenu() : nullptr;
    if (manager && !manager->RequestTimeMenuUIControl()) OpenWaitSideDialog();
    m_State = State::Pause;
}

void InGamePauseStateHelper::OnStay() {
    if (m_State == State::Pause) OnStayPause();
}

void InGamePauseStateHelper::OnStayPause() {
    // A pending substitution is held by the order manager, which comes with the team folder.
    const Ref<InGameManager> manager = InGameManager::I();
    const bool timeOut = manager && manager->IsTimePauseRequest();
    const bool localUser = manager && manager->RequestTimeMenuUIControl();
    if (timeOut && (localUser || !InGameNet::IsStandAlone())) {
        // The order manager's substitution menu: the local user keeps it open, another side's time-out closes it.
        const bool isMenuOpen = false;
        if (isMenuOpen || !localUser) return;
    }
    Finish(m_RequestNext);
}

void InGamePauseStateHelper::OnEnterPlayerChange() {
    Engine::Unimplemented();  // the substitution comes with the order manager
    m_State = State::PlayerChangeMovie;
}

void InGamePauseStateHelper::ExecuteChangePlayer(const OrderChangeInfo& info) {
    static_cast<void>(info);
    Engine::Unimplemented();  // the score book's record and the order manager's change
}

void InGamePauseStateHelper::HideUI() {
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {Batting, Pitching, CommonInformation, Scouter, ButtonChange, ButtonBunt,
                                        ButtonFullSwing, ButtonSteal, MiniBench}) {
        HidePanel(type);
    }
}

void InGamePauseStateHelper::SetupCamera(const OrderChangeInfo& info) {
    static_cast<void>(info);
    Engine::Unimplemented();  // the substitution movie comes with the camera and character folders
}

void InGamePauseStateHelper::SetMove(Ref<GameCharacterController> ctrl) {
    static_cast<void>(ctrl);
    Engine::Unimplemented();  // the walk to the plate comes with the path planner
}

void InGamePauseStateHelper::OpenWaitSideDialog() {
    Engine::Unimplemented();  // the bench menu's waiting view comes with the HUD folder
}

void InGamePauseStateHelper::OnFinish() {
    Engine::Unimplemented();  // the call-time reservation and the introduction end with the network and HUD folders
    Finish(m_RequestNext);
}

void InGamePauseStateHelper::OnExitPause() {
    HidePanel(InGameUI::UIType::TimePause);
    HidePanel(InGameUI::UIType::MiniBench);
    if (InGameManager::I()) InGameManager::I()->EndInGamePause();
}

void InGamePauseStateHelper::OnExitPlayerChange() {
    if (UIManager::I()) UIManager::I()->HideSkipButton();
}

void InGamePauseStateHelper::OnExit() {
    OnExitPause();
    OnExitPlayerChange();
    if (InGameManager::I()) InGameManager::I()->EndTimePause();
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
