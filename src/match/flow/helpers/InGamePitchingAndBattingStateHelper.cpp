#include "src/match/flow/helpers/InGamePitchingAndBattingStateHelper.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

bool InGamePitchingAndBattingStateHelper::IsCheeringChanceThemeEnabled() const {
    return InGameManager::I() && InGameManager::IsBattingPhase();
}

void InGamePitchingAndBattingStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    // The four at the plate, the mitt manager's start of the pitch, the change button and the mini bench come with
    // the character, mitt and HUD folders.
    if (InGameScoreManager::I()) InGameScoreManager::I()->ReserveBallCount();
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        if (manager->IsGamePausing()) manager->EndInGamePause();
        manager->EndTimePause();
    }
    // The pitcher's ball comes with the pitcher's controller.
    m_PitchingBall = nullptr;
    end = false;
    ReplayDataSetting();
}

void InGamePitchingAndBattingStateHelper::ReplayDataSetting() {
    // Clearing and filling the replay's situation and player lists comes with the replay records.
    Engine::Unimplemented();
}

void InGamePitchingAndBattingStateHelper::OnStay() {
    // The pitch is over once the pitcher has stopped pitching and his ball is gone, or the camera follows a fly.
    if (!end) {
        Engine::Unimplemented();  // the pitcher's delivery and the fly camera come with their folders
    }
    DirectorStateHelper::OnStay();
}

void InGamePitchingAndBattingStateHelper::OnExit() {
    if (UIManager::I()) UIManager::I()->SetUIControlEnable(true);
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
