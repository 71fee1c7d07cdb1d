#include "src/match/flow/helpers/InGamePitchingAndBattingStateHelper.h"

#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

bool InGamePitchingAndBattingStateHelper::IsCheeringChanceThemeEnabled() const {
    return InGameManager::I() && InGameManager::IsBattingPhase();
}

void InGamePitchingAndBattingStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        m_Pitcher = characters->CurrentPitcherController().As<PitcherControllerSkelton>();
        m_Catcher = characters->CurrentCatcherController().As<CatcherControllerSkelton>();
        m_Umpire = characters->UmpireController().As<UmpireControllerSkelton>();
        // The batter comes with the batter's controller.
    }
    // The mitt manager's start of a user's pitch, the change button and the mini bench come with the mitt and HUD
    // folders.
    if (InGameScoreManager::I()) InGameScoreManager::I()->ReserveBallCount();
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        if (manager->IsGamePausing()) manager->EndInGamePause();
        manager->EndTimePause();
    }
    m_PitchingBall = m_Pitcher ? Ref<BallBehaviour>(m_Pitcher->Ball()) : nullptr;
    end = false;
    ReplayDataSetting();
}

void InGamePitchingAndBattingStateHelper::ReplayDataSetting() {
    // Clearing and filling the replay's situation and player lists comes with the replay records.
    Engine::Unimplemented();
}

void InGamePitchingAndBattingStateHelper::OnStay() {
    if (!end) {
        const bool pitching = m_Pitcher && m_Pitcher->IsPitching();
        const bool ballGone = !m_PitchingBall || !m_PitchingBall->IsValid();
        const Ref<InGameCameraController> camera = InGameCameraController::I();
        if ((!pitching && ballGone) || (camera && camera->IsCurrentFly())) {
            Finish();
            end = true;
        }
    }
    DirectorStateHelper::OnStay();
}

void InGamePitchingAndBattingStateHelper::OnExit() {
    if (UIManager::I()) UIManager::I()->SetUIControlEnable(true);
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
