// The notifications that the pitcher, the ball, the batter and the fielders send at fixed moments of a pitch, and
// the judging of a caught pitch.

#include "src/audio/SoundManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex {

void InGameEventManager::Idle() {
    if (isAlreadyIdleLive) return;
    isAlreadyIdleLive = true;
    // The pre-pitch commentary is chosen by the commentary rules, which are not built yet.
    Engine::Unimplemented();
}

void InGameEventManager::OnBeginPitching() {
    // The umpires' ready poses.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<UmpireControllerSkelton> umpire = characters->UmpireController().As<UmpireControllerSkelton>()) {
            umpire->PlayReadyAnimation();
        }
        for (const Ref<GameCharacterController>& controller : characters->BaseUmpireControllers()) {
            if (const Ref<BaseUmpireControllerSkelton> baseUmpire = controller.As<BaseUmpireControllerSkelton>()) {
                baseUmpire->PlayBaseReadyAnimation();
            }
        }
    }

    // The steal status of this pitch: a replay repeats the recorded one.
    // In replay mode the batting replay record carries the steal attempt and its delay; replays are not built yet.
    Engine::Unimplemented();
    if (InGameManager::IsValid() && InGameManager::IsBattingPhase()) {
        InGameManager::GameSettings()->SetStealStatus();
        // The steal mode goes to the peer's batter logic in a real-time match.
        Engine::Unimplemented();
    }

    // The mitt, the fielders' idle poses and the runners' secondary leads.
    Engine::Unimplemented();
}

void InGameEventManager::OnPitcherReleaseBefore() {
    // The pitching screen, then the mitt, learn that the ball is released.
    Engine::Unimplemented();
}

void InGameEventManager::ReleaseBall() {
    // The release commentary by the number of pitches of this at-bat.
    Engine::Unimplemented();
    isDoublePlayCase = false;
}

void InGameEventManager::OnPitcherReleaseAfter() {
    ReleaseBall();
    if (InGameManager::IsValid()) {
        const InGamePhaseType phase = InGameManager::Phase();
        if (phase == InGamePhaseType::Batting || phase == InGamePhaseType::QuestMinigameBatting ||
            phase == InGamePhaseType::TutorialBatting) {
            // The pitch-level viewer plays its out animation.
            Engine::Unimplemented();
        }
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) {
        umpire->StartToJudgeBatting();
        umpire->SetIsSqueezeOccured(InGameManager::IsValid() && InGameManager::SqueezeMode());
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->StartSupervisingOnlyRunners();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnPitcherRelease();
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ClearBallCountJudgeFlags();
    if (umpire) umpire->SetIsStealOccured(InGameManager::IsValid() && InGameManager::IsStealOccured());
    // The skill balloon and the cheering-chance button are hidden; the catcher's targets come from the pitched ball.
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::ButtonCheeringChanceTheme);
    Engine::Unimplemented();
}

void InGameEventManager::OnPitchingBallOverStrikezone() {
    // The batter's bunt look (which also marks a squeeze), the pitching screen and the batter's look motion.
    Engine::Unimplemented();
}

void InGameEventManager::OnPitchingBallPreCatch() {
    // The batter ends his reaction to the pitch and the catcher starts catching it.
    Engine::Unimplemented();
}

void InGameEventManager::OnPitchingBallCatch() {
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->EndSupervising();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const UmpireJudgeType judge = umpire ? umpire->JudgeStrikeOrBall() : UmpireJudgeType::Num;
    // The judgement goes to the peer's batter logic in a real-time match.
    Engine::Unimplemented();
    OnJudge(judge);
    isAlreadyIdleLive = false;
}

void InGameEventManager::OnJudge(UmpireJudgeType judge) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    bool strikeOut = false;
    bool walk = false;
    switch (judge) {
        case UmpireJudgeType::Strike:
            Raise(EventType::JudgeStrike);
            strikeOut = book && book->IsStrikeOut();
            break;
        case UmpireJudgeType::Ball:
            Raise(EventType::JudgeBall);
            walk = book && book->IsFourBall();
            break;
        default: break;
    }

    // The count commentary, and the strike-out commentary, read the count the handler has left.
    Engine::Unimplemented();
    // The pitcher ends his pitching; the swing, bunt and steal buttons, the mitt animation and the pitching screen go.
    Engine::Unimplemented();

    const std::shared_ptr<InGameSettings> settings =
        InGameManager::IsValid() ? InGameManager::GameSettings() : std::shared_ptr<InGameSettings>{};
    if (!(settings && settings->IsDisabledCatchSe)) {
        // The tutorial's and the pitch timing's perfect catch, and the pitch type, choose among the three sounds;
        // the pitch is not built yet.
        Engine::Unimplemented();
    }

    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatcherCatch();
    // The base umpires, the batter's reaction and replay data, the pitcher's reaction.
    Engine::Unimplemented();

    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (IsNextPlay(strikeOut, walk)) {
        if (InGameManager::IsValid()) InGameManager::I()->ChangeNext(InGameManager::InGameCommonState::NextPlay, false);
        if (umpire && (umpire->IsSqueezeOccured() || umpire->IsStealOccured() || strikeOut)) {
            // Every alive runner stops and has his brain reset.
            Engine::Unimplemented();
        }
        return;
    }

    // Running follows the pitch.
    const bool steal = umpire && umpire->IsStealOccured();
    if (steal || (umpire && umpire->IsSqueezeOccured())) {
        // The digest sends the steal data.
        Engine::Unimplemented();
        if (steal && InGameManager::IsValid() && InGameManager::IsBattingPhase()) {
            InGameManager::GameSettings()->IncStealNum();
            InGameManager::GameSettings()->ResetStealMode();
        }
    }
    if (InGameManager::IsValid()) InGameManager::I()->ChangeNext(InGameManager::InGameCommonState::Fly, false);
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (control) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    // The pitched ball becomes a new ball in the catcher's hands, and his clean catch queues his Catch event.
    Engine::Unimplemented();
    Raise(EventType::StealEtc);
    if (control) control->StartSupervising();
}

bool InGameEventManager::IsNextPlay(bool is3Strike, bool is4Ball) const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (is3Strike && book && book->Out() == 3) return true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsSqueezeOccured()) {
        return is4Ball && book && book->First() && book->Second() && book->Third();
    }
    const bool steal = umpire && umpire->IsStealOccured();
    if (is4Ball && steal) {
        // The AI master decides whether the runners go on after ball four.
        return !AI::InGameAIMaster::IsValid() || AI::InGameAIMaster::I()->IsNextPlayRunnerStealFor4BB();
    }
    return !steal;
}

void InGameEventManager::OnSetupBattingSwing() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UINormalBatting> batting = ui->GetUINormalBatting()) batting->OnSetupSwing();
    }
}

void InGameEventManager::OnThrow(Ref<DefenseControllerSkelton> /*thrower*/) {
    // The team master's current throw decides the force and double-play bookkeeping and the high-throw error.
    Engine::Unimplemented();
}

void InGameEventManager::OnCallTime(HomeAway /*homeaway*/, bool stop, bool uiControl) {
    // The peer's umpire logic reserves, or ends, the call-time action.
    Engine::Unimplemented();
    if (!InGameManager::IsValid()) return;
    if (stop) {
        InGameManager::I()->RequestTimePause(uiControl);
    } else {
        InGameManager::I()->EndTimePause();
    }
}

void InGameEventManager::OnCallUnableTime() {
    // The peer's umpire logic notes it, the change button is disabled and the substitution menu closes.
    Engine::Unimplemented();
}

}  // namespace Korvex
