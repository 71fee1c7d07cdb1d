/*
 * Gathers the actors of the coming pitch, puts menus and pauses away, and then watches the ball to
 * decide when the pitch is over. OnEnter must fetch the pitcher before it takes his ball, and it
 * writes the replay snapshot last, from the score, runners and line-ups as they stand before the
 * pitch changes them. OnStay polls the pitcher, the ball and the camera, and the flag end keeps
 * Finish to one call per entry. Managers are tested for null, so a missing one drops only the
 * steps that need it.
 */
#include "src/match/flow/helpers/InGamePitchingAndBattingStateHelper.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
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
        m_Batter = characters->CurrentBatterController().As<BatterControllerSkelton>();
    }
    // The mit manager is told of the pitch only in the pitching phase; in the batting phase this
    // step is skipped.
    if (InGameManager::I() && InGameManager::IsPitchingPhase() && MitManager::I())
        MitManager::I()->OnStartPitchingPlay();
    if (InGameScoreManager::I()) InGameScoreManager::I()->ReserveBallCount();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
            change->SetEnable(false);
        }
        // The bench menu stays open only while it offers the chat phrases.
        if (const Ref<UIMiniBenchMenu> bench = ui->GetUIMiniBenchMenu(); bench && !bench->IsChatMode()) {
            ui->HideUI(InGameUI::UIType::MiniBench);
        }
    }
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        // The in-game pause is ended only if one is running, while the time pause is ended on
        // every entry.
        if (manager->IsGamePausing()) manager->EndInGamePause();
        manager->EndTimePause();
    }
    // With no pitcher there is no ball either, and OnStay then finishes on its first step instead
    // of waiting for a pitch that cannot come.
    m_PitchingBall = m_Pitcher ? Ref<BallBehaviour>(m_Pitcher->Ball()) : nullptr;
    end = false;
    ReplayDataSetting();
}

void InGamePitchingAndBattingStateHelper::ReplayDataSetting() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (!replay) return;
    // The clearing stands before the mode test, so it happens in replay mode too.
    replay->ClearSaveCurrentReplayData();
    // A replay records nothing.
    if (!replay->IsRecordMode()) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    // The play is replayed from where the match's random streams stand now.
    const Ref<InGameControlManager> control = InGameControlManager::I();
    ReplayDataSituation situation;
    // Without a control manager the seed and the stream counts are written as zeros; without a
    // game manager the phase is its default value.
    situation.SetSituation(
        book->CurrentInning(), book->IsCurrentTop(), book->IsInningFirst(), book->Strike(), book->Ball(), book->Out(),
        InGameManager::I() ? InGameManager::Phase() : InGamePhaseType{}, book->HomeScore(), book->AwayScore(),
        control ? control->RandomSeedOrigin() : 0,
        control ? control->randomCount() : std::array<uint32_t, InGameControlManager::kStreamCount>{});
    // The three lists are emptied first, so that players of the previous pitch do not stay among
    // those added below.
    replay->ClearDeffensePlayerList();
    replay->ClearOffensePlayerList();
    replay->ClearRunnerList();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
            // The role comes from the order entry and the id from the player data, so a fielder
            // lacking either is left out.
            if (!fielder || !fielder->MyData() || !fielder->MyOrder()) continue;
            replay->AddDeffensePlayerList(fielder->MyData()->Id(), fielder->MyOrder()->DefenseRole());
        }
        for (const Ref<BatterControllerSkelton>& batter : characters->CurrentBatterControllers()) {
            if (!batter || !batter->MyData() || !batter->MyOrder()) continue;
            replay->AddOffensePlayerList(batter->MyData()->Id(), batter->MyOrder()->DefenseRole());
        }
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            // Runners already out are skipped; the others are stored with the base they held when
            // the play began.
            if (!runner || !runner->IsAlive() || !runner->MyData()) continue;
            replay->AddRunnerList(runner->MyData()->Id(), runner->BeginningOccupation());
        }
    }
    replay->SaveCurrentSituationReplayData(situation);
}

void InGamePitchingAndBattingStateHelper::OnStay() {
    if (!end) {
        const bool pitching = m_Pitcher && m_Pitcher->IsPitching();
        const bool ballGone = !m_PitchingBall || !m_PitchingBall->IsValid();
        const Ref<InGameCameraController> camera = InGameCameraController::I();
        // An invalid ball is not enough while the pitcher is still in his motion, so both must be
        // over. A camera on the fly ball ends the pitch at once, whatever the other two say.
        if ((!pitching && ballGone) || (camera && camera->IsCurrentFly())) {
            Finish();
            end = true;
        }
    }
    DirectorStateHelper::OnStay();
}

void InGamePitchingAndBattingStateHelper::OnExit() {
    // The UI controls are switched on again however the pitch ended, before the base class leaves
    // the state.
    if (UIManager::I()) UIManager::I()->SetUIControlEnable(true);
    DirectorStateHelper::OnExit();
}

}  // namespace Korvex
