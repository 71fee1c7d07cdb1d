/*
 * Readies the match before a pitch and decides who drives the batter and the pitcher. Both idle
 * helpers run the shared base entry first, which lets the computer pitcher pitch and resets
 * characters, umpires, events and crowd music. Their own entry then assigns control states and
 * shows or hides the bodies their side needs, and the shared exit withdraws the pitching
 * permission. The next-pitch helper stands apart: it applies a pending settings change, clears
 * effects and ends with a checkpoint. Managers are tested before use, so a missing one skips its
 * own step and the rest still runs.
 */
#include "src/match/flow/helpers/InGameIdleStateHelpers.h"

#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/input/ZereController.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

constexpr float kAudienceSurpriseFade = 2.5F;

}  // namespace

// Every call writes the state of each body again, so the last call decides. ReplayDataSetting
// relies on this to replace what SetupPlayersControl has just assigned. Without a character
// manager nothing changes.
void InGameIdleStateHelperBase::SetControls(GameCharacterController::ControlState batter,
                                            GameCharacterController::ControlState pitcher) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    if (const Ref<GameCharacterController> body = characters->CurrentBatterController()) {
        body->ChangeControlState(batter);
    }
    if (const Ref<GameCharacterController> body = characters->CurrentPitcherController()) {
        body->ChangeControlState(pitcher);
    }
    // The fielders other than the pitcher, and the runners, are the computer's.
    for (const Ref<DefenseControllerSkelton>& def : characters->CurrentDefenseControllers()) {
        // The role test keeps the state given to the pitcher above. Without it a pitcher found in
        // this list would fall back to AI, even when the user or a peer drives him.
        if (def && def->MyRole() != RoleType::Pitcher)
            def->ChangeControlState(GameCharacterController::ControlState::AI);
    }
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        if (runner) runner->ChangeControlState(GameCharacterController::ControlState::AI);
    }
}

// Resets come first, then visibility, then the computer's trees and the music, so that later steps
// work on characters already reset. The batter and pitcher are looked up once and may be null,
// hence the repeated tests.
void InGameIdleStateHelperBase::OnEnter() {
    DirectorStateHelper::OnEnter();
    // Paired with OnExit, which clears the flag again. The permission is given before the resets
    // below, while the trees that would use it are handed out only near the end.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->CanPitch = true;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    if (characters) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        // The shift goes back to normal for each pitch, whatever was chosen for the last one.
        // Without a score manager it is set for 0 outs and with no diamond data.
        characters->ChangeShift(ShiftType::Normal, score ? score->Out() : 0,
                                score ? std::optional<DiamondCountData>(score->DiamondCount()) : std::nullopt);
    }
    InGameControlManager::SetAnimatorUpdateMode(false);
    if (pitcher) pitcher->PitcherEventBallRevert();
    if (characters) characters->EndEventAllAnimator(batter);
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        // The count is cleared before it is started, so each entry begins a fresh count and frames
        // of the previous pitch are not carried over.
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    if (pitcher) pitcher->ResetPitching();
    if (characters) {
        characters->ResetDefenseOnePlay();
        characters->ResetRunnerOnePlay();
        characters->ResetCoacherOnePlay();
    }
    if (batter) batter->ResetBatting();
    if (characters) characters->SetupBattingAndPitchingSceneEnter();
    if (InGameUmpire::I()) InGameUmpire::I()->ResetOnePlay();
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->Reset();
    if (InGameEventManager::I()) InGameEventManager::I()->Clear();
    if (characters) {
        for (const Ref<DefenseControllerSkelton>& def : characters->CurrentDefenseControllers()) {
            if (def) def->Visible();
        }
        if (const Ref<UmpireControllerSkelton> plate = characters->UmpireController().As<UmpireControllerSkelton>()) {
            plate->ResetUmpire();
        }
        for (const Ref<GameCharacterController>& coach :
             {characters->FirstCoacherController(), characters->ThirdCoacherController()}) {
            if (const Ref<CoacherControllerSkelton> coacher = coach.As<CoacherControllerSkelton>()) {
                coacher->ResetCoacher();
            }
        }
        if (batter) batter->Show();
        for (const Ref<GameCharacterController>& base : characters->BaseUmpireControllers()) {
            if (const Ref<BaseUmpireControllerSkelton> umpire = base.As<BaseUmpireControllerSkelton>()) {
                umpire->ResetUmpire();
            }
        }
    }
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->RefreshBaseZone();
    // The computer players' trees are handed out once the screen has faded in.
    const auto setupAI = [] {
        // The lambda captures nothing and looks the AI master up when it runs, because a fade-in
        // may call it after this method has returned.
        if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->SetupBasicAI();
    };
    // Exactly one branch runs, so the trees are requested once per entry: after the fade when the
    // screen is dark, at once when it is visible or there is no UI manager.
    if (const Ref<UIManager> ui = UIManager::I(); ui && ui->IsFadeOut()) {
        ui->FadeIn(Action(setupAI));
    } else {
        setupAI();
    }
    // The crowd's music: the chance theme with runners in scoring reach, else the cheer; music already playing goes on.
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I();
        stadium && stadium->currentPlayingCheerType() == CheerMusicType::None) {
        // A crowd reaction still sounding on the cheer channel is faded out before either music
        // starts, so the two do not overlap at full strength.
        if (stadium->IsActive(AudienceChannelType::Cheer)) stadium->StopAudienceSurprise(kAudienceSurpriseFade);
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        if (umpire && umpire->IsChance()) {
            stadium->PlayChance();
        } else {
            stadium->PlayCheerMusic();
        }
    }
    // This follows ResetBatting, so the stance is taken up by a batter who has already been reset.
    // The manager is tested first because the settings are dereferenced.
    if (batter && InGameManager::I() && InGameManager::GameSettings()->BuntMode) batter->BeginBunt();
}

// Neither idle helper overrides this, so it closes the pitching permission for batting and
// pitching phases alike.
void InGameIdleStateHelperBase::OnExit() {
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->CanPitch = false;
}

// The base entry must come first, since it resets the bodies whose control and visibility are set
// here. The catcher and plate umpire stay hidden until something shows them again, as the pitching
// entry does.
void InGameBattingIdleStateHelper::OnEnter() {
    InGameIdleStateHelperBase::OnEnter();
    SetupPlayersControl();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) catcher->Hidden();
        if (const Ref<UmpireControllerSkelton> plate = characters->UmpireController().As<UmpireControllerSkelton>()) {
            plate->Hidden();
            plate->ResetPosition();
        }
    }
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->LayoutBaseUmpires();
    if (const Ref<MitManager> mit = MitManager::I()) mit->ResetStrikeZoneFluctuation();
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    // The viewer is for a user who bats himself. It stays closed when the computer bats for him
    // and during a replay, where nobody is to answer the pitch.
    if (manager && manager->IsUserControlBatting() && !(replay && replay->IsReplayMode()) && InGameUI::I()) {
        InGameUI::I()->ShowUI(InGameUI::UIType::PitchViewer);
    }
}

// Examples as batter, pitcher: a user alone gives User, AI; a user against a peer gives User,
// Replay; manager play alone gives AI, AI; a referee in an online match gives Replay, Replay.
void InGameBattingIdleStateHelper::SetupPlayersControl() {
    using Control = GameCharacterController::ControlState;
    const Ref<InGameManager> manager = InGameManager::I();
    const bool userBats = manager && manager->IsUserControlBatting();
    if (userBats && InGameControlManager::IsValid()) InGameControlManager::I()->SetupForBatting();
    // A referee plays its own side from the packets too.
    const Control own = MatchNet::IsReferee() ? Control::Replay : userBats ? Control::User : Control::AI;
    SetControls(own, MatchNet::IsStandAlone() ? Control::AI : Control::Replay);
    // Has to stay last: in a replay it overwrites the states assigned just above.
    ReplayDataSetting();
}

void InGameBattingIdleStateHelper::ReplayDataSetting() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay && replay->IsReplayMode()) {
        SetControls(GameCharacterController::ControlState::AI, GameCharacterController::ControlState::AI);
    }
}

// The mirror of the batting entry has to show what that one hides, since visibility carries over
// from one phase to the next. The touch display goes away here and the runners are made invisible
// at the end.
void InGamePitchingIdleStateHelper::OnEnter() {
    InGameIdleStateHelperBase::OnEnter();
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        if (const Ref<ZereController> touchpad = manager->Touchpad()) touchpad->SetDisplay(false);
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) {
            batter->ResetAvatarOption();
        }
        if (const Ref<UmpireControllerSkelton> plate = characters->UmpireController().As<UmpireControllerSkelton>()) {
            plate->Show();
            plate->ResetPosition();
        }
        if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) {
            catcher->Show();
            if (const Ref<GameCharacterAvatar> avatar = catcher->MyAvatar()) {
                // The idle animation is started after the catcher is shown, and only if he has an
                // avatar.
                avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::CatcherIdle);
            }
        }
    }
    SetupPlayersControl();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // Only the visibility changes. The runners keep the AI state that SetControls gave them.
        characters->SetVisibleAllRunner(false);
    }
}

// The arguments are swapped against the batting version: the user's side is now the second one. A
// user alone gives AI, User; a user against a peer gives Replay, User.
void InGamePitchingIdleStateHelper::SetupPlayersControl() {
    using Control = GameCharacterController::ControlState;
    const Ref<InGameManager> manager = InGameManager::I();
    const bool userPitches = manager && manager->IsUserControlPitching();
    if (userPitches && InGameControlManager::IsValid()) InGameControlManager::I()->SetupForPitching();
    const Control own = MatchNet::IsReferee() ? Control::Replay : userPitches ? Control::User : Control::AI;
    SetControls(MatchNet::IsStandAlone() ? Control::AI : Control::Replay, own);
    ReplayDataSetting();
}

void InGamePitchingIdleStateHelper::ReplayDataSetting() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay && replay->IsReplayMode()) {
        SetControls(GameCharacterController::ControlState::AI, GameCharacterController::ControlState::AI);
    }
}

// The step-in change is applied before anything else, so the character and UI steps that follow
// already see the new settings. It is looked for only when a PvP mode is set.
void InGameNextPitchStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    if (InGameManager::I() && InGameManager::GameSettings()->PVPMode != PvpMode::None) {
        const Ref<InGameUI> ui = InGameUI::I();
        const Ref<UIInGameStepInButton> stepIn = ui ? ui->stepInButton().As<UIInGameStepInButton>() : nullptr;
        if (stepIn && stepIn->IsRequested()) {
            stepIn->ApplySetting();
            // The bunt stance is kept when the switch is made while pitching.
            InGameManager::GameSettings()->ResetBattingSettings(InGameManager::IsPitchingPhase());
            // In a batting phase the reset above is called with false, so the bunt is dropped. The
            // batter's stance and the peer are brought in line with it here, and the peer is told
            // even if no batter is found.
            if (InGameManager::IsBattingPhase()) {
                const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
                if (const Ref<BatterControllerSkelton> batter =
                        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
                    batter->EndBunt();
                }
                MatchPeer::SendBuntSwitch(false, false);
            }
        }
    }
    SetupEffect();
    SetupCharacters();
    SetupUI();
    // The direction is cleared before every pitch in every mode, whereas the other batting
    // settings are reset only by a step-in change.
    if (InGameManager::I()) InGameManager::GameSettings()->ResetBuntDirection();
    // Taken last, so that no step of this entry changes the match after its checkpoint.
    if (const Ref<InGameSaveManager> save = InGameSaveManager::I()) save->Checkpoint();
}

void InGameNextPitchStateHelper::SetupEffect() {
    if (const Ref<InGameEffect> effects = InGameEffect::I()) effects->ClearAllEffect();
}

void InGameNextPitchStateHelper::SetupCharacters() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->AutoChangeBatterEye();
    }
}

void InGameNextPitchStateHelper::SetupUI() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->UpdatePitchingParameter();
}

}  // namespace Korvex
