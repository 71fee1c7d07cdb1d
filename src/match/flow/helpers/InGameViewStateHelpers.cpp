/*
 * Prepares the match for an at-bat and for each pitch. The init steps switch on the touch pad and
 * pass true to the batting or pitching view set-up of camera and characters, while the view steps
 * pass false and also lay out the panels. Both views run InGameViewStateHelperBase::OnEnter, but
 * the batting view sets its camera, characters and panels before it and the pitching view after
 * it. The state itself lives in shared managers, and where one is tested for null, its absence
 * skips the work that depends on it.
 */
#include "src/match/flow/helpers/InGameViewStateHelpers.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/UIInGameConfigButton.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/skills/SkillHelper.h"
#include "src/match/teams/skills/SoulHelper.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

/// Before a pitch is seen, the replays keep where the match's random streams stand.
void KeepReplayRandomState() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    const Ref<InGameControlManager> control = InGameControlManager::I();
    // Outside record mode the stored random data stays untouched.
    if (!replay || !control || !replay->IsRecordMode()) return;
    // The old data goes before the new is saved; the other way round would discard what was just
    // taken.
    replay->ClearRandomReplayData();
    ReplayDataRandom random;
    random.Set(control->RandomSeedOrigin(), control->randomCount());
    replay->SaveCurrentRandomReplayData(random);
}

// A digest and a real-time match against a matched player record how each at-bat was stepped into.
bool RecordsStepInResult() {
    // The settings are dereferenced without a test, so both callers check InGameManager::I()
    // before they call this.
    const InGameSettings& settings = *InGameManager::GameSettings();
    return settings.InGameMode == InGameMode::Digest || settings.PVPMode == PvpMode::Pvp;
}

}  // namespace

void InGameBattingInitStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    if (UIManager::I()) UIManager::I()->SetTouchpadEnable(true);
    // Without the match manager the camera and the characters are left alone too, not just the
    // settings. The pitching set-up differs: there each step makes its own test, so the camera is
    // still placed.
    if (!InGameManager::I()) return;
    InGameManager::GameSettings()->ResetBattingSettings(false);
    if (RecordsStepInResult()) {
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->StartRecordingStepInResult();
    }
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetupBattingView(true);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->SetupBattingView(true);
}

void InGamePitchingInitStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    SetupUI();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetupPitchingView(true);
    SetupCharacters();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->SetupPitchingView(true);
    SetupSettings();
    // The manager test has to stay on the left, since RecordsStepInResult reads the settings
    // through it.
    if (InGameManager::I() && RecordsStepInResult()) {
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->StartRecordingStepInResult();
    }
}

void InGamePitchingInitStateHelper::SetupUI() {
    if (UIManager::I()) UIManager::I()->SetTouchpadEnable(true);
}

void InGamePitchingInitStateHelper::SetupCharacters() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) {
        catcher->Show();
        // The catcher is shown even when he has no avatar; only the idle pose is left out.
        if (const Ref<GameCharacterAvatar> avatar = catcher->MyAvatar()) {
            avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::CatcherIdle);
        }
    }
    if (const Ref<GameCharacterController> plate = characters->UmpireController()) plate->Show();
}

void InGamePitchingInitStateHelper::SetupSettings() {
    if (!InGameManager::I()) return;
    InGameSettings& settings = *InGameManager::GameSettings();
    settings.ResetBattingSettings(false);
    // A chosen steal is dropped only in the three pitching phases that IsPitchingPhase accepts; in
    // other phases the steal mode stays as it was.
    if (InGameManager::IsPitchingPhase()) settings.ResetStealMode();
}

void InGameViewStateHelperBase::OnEnter() {
    DirectorStateHelper::OnEnter();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Pitcher and batter may each be null from here on. Steps that compare or combine the two test
    // both, the others only the one they use.
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    // The weaker soul of the pair plays below his card for this pitch; the pitcher tires by his stamina.
    if (batter && pitcher && batter->MyData() && pitcher->MyData()) {
        SoulHelper::I()->InitInGamePlayerInfoWithSoul(*batter->MyData(), *pitcher->MyData());
    }
    if (pitcher) pitcher->RunStaminaEffect();
    if (batter) {
        // The character manager needs no test of its own here: a batter can only have been found
        // through it.
        characters->EndEventAllAnimator(batter);
        batter->ResetBatting();
    }
    if (characters) characters->SetupBattingAndPitchingSceneEnter();
    using enum InGameUI::UIType;
    for (const InGameUI::UIType type : {HitResult, BattingTimingGauge, Production, Defense})
        MatchScreens::SetShown(type, false);
    // During a replay the common information and the scouter are hidden, while the instruction
    // text and the change button are shown in either case.
    const bool replaying = InGameReplayManager::IsReplayMode();
    MatchScreens::SetShown(CommonInformation, !replaying);
    MatchScreens::SetShown(Scouter, !replaying);
    MatchScreens::SetShown(InstructionDescription, true);
    MatchScreens::SetShown(ButtonChange, true);
    // The configuration button stays hidden while the substitution menu is open.
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    // With no order manager the inner test is false, so the button is shown.
    MatchScreens::SetShown(ButtonConfig, !(orders && orders->IsOpenedMenuOrderChange()));
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameConfigButton> config = ui->ConfigButton()) config->ChangeLayout(false);
    }
    // Time can be called again until the next pitch begins.
    MatchPeer::SetIsUnableTime(false);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
            change->SetEnable(true);
        }
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // After a foul the runners are put back before the diamond is updated, so that the update
    // comes when they are already on their old bases.
    if (umpire && umpire->JudgeFoul && characters) characters->RevertRunner();
    if (InGameScoreManager::I()) InGameScoreManager::I()->AutoUpdateDiamond();
    ForceAnimationUpdate3Players();
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetupStrikezone();
        mit->OnResetMitUI();
    }
    if (pitcher && batter) SkillHelper::Run(*pitcher, *batter);
    // Comes last, so that the steps above still run while the first-set-up mark that
    // InGameManager::Load leaves on a resumed match is on.
    if (InGameManager::I()) InGameManager::I()->FinishSetup();
}

void InGameBattingViewStateHelper::OnEnter() {
    // The random state is kept before the shared set-up here, but after it in the pitching view. A
    // random draw added to the shared set-up would therefore change the count saved for pitching
    // and not the one saved for batting.
    KeepReplayRandomState();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetupBattingView(false);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->SetupBattingView(false);
    SetupUI();
    InGameViewStateHelperBase::OnEnter();
    // The shared set-up resets the mitt's display, so the area is made visible only after it.
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetVisibleMittArea(true);
}

void InGameBattingViewStateHelper::SetupUI() {
    using enum InGameUI::UIType;
    const Ref<InGameManager> manager = InGameManager::I();
    // The batting controls need all three: a manager, a user who controls the batting, and no
    // replay. Otherwise they are hidden, which also clears what an earlier at-bat had shown.
    if (manager && manager->IsUserControlBatting() && !InGameReplayManager::IsReplayMode()) {
        for (const InGameUI::UIType type : {Batting, ButtonBunt, ButtonFullSwing, ButtonSteal})
            MatchScreens::SetShown(type, true);
    } else {
        // PitchViewer is in this list only. When the user bats live, its display is left as it
        // stands.
        for (const InGameUI::UIType type : {Batting, PitchViewer, ButtonBunt, ButtonFullSwing, ButtonSteal}) {
            MatchScreens::SetShown(type, false);
        }
    }
    MatchScreens::SetShown(Pitching, false);
}

void InGameBattingViewStateHelper::OnExit() {
    DirectorStateHelper::OnExit();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->EndBattingView();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->EndBattingView();
}

void InGamePitchingViewStateHelper::OnEnter() {
    InGameViewStateHelperBase::OnEnter();
    KeepReplayRandomState();
    // The camera and characters are set after the shared set-up, so these calls have the last word
    // on the view.
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->SetupPitchingView(false);
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I())
        characters->SetupPitchingView(false);
    SetupUI();
}

void InGamePitchingViewStateHelper::SetupUI() {
    using enum InGameUI::UIType;
    // The touch pad's display comes with the input folder.
    MatchScreens::SetShown(Batting, false);
    const bool replaying = InGameReplayManager::IsReplayMode();
    // This is a first setting that the test at the end may take back. If the user controls only
    // one side and no replay runs, the panel is shown here, BeginPitching is called, and the panel
    // is then hidden again.
    MatchScreens::SetShown(Pitching, !replaying);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // Called whether or not the panel stays visible, so the pitching input starts afresh in
        // replays as well.
        if (const Ref<UINormalPitching> pitching = ui->UIPitching().As<UINormalPitching>()) pitching->BeginPitching();
    }
    const Ref<InGameManager> manager = InGameManager::I();
    // A missing manager counts as no control, so the panel remains only for a user with control
    // type Both outside a replay.
    if (!(manager && manager->UserControlType() == Korvex::UserControlType::Both) || replaying) {
        MatchScreens::SetShown(Pitching, false);
    }
}

void InGamePitchingViewStateHelper::OnExit() {
    DirectorStateHelper::OnExit();
    // Matches the SetupPitchingView calls made on entry, as the batting view's exit does for its
    // own.
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->EndPitchingView();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->EndPitchingView();
}

}  // namespace Korvex
