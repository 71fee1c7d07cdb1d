#include "src/match/flow/helpers/InGamePauseStateHelper.h"

#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/InGameCharacterManager.h"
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
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& body :
             {characters->CurrentBatterController(), characters->CurrentPitcherController()}) {
            if (body) body->ChangeControlState(GameCharacterController::ControlState::None);
        }
    }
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

std::string InGamePauseStateHelper::MovieName(const OrderChangeInfo& info, bool isCatcher) {
    switch (info.type) {
        case OrderChangeType::PinchHitter: return "BatterChange";
        case OrderChangeType::PinchRunner:
            return info.baseType == BaseType::Third ? "RunnerChangeThird" : "RunnerChange";
        case OrderChangeType::Pitcher: return "PitcherChange";
        case OrderChangeType::Defense: return isCatcher ? "DefenseChangeCatcher" : "DefenseChange";
    }
    return {};
}

bool InGamePauseStateHelper::IsLeftSideBatter(Baseball::Hand batter, Baseball::Hand pitcher) {
    return batter == Baseball::Hand::LEFT || (batter == Baseball::Hand::BOTH && pitcher == Baseball::Hand::RIGHT);
}

// The character manager's event states: BatterChange_R 20, _L 21, BatterChange2_R 22, 2_L 23, and the pitcher's
// 24 to 27 in the same order.
int InGamePauseStateHelper::BatterChangeEventState(bool isLeftSide, int draw) {
    return 20 + (isLeftSide ? 1 : 0) + (draw == 0 ? 0 : 2);
}

int InGamePauseStateHelper::PitcherChangeEventState(bool throwsLeft, int draw) {
    return 24 + (throwsLeft ? 1 : 0) + (draw == 0 ? 0 : 2);
}

void InGamePauseStateHelper::SetupCamera(const OrderChangeInfo& info) {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera) camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0F);
    // The commentary, the players' event animations and placing the changed player come with the sound and
    // character folders; so does telling a changed catcher from another fielder.
    Engine::Unimplemented();
    const std::string name = MovieName(info, false);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            if (coach) coach->Hidden();
        }
    }
    if (camera) camera->PlayCameraAnimation(name, -1.0F, Bind(this, [this] { OnFinish(); }));
}

void InGamePauseStateHelper::SetMove(Ref<GameCharacterController> ctrl) {
    static_cast<void>(ctrl);
    Engine::Unimplemented();  // the walk to the plate comes with the path planner
}

void InGamePauseStateHelper::OpenWaitSideDialog() {
    Engine::Unimplemented();  // the bench menu's waiting view comes with the HUD folder
}

void InGamePauseStateHelper::OnFinish() {
    // The skip button and the end of the movie share this; only the first ends the pause.
    if (m_State != State::PlayerChangeMovie) return;
    m_State = State::Pause;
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
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            if (coach) coach->Show();
        }
    }
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
