// The notifications that the pitcher, the ball, the batter and the fielders send at fixed moments of a pitch, and
// the judging of a caught pitch.

#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/modes/IMatchTutorial.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/commentary/LiveEventId.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/MatchCommentary.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"

namespace Korvex {

namespace {

// The catcher aims at a point of the zone seen from behind the plate, so its horizontal rate is mirrored.
Vector2 CatcherTargetOf(const MitManager& mit, const Vector3& point) {
    // Negating the rate mirrors it about zero: (0.25, 0.5) becomes (-0.25, 0.5). The height is the
    // same from both sides.
    const Vector2 rate = mit.GetPositionRateOnStrikeZone(point);
    return {-rate.x, rate.y};
}

// Chooses the mitt sound by the first rule that fits: the lesson's success, then perfect timing
// for whatever pitch type, then a straight that did not miss. Everything else, and a missing shot
// manager, gives the small sound.
SoundId::InGame CatchSound(const Ref<InGameBallShotManager>& shots) {
    // The lesson can only raise the sound to the perfect one. When its order panel is hidden or
    // the success count differs, the choice falls through to the ordinary rules below.
    if (!BatterServices::IsTutorialEnd(TutorialId::Pitching)) {
        const Ref<InGameUI> ui = InGameUI::I();
        if (ui && ui->IsShowUI(InGameUI::UIType::TutorialOrder)) {
            // The second success of the lesson sounds as a perfect catch.
            const Ref<IMatchTutorialOrder> order = ui->GetUI(InGameUI::UIType::TutorialOrder).As<IMatchTutorialOrder>();
            if (order && order->SuccessCount() == IMatchTutorialOrder::kLastBeforeFull)
                return SoundId::InGame::Mitt_Catch_Perfect;
        }
    }
    if (!shots) return SoundId::InGame::Mitt_Catch_Small;
    if (KTool::Pitching::IsPerfectTiming(shots->CurrentSelectPitchTiming())) return SoundId::InGame::Mitt_Catch_Perfect;
    if (shots->CurrentSelectPitchType() == PitchType::Straight && !shots->IsMiss()) {
        return SoundId::InGame::Mitt_Catch_Normal;
    }
    return SoundId::InGame::Mitt_Catch_Small;
}

}  // namespace

void InGameEventManager::Idle() {
    if (isAlreadyIdleLive) return;
    // Set before the commentary starts, so that a call back into Idle() from there returns at
    // once. OnNextPlay and OnPitchingBallCatch lower it again for the next pitch.
    isAlreadyIdleLive = true;
    MatchCommentary::PrePitch();
}

// Prepares the field for a pitch in a fixed order: umpires, steal status, mitt, fielders, runners.
// A missing manager skips its own step, but without the character manager the fielders and runners
// are skipped too.
void InGameEventManager::OnBeginPitching() {
    // The umpires' ready poses.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        if (const Ref<UmpireControllerSkelton> umpire = characters->UmpireController().As<UmpireControllerSkelton>()) {
            umpire->PlayReadyAnimation();
        }
        characters->SetAllBaseUmpireReadyAnimation();
    }

    // The steal status of this pitch: a replay repeats the recorded one.
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (InGameReplayManager::IsReplayMode() && replay) {
        const ReplayDataBatting& batting = replay->GetBattingReplayData();
        if (InGameManager::IsValid()) {
            InGameManager::GameSettings()->SetStealStatusForReplay(batting.isStealAttempt, batting.StealDelayFrame);
        }
    } else if (InGameManager::IsValid() && InGameManager::IsBattingPhase()) {
        const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
        // The mode, the attempt and the delay are read after SetStealStatus has run, so the other
        // side of an online match is sent the state that this call leaves. Outside the batting
        // phase nothing is set or sent here.
        settings->SetStealStatus();
        MatchPeer::SendStealMode(settings->StealMode, settings->AttemptSteal, settings->StealDelayFrame);
    }

    if (const Ref<MitManager> mit = MitManager::I()) mit->OnBeginPitching();
    // The steal status and the mitt do not depend on the characters, so they are handled before
    // this return. What follows walks the character lists.
    if (!characters) return;
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        // The battery is left out: neither the forced entry point nor an infield or outfield idle
        // is applied to the pitcher or the catcher.
        if (!fielder || fielder->Role() == RoleType::Pitcher || fielder->Role() == RoleType::Catcher) continue;
        const Ref<DefenseAvatarSkelton> avatar = fielder->MyAvatarDefense();
        if (!avatar) continue;
        // A fielder still in some other motion is first forced back to the common defence group
        // with the default idle. The switch below then gives him the idle of his position, as it
        // does for one who was already idling.
        if (!avatar->IsPlayingIdle()) {
            avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::DefenseCommon);
            avatar->ChangeIdleMotion(IdleKind::Default);
        }
        switch (fielder->Role()) {
            case RoleType::First:
            case RoleType::Second:
            case RoleType::Third:
            case RoleType::Short: avatar->ChangeIdleMotion(IdleKind::Infield); break;
            default: avatar->ChangeIdleMotion(IdleKind::Outfield); break;
        }
    }
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
        // The list can hold runners who are already out; they must not take a lead.
        if (!runner || !runner->IsAlive()) continue;
        if (const Ref<RunnerAvatarSkelton> avatar = runner->MyAvatarRunner()) avatar->PlaySecondLead();
    }
}

namespace {

/// The match screen's pitching screen, when it has one.
Ref<UINormalPitching> PitchingScreen() {
    // Null when there is no match screen, so callers test the result before using it.
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
}

}  // namespace

void InGameEventManager::OnPitcherReleaseBefore() {
    if (const Ref<UINormalPitching> pitching = PitchingScreen()) pitching->OnPitchingBallRelease();
    if (const Ref<MitManager> mit = MitManager::I()) mit->OnPitcherRelease();
}

void InGameEventManager::ReleaseBall() {
    MatchCommentary::Release();
    // Cleared after the commentary call, which therefore still finds the value left by the last
    // pitch. OnThrow is what raises it.
    isDoublePlayCase = false;
}

// Switches the match from the pitcher's motion to a ball in flight: the umpire begins judging, the
// runners come under supervision, and the AI learns of the release. The catcher gets his targets
// last. The runners' supervision lasts until OnPitchingBallCatch ends it, if the pitch is not hit.
void InGameEventManager::OnPitcherReleaseAfter() {
    ReleaseBall();
    if (InGameManager::IsValid()) {
        const InGamePhaseType phase = InGameManager::Phase();
        if (phase == InGamePhaseType::Batting || phase == InGamePhaseType::QuestMinigameBatting ||
            phase == InGamePhaseType::TutorialBatting) {
            // The pitch-level viewer's out animation hides it.
            if (const Ref<InGameUI> ui = InGameUI::I()) {
                if (const Ref<KuiPanel> viewer = ui->GetPitchViewer()) viewer->Hide();
            }
        }
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) {
        umpire->StartToJudgeBatting();
        // Written on every release, so a squeeze from the last pitch does not carry over. Without
        // a valid match manager it becomes false.
        umpire->SetIsSqueezeOccured(InGameManager::IsValid() && InGameManager::SqueezeMode());
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->StartSupervisingOnlyRunners();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnPitcherRelease();
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ClearBallCountJudgeFlags();
    // Asked for later than the squeeze, after the runners' supervision has started and the AI has
    // heard of the release, so a steal that begins in those calls would be counted for this pitch.
    if (umpire) umpire->SetIsStealOccured(InGameManager::IsValid() && InGameManager::IsStealOccured());
    // The skill balloon and the cheering-chance button are hidden; the catcher's targets come from the pitched ball.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::SkillBalloon);
        ui->HideUI(InGameUI::UIType::ButtonCheeringChanceTheme);
    }
    const Ref<CatcherControllerSkelton> catcher = CurrentPlayers::Catcher<CatcherControllerSkelton>();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<MitManager> mit = MitManager::I();
    // Both targets need the shot for the point and the mitt manager for the conversion. If one of
    // the three is missing, neither target is updated.
    if (catcher && shots && mit) {
        catcher->SetBallStrikePos(CatcherTargetOf(*mit, shots->ShotBallPointOnStrikezone()));
        catcher->SetBallCatchPos(CatcherTargetOf(*mit, shots->PointOnCatcherCatch()));
    }
}

void InGameEventManager::OnPitchingBallOverStrikezone() {
    const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>();
    if (batter && batter->IsBunting()) {
        batter->BuntLook(true);
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        // A second chance to note the squeeze: a mode switched on after the release was missed
        // there. This can raise the flag but not lower it, and it needs a batter who is bunting
        // now.
        if (InGameManager::IsValid() && umpire && InGameManager::SqueezeMode()) umpire->SetIsSqueezeOccured(true);
    }
    if (const Ref<UINormalPitching> pitching = PitchingScreen()) pitching->OnPitchingBallOverStrikezone();
    // The look motion goes to a bunting and a swinging batter alike, after the pitching screen has
    // been told.
    if (batter) {
        if (const Ref<BatterAvatarSkelton> avatar = batter->BatterAvatar()) avatar->SetLookMotion();
    }
}

void InGameEventManager::OnPitchingBallPreCatch() {
    if (const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>())
        batter->OnEndPitching();
    if (const Ref<CatcherControllerSkelton> catcher = CurrentPlayers::Catcher<CatcherControllerSkelton>())
        catcher->OnCatchPitchingBall();
}

void InGameEventManager::OnPitchingBallCatch() {
    // Must come before OnJudge, which starts supervision again when running follows the pitch.
    // Ending it afterwards would stop that running.
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->EndSupervising();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Without an umpire the judgement is Num, which matches neither case in OnJudge: no strike or
    // ball event is raised, but the pitch is still brought to its end.
    const UmpireJudgeType judge = umpire ? umpire->JudgeStrikeOrBall() : UmpireJudgeType::Num;
    MatchPeer::SendNotHit(judge);
    OnJudge(judge);
    isAlreadyIdleLive = false;
}

// Works in three parts. The judgement is raised as an event and the resulting count read back;
// then the screens, sounds and motions of the pitch are closed; last, IsNextPlay decides between
// the next play and a running phase with a new ball in the catcher's hands.
void InGameEventManager::OnJudge(UmpireJudgeType judge) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    bool strikeOut = false;
    bool walk = false;
    switch (judge) {
        case UmpireJudgeType::Strike:
            Raise(EventType::JudgeStrike);
            // Has to follow the Raise, which returns only after the handler has run. Asked before
            // it, the book would answer for the count without this pitch. The ball case below
            // depends on the same order.
            strikeOut = book && book->IsStrikeOut();
            break;
        case UmpireJudgeType::Ball:
            Raise(EventType::JudgeBall);
            walk = book && book->IsFourBall();
            break;
        default: break;
    }

    // The count commentary, and the strike-out commentary, read the count the handler has left.
    MatchCommentary::Count(judge);
    if (strikeOut) MatchCommentary::StrikeOut();
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    if (pitcher) pitcher->EndPitching();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::ButtonFullSwing);
        ui->HideUI(InGameUI::UIType::ButtonBunt);
        ui->HideUI(InGameUI::UIType::ButtonSteal);
    }
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->StopBatterMitAnimation();
        mit->OnBallCatchResult();
    }
    if (const Ref<UINormalPitching> pitching = PitchingScreen()) pitching->DelayHide();

    const std::shared_ptr<InGameSettings> settings =
        InGameManager::IsValid() ? InGameManager::GameSettings() : std::shared_ptr<InGameSettings>{};
    // The sound is suppressed only when settings exist and say so; with no settings it plays.
    if (!(settings && settings->IsDisabledCatchSe)) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(CatchSound(shots), 1.0F, false);
    }

    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatcherCatch();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SetAllBaseUmpireIdleAnimation();
    }
    if (const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>()) {
        // A bunting batter gets no motion for the judgement, but the replay data of a pitch
        // without a swing is saved for him as well.
        if (!batter->IsBunting()) {
            if (const Ref<BatterAvatarSkelton> avatar = batter->BatterAvatar()) avatar->OnDecideJudge();
        }
        batter->SaveReplayNoSwingData();
    }
    if (pitcher) {
        // Ball four has its own motion, and a pitch that leaves the batter in sends the pitcher
        // back. After a strike-out neither is played here.
        if (walk) {
            pitcher->Play4Ball();
        } else if (!strikeOut) {
            pitcher->PlayPitcherBack();
        }
    }

    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (IsNextPlay(strikeOut, walk)) {
        if (InGameManager::IsValid()) InGameManager::I()->ChangeNext(InGameManager::InGameCommonState::NextPlay, false);
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        // These are the cases in which runners may have left their bases. Each one is stopped and
        // his brain reset, even if he has no avatar to animate; after a plain ball or strike they
        // are left alone.
        if (characters && umpire && (umpire->IsSqueezeOccured() || umpire->IsStealOccured() || strikeOut)) {
            for (const Ref<RunnerControllerSkelton>& runner : characters->AliveRunners()) {
                if (!runner) continue;
                if (const Ref<RunnerAvatarSkelton> avatar = runner->MyAvatarRunner()) avatar->PlayRunStopAnimation();
                runner->ResetBrain();
            }
        }
        return;
    }

    // Running follows the pitch.
    const bool steal = umpire && umpire->IsStealOccured();
    if (steal || (umpire && umpire->IsSqueezeOccured())) {
        if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetIsSendStealData(true);
        // A squeeze alone is not counted as a steal. The mode is reset after the count, so the
        // request does not stay on for the following pitch.
        if (steal && InGameManager::IsValid() && InGameManager::IsBattingPhase()) {
            InGameManager::GameSettings()->IncStealNum();
            InGameManager::GameSettings()->ResetStealMode();
        }
    }
    if (InGameManager::IsValid()) InGameManager::I()->ChangeNext(InGameManager::InGameCommonState::Fly, false);
    const Ref<InGameControlManager> control = InGameControlManager::I();
    if (control) {
        // Reset before it starts, so that the running phase is counted afresh and not from where
        // an earlier count stood.
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    // The pitched ball becomes a new ball in the catcher's hands, and his clean catch queues his Catch event.
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        // The pitched ball goes before the new one is spawned. CatchSound has already read the
        // shot's timing and type above.
        shots->DestroyBall();
        if (const Ref<BattingBallBehaviour> ball = shots->BallSpawn()) ball->OnPitchOut();
    }
    if (const Ref<CatcherControllerSkelton> catcher = CurrentPlayers::Catcher<CatcherControllerSkelton>()) {
        catcher->OnTouchBall(CatchErrorType::None, false, BattedBallCatchType::Normal, false);
    }
    // Raised at once, while the catcher's Catch event waits in the queue for UpdateMe, so the
    // handler of StealEtc runs first.
    Raise(EventType::StealEtc);
    // Comes last, when the state, the ball, the catcher and the handlers are ready for the first
    // supervised step.
    if (control) control->StartSupervising();
}

// Decides whether play stops after an unhit pitch. With no steal and no squeeze it does; with one
// of them the runners usually play on, apart from the cases below. It reads the book and the
// umpire, so the judgement's event must have been handled first.
bool InGameEventManager::IsNextPlay(bool is3Strike, bool is4Ball) const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // With two out, a third strike makes the third out and ends the play even if runners are
    // stealing. With one out the count is only 2, and the steal or squeeze rules below decide.
    if (is3Strike && book && book->Out() == 3) return true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsSqueezeOccured()) {
        // The squeeze is tested first, so it decides when both flags are set. Ball four with all
        // three bases taken goes to the next play; ball four with first and third taken, or
        // another judgement, lets the running go on.
        return is4Ball && book && book->First() && book->Second() && book->Third();
    }
    const bool steal = umpire && umpire->IsStealOccured();
    if (is4Ball && steal) {
        // The AI master decides whether the runners go on after ball four.
        return !AI::InGameAIMaster::IsValid() || AI::InGameAIMaster::I()->IsNextPlayRunnerStealFor4BB();
    }
    return !steal;
}

// Only the batting screen is told; unlike OnBattingSwing, no event is raised.
void InGameEventManager::OnSetupBattingSwing() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UINormalBatting> batting = ui->GetUINormalBatting()) batting->OnSetupSwing();
    }
}

// Reports a throw to the watch, then to the umpire if it is a force throw, and finally to the AI.
// The watch comes before the team check, so it sees the throw even when there is no team master.
void InGameEventManager::OnThrow(Ref<DefenseControllerSkelton> thrower) {
    if (m_Watch.thrown) m_Watch.thrown(thrower);
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    if (!team) return;
    const ThrowballInfo& info = team->ThrowInfo();
    const ThrowBallBaseType target = info.ThrowBallBase();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();

    // A throw to a base is a force throw when the runner who began on the base before it must run there; a throw to
    // the relay man counts as one.
    bool isForceThrow = true;
    if (const std::optional<BaseType> base = InGameUtility::ConvertThrowBallBaseTypeToBaseType(target)) {
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        // For a throw to second this is the runner who began the play on first. The base he
        // started from counts, not where he is now.
        const Ref<RunnerControllerSkelton> runner =
            characters ? characters->GetRunnerBeginningOccupyBase(InGameExtension::Previous(*base)) : nullptr;
        // No such runner, one already out, or one free to stay makes it an ordinary throw, and the
        // umpire is not told of it.
        isForceThrow = runner && runner->IsAlive() && runner->IsForceRunning();
    }
    if (isForceThrow && umpire) {
        // Without a book the throw is reported as an ordinary force throw. In a double-play case
        // that report is replaced by DoublePlayChance, given only for a throw to second with a
        // ball that has been caught.
        if (!(book && book->IsOccurDoublePlayCase())) {
            umpire->OnThrow(target);
        } else {
            const Ref<InGameFieldManager> field = InGameFieldManager::I();
            const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
            if (target == ThrowBallBaseType::Second && ball && ball->IsCatchedOnce()) {
                isDoublePlayCase = true;
                // The role comes from the team's throw record, not from the parameter, and is
                // Unassigned when the record names nobody.
                umpire->DoublePlayChance(info.Thrower() ? info.Thrower()->Role() : RoleType::Unassigned);
            }
        }
    }
    // Handled for forced and unforced throws alike. The role and the icon need a known thrower;
    // the commentary and the AI's notice do not.
    if (info.ErrorType() == ThrowErrorType::Up) {
        MatchCommentary::Fire(static_cast<int>(LiveEventId::E_ThrowError));
        if (umpire && thrower) umpire->ThrowErrorRole = thrower->Role();
        if (const Ref<InGameControlManager> control = InGameControlManager::I(); control && thrower) {
            control->PlayErrorIconAutomatically(thrower);
        }
        if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnThrowError();
    }
    if (AI::InGameAIMaster::IsValid()) {
        if (const Ref<AI::Blackboard> blackboard = AI::InGameAIMaster::I()->GetBlackboard()) {
            // Cleared after OnThrowError, so the flag ends up false on both the good and the bad
            // throw, whatever that call does with it.
            blackboard->DefenseWork().SetIsThinkAssistThrow(false);
        }
    }
}

void InGameEventManager::OnCallTime(HomeAway /*homeaway*/, bool stop, bool uiControl) {
    if (stop) {
        // Both directions tell the online side first and then the local match. `uiControl` matters
        // only for the start; ending the pause does not need it.
        MatchPeer::StartCallTimeReserve();
        if (InGameManager::IsValid()) InGameManager::I()->RequestTimePause(uiControl);
    } else {
        MatchPeer::EndCallTimeReserve();
        if (InGameManager::IsValid()) InGameManager::I()->EndTimePause();
    }
}

void InGameEventManager::OnCallUnableTime() {
    // Done first and without conditions, so the ban is recorded even when no match screen exists.
    MatchPeer::SetIsUnableTime(true);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameChangeButton> change = ui->ChangeButton().As<UIInGameChangeButton>()) {
            change->SetEnable(false);
        }
    }
    const Ref<InGameOrderManager> order = InGameOrderManager::I();
    // An order change may be open at this moment, so it is closed with a message for the user.
    // Both managers are needed: without the message manager the change is not closed here.
    if (order && MessageManager::IsValid()) {
        order->CloseOrderChange(true, MessageManager::I()->GetMessage(MessageId::INGAME_MENU_CHANGE_E_PITCHING));
    }
}

}  // namespace Korvex
