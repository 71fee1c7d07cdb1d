/*
 * Plays the replays after a match as a loop of states. One loads the effects and sets up the first
 * replay, the next shows the inning effect and hands over to the batter state, and the last clears
 * the field once a replayed play is over, then picks the next replay or returns to the game set.
 * The replay manager keeps the place in the list, so the states pass nothing on themselves. Since
 * a replay runs through the match states again, the score book is saved beforehand and loaded back
 * at the end, and the random streams are restored before each at-bat.
 */
#include "src/match/flow/states/NormalGameReplayStates.h"

#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/MatchScreens.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIInGameReplaySkipButton.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

constexpr float kMixerTime = 1.0F;
// Used both when the replay music starts and when it stops after the last replay.
constexpr float kBgmFade = 1.8F;

void HideAllCharacters() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Hide();
}

// Entering replay mode uses the plain stop, the clean-up after a replayed play the complete one.
void StopCommentaryVoice(bool completely) {
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    if (!live) return;
    if (completely) {
        live->CompletyStopVoice();
    } else {
        live->StopVoice();
    }
}

}  // namespace

Action NormalGameStateReplayInit::SkipAction() {
    // One action for every replay, made once.
    static const Action skip([] {
        // The manager is looked up when the action runs and nothing is captured, so the action
        // does not depend on the state that handed it out.
        if (const Ref<InGameReplayManager> replay = InGameReplayManager::I()) replay->Skip();
    });
    return skip;
}

void NormalGameStateReplayInit::OnEnter() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay) replay->StartReplay();
    // This has to happen before the first play is replayed: the end state loads this saved book
    // back with LoadAfterReplay.
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->SaveBeforeReplay();
    MatchScreens::Hide(InGameUI::UIType::Scoreboard);
    MatchScreens::Hide(InGameUI::UIType::ButtonChat);
    MatchScreens::Hide(InGameUI::UIType::GameResult);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        // Only a real-time match has the skip button.
        if (const Ref<UIInGameReplaySkipButton> skip =
                ui->GetUI(InGameUI::UIType::ReplaySkip).As<UIInGameReplaySkipButton>()) {
            skip->SetOnSkip(SkipAction());
        }
    }
    MatchScreens::Hide(InGameUI::UIType::SwitchStepIn);
    HideAllCharacters();
    if (replay) replay->LoadEffectData();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIHomerun> homerun = ui->GetUIHomerun()) homerun->AllLoadLaterResource();
    }
    NormalGameStateBase::OnEnter();
}

void NormalGameStateReplayInit::OnStay() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    // OnEnter started the loading; it is polled here, so no replay is set up before its effects
    // are there.
    if (replay && replay->IsLoadedEffect()) GotoNext();
    NormalGameStateBase::OnStay();
}

// Sets up the first replay. If that fails the whole replay mode is skipped, whereas the end state
// moves on to the following replay.
void NormalGameStateReplayInit::GotoNext() {
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        sound->TransitionTo(SoundManager::Snapshot::Default, kMixerTime);
        sound->PlayBgm(SoundId::BGM::Replay, false, kBgmFade);
    }
    StopCommentaryVoice(false);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::ReplaySkip);
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (!replay || !replay->SetupReplay()) {
        // The skip path sends the graph the end of the replay; this state does not finish itself.
        if (replay) replay->Skip();
        return;
    }
    replay->PlayInningEffect();
    Finish(InGameState::ReplayStart, true);
}

void NormalGameStateReplayStart::OnEnter() {
    // The state is entered once per replay, so whatever the previous replay left in these fields
    // is cleared first.
    m_Mode = EFFECT_INITIATE;
    m_WaitTimer = 0;
    m_OffVisibles.clear();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        for (const Ref<BatterControllerSkelton>& batter : characters->CurrentBatterControllers()) {
            // True means the body was already shown. A missing batter adds false, which keeps the
            // indexes in step with the controller list that OnEnd walks: shown, missing, hidden
            // gives {true, false, false}, and OnEnd then hides only the third.
            m_OffVisibles.push_back(batter && batter->IsShowed());
            if (!batter) continue;
            // A body still in the game set's event animation has no idle of its own there: it gets its own
            // controller back first.
            characters->EndEventAnimatorController(batter);
            batter->Show();
            batter->PlayIdleAnimation();
        }
    }
    if (const Ref<InGameReplayManager> replay = InGameReplayManager::I(); replay && characters) {
        for (const ReplayRunner& runner : replay->GetRunnerList()) {
            const Ref<BatterControllerSkelton> body = characters->FindBatter(runner.PlayerId);
            // Root motion lets the animation itself move the runner's body. A runner without a
            // body or an avatar is passed over.
            if (body && body->MyAvatar()) body->MyAvatar()->SetApplyRootMotion(true);
        }
    }
    NormalGameStateBase::OnEnter();
}

// One step is taken per frame. With frames of 0.5 seconds the first call starts the effect, the
// next six bring the timer to 3.0 and stop it, and the eighth goes on to the batter.
void NormalGameStateReplayStart::OnStay() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    switch (m_Mode) {
        case EFFECT_INITIATE:
            if (replay) replay->PlayInningEffect();
            m_Mode = EFFECT_WAIT_END;
            m_WaitTimer = 0;
            break;
        case EFFECT_WAIT_END:
            m_WaitTimer += Time::Delta();
            if (m_WaitTimer >= EFFECT_PLAY_FRAME) {
                if (replay) replay->StopInningEffect();
                m_Mode = GO_NEXT;
            }
            break;
        case GO_NEXT: GotoNext(); break;
        default: break;
    }
    NormalGameStateBase::OnStay();
}

void NormalGameStateReplayStart::GotoNext() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->ReplayLiveReStart();
    Finish(InGameState::BatterNext, true);
}

void NormalGameStateReplayStart::OnEnd() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        const std::vector<Ref<BatterControllerSkelton>> batters = characters->CurrentBatterControllers();
        for (size_t index = 0; index < batters.size() && index < m_OffVisibles.size(); ++index) {
            // Hides only the bodies that OnEnter had to show. The size check in the loop covers a
            // controller list that has grown since, or a record left empty because there was no
            // character manager on entry.
            if (batters[index] && !m_OffVisibles[index]) batters[index]->Hide();
        }
    }
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay) {
        replay->PlayUIEffect();
        const ReplayDataRandom& random = replay->GetRandomReplayData();
        // Restoring on the way out, not on entry, means that numbers drawn while the inning effect
        // was showing cannot shift the streams of the at-bat.
        RestoreRandom(random.RandomSeed, random.RandomCount);
    }
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) cameras->StopCameraAnimation();
}

// Brings each stream to its recorded position by drawing from it again. Counts of {2, 0, 1, 0}
// draw twice from the first stream, once from the third, and leave the other two at the start of
// the seed. The seed must be set before the draws, or it would undo them.
void NormalGameStateReplayStart::RestoreRandom(int32_t randomSeed, const std::array<uint32_t, 4>& randomCount) {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (!control) return;
    control->SetRandomSeed(randomSeed);
    for (size_t index = 0; index < randomCount.size(); ++index) {
        const auto type = static_cast<InGameControlManager::RandomType>(index);
        // The drawn value is dropped; only the advance of the stream matters.
        for (uint32_t draw = 0; draw < randomCount[index]; ++draw) control->GetRandomBool(type);
    }
}

void NormalGameStateReplayEnd::SetupReplay() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    const Ref<InGameControlManager> control = InGameControlManager::I();
    // Each pass clears up and moves one replay on, until one can be set up or the list ends. If
    // the second of three fails, the next pass tries the third. The loop relies on NextReplay
    // bringing IsEndReplay closer.
    while (true) {
        if (control) {
            control->ResetControl();
            control->EndSupervising();
        }
        if (const Ref<AI::InGameAIMaster> master = AI::InGameAIMaster::I()) master->Clear();
        if (replay) replay->NextReplay();
        HideAllCharacters();
        MatchScreens::Hide(InGameUI::UIType::HitResult);
        StopCommentaryVoice(true);
        // A time scale changed during the play would otherwise stay in force for the next replay
        // or the game set.
        if (const Ref<TimeManager> time = TimeManager::I()) time->SetTimeScale(1);
        if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
        if (replay) replay->StopUIEffect();
        // A missing manager counts as the end of the list, so the code after this branch can use
        // the manager without a check.
        if (!replay || replay->IsEndReplay()) {
            if (replay) replay->EndReplay();
            if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->LoadAfterReplay();
            if (replay) replay->ReleaseResource();
            if (const Ref<InGameUI> ui = InGameUI::I()) {
                if (const Ref<UIHomerun> homerun = ui->GetUIHomerun()) homerun->AllReleaseLaterResource();
            }
            if (const Ref<SoundManager> sound = SoundManager::I()) sound->StopBgm(kBgmFade);
            Finish(InGameState::GameSet, true);
            return;
        }
        if (replay->SetupReplay()) break;
    }
    replay->PlayInningEffect();
    MatchScreens::Hide(InGameUI::UIType::Production);
    MatchScreens::Hide(InGameUI::UIType::Homerun);
    Finish(InGameState::ReplayStart, true);
}

}  // namespace Korvex
