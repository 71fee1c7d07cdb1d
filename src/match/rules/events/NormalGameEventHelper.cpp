/*
 * Turns each match event into its effects on the umpire, the score book, the runners, the
 * fielders, the computer players, the crowd and the commentary. A table pairs event types with
 * static handlers, and a handler that needs details casts the shared arguments to its own type.
 * Handlers also call one another: a caught fly runs OnCatch, OnFlyOut and OnOut in turn, and a
 * ball touching the ground may lead to OnOut or OnHomeIn. The play's state lives in the managers,
 * so the order inside a handler matters: a judgement or a count often has to come before the lines
 * that read it.
 */
#include "src/match/rules/events/NormalGameEventHelper.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "src/audio/AudienceSurprise.h"
#include "src/audio/SoundManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/input/batting/UIInGameBallSpeedType.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/LiveEventId.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/MatchCommentary.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/ui/registry/SceneUI.h"

namespace Korvex {

namespace {

// Keeps just the controllers that convert to a base umpire. The list is built again on each call
// and is empty when there is no character manager, so callers can loop over it without a test.
std::vector<Ref<BaseUmpireControllerSkelton>> BaseUmpires() {
    std::vector<Ref<BaseUmpireControllerSkelton>> found;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return found;
    for (const Ref<GameCharacterController>& controller : characters->BaseUmpireControllers()) {
        if (const Ref<BaseUmpireControllerSkelton> umpire = controller.As<BaseUmpireControllerSkelton>()) {
            found.push_back(umpire);
        }
    }
    return found;
}

/// The umpire who stands at a base from first to third.
Ref<BaseUmpireControllerSkelton> BaseUmpireAt(BaseType base) {
    // The first umpire whose base matches wins. Null comes back when nobody stands at that base,
    // so callers test the result before playing an animation.
    for (const Ref<BaseUmpireControllerSkelton>& umpire : BaseUmpires()) {
        if (umpire->MyBaseType() == base) return umpire;
    }
    return nullptr;
}

// Chooses between the touch gesture and the plain out in OnBaseTouchOut, and decides whether the
// plate umpire gestures in OnSafe. Without an umpire the answer is no.
bool IsHomeTouchPlay() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->IsHomeTouchPlayOccured();
}

using EventType = InGameEventManager::EventType;
using CommonState = InGameManager::InGameCommonState;

void FireAudienceSurprise(unsigned situation, AudienceSurpriseType type, AudienceSurpriseTime time) {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->FireAudienceSurprise(situation, type, time);
    }
}

// The ordinary cheer music stops in either case, while the chance music stops on request.
// OnStartDefenseAction uses this to let the chance music play on while the umpire still reports a
// chance.
void StopCheerMusic(float fadeTime, bool alsoChance) {
    const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I();
    if (!stadium) return;
    stadium->StopCheerMusic(fadeTime);
    if (alsoChance) stadium->StopCheerChanceMusic(fadeTime);
}

/// The match screen redraws its count, score and bases.
void SetHudDirty() {
    // The cast goes through Component because dynamic_cast then finds the SceneUI side at run
    // time. It gives null for a null pointer or for an object that is no SceneUI, and the redraw
    // is then skipped.
    if (auto* ui = dynamic_cast<SceneUI*>(static_cast<Component*>(InGameUI::I().Get()))) ui->SetDirty();
}

// The list is returned by value and may hold empty references, which is why the loops over it test
// each fielder.
std::vector<Ref<DefenseControllerSkelton>> CurrentFielders() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentDefenseControllers() : std::vector<Ref<DefenseControllerSkelton>>{};
}

// Null arguments and arguments of another type both give null, so one test in the handler covers
// both. The result shares ownership, which keeps the arguments alive while the handler runs.
template <class T>
std::shared_ptr<T> ArgsOf(const NormalGameEventHelper::Args& args) {
    return std::dynamic_pointer_cast<T>(args);
}

// A missing runner counts as not alive, so handlers can drop an event without a runner and one for
// a runner already out with the same test.
bool IsAlive(const Ref<RunnerControllerSkelton>& runner) {
    return runner && runner->IsAlive();
}

void RequestNextState(CommonState state) {
    if (InGameManager::IsValid()) InGameManager::I()->RequestNextState(state);
}

// Validity is asked first, so the phase is not queried without a match manager. Steal bookkeeping
// relies on this to run on the batting side alone.
bool IsBattingPhase() {
    return InGameManager::IsValid() && InGameManager::IsBattingPhase();
}

/// The batter-runner of the current play, once the batter has become a runner.
Ref<RunnerControllerSkelton> BatterRunner() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->LastRunner() : nullptr;
}

// Returned by value, so a loop goes on over its own list even when its body calls another handler,
// as OnTouchGround does with OnHomeIn.
std::vector<Ref<RunnerControllerSkelton>> CurrentRunners() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentRunners() : std::vector<Ref<RunnerControllerSkelton>>{};
}

/// A home run, an entitled double or a dead ball: the batter-runner gets his base.
void MarkBatterRunnerGettingBase() {
    if (const Ref<RunnerControllerSkelton> runner = BatterRunner()) runner->SetIsGettingBase(true);
}

// A null target clears what each runner was looking at. Used once the ball is caught, dead, or
// gone for a home run or an entitled double.
void StopRunnersLookingAtTarget() {
    for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
        if (runner) runner->SetCurrentLookAtTarget(nullptr);
    }
}

void PlaySe(SoundId::InGame id) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(id, 1.0F, false);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its size is fixed at 20: a new handler needs the size raised in the declaration and
// here, and a size larger than the number of entries would leave pairs with a null handler at the
// end.
const std::array<std::pair<InGameEventManager::EventType, NormalGameEventHelper::Handler>, 20>&
NormalGameEventHelper::Handlers() {
    static const std::array<std::pair<EventType, Handler>, 20> table = {{
        {EventType::Impact, &OnImpact},       {EventType::StealEtc, &OnStealEtc},
        {EventType::BaseTouch, &OnBaseTouch}, {EventType::JudgeStrike, &OnJudgeStrike},
        {EventType::JudgeBall, &OnJudgeBall}, {EventType::Out, &OnOut},
        {EventType::Safe, &OnSafe},           {EventType::TouchGround, &OnTouchGround},
        {EventType::Foul, &OnFoul},           {EventType::InfieldFly, &OnInfieldFly},
        {EventType::Homerun, &OnHomerun},     {EventType::Entitle2B, &OnEntitle2B},
        {EventType::FlyOut, &OnFlyOut},       {EventType::BaseTouchOut, &OnBaseTouchOut},
        {EventType::HomeIn, &OnHomeIn},       {EventType::NextPlay, &OnNextPlay},
        {EventType::Catch, &OnCatch},         {EventType::CatchError, &OnCatchError},
        {EventType::AddScore, &OnAddScore},   {EventType::BallDead, &OnBallDead},
    }};
    return table;
}

// The common start of a live play, run by OnImpact when the bat meets the ball and by OnStealEtc
// when the runners go without a hit.
void NormalGameEventHelper::OnStartDefenseAction() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (field) {
        field->CheckBaseStatusForDefense = true;
        field->CheckBaseStatusForRunners = true;
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // A pitcher under a player's control is handed to the computer here, since from now on he acts
    // as a fielder. One already under computer control is left as he is, so his state is not
    // entered twice.
    if (const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
        pitcher && !pitcher->IsAIControl()) {
        pitcher->ChangeControlState(GameCharacterController::ControlState::AI);
    }
    for (const Ref<DefenseControllerSkelton>& fielder : CurrentFielders()) {
        if (!fielder) continue;
        const Ref<DefenseAvatarSkelton> avatar = fielder->MyAvatarDefense();
        const RoleType role = fielder->Role();
        // Pitcher and catcher are left out because they are in the middle of the pitch and not in
        // a fielder's ready pose. The root motion and rotation settings further down still apply
        // to them.
        if (avatar && role != RoleType::Pitcher && role != RoleType::Catcher) {
            // The fielders leave their ready pose from the start of their current state.
            avatar->SetAnimPlay(avatar->FullPathHash(), 0.0F, 1.0F);
            // A step of zero length moves no time on. It stands between the restart of the current
            // state and the change of idle motion, so the order of these three calls should be
            // kept.
            if (const Ref<Engine::Animator> animator = avatar->MyAnimator()) animator->Step(0.0F);
            avatar->ChangeIdleMotion(IdleKind::Default);
        }
        if (avatar) avatar->SetApplyRootMotion(true);
        fielder->SetIsRotationFollowedMove(false);
    }
    // The umpires leave their ready stance; the plate umpire keeps his for a ball that is going to be a home run.
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    // During a steal there may be no ball in play. The test then passes and the plate umpire
    // leaves his stance as well.
    if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>();
        plate && !(ball && ball->IsScheduledToHomerun())) {
        plate->ResetReadyAnimation();
    }
    for (const Ref<BaseUmpireControllerSkelton>& umpire : BaseUmpires()) umpire->PlayBaseReadyReturnAnimation();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // The cheer fades over 1.5 seconds. The chance music fades with it unless the umpire reports a
    // chance, and with no umpire it fades too.
    StopCheerMusic(1.5F, !(umpire && umpire->IsChance()));
}

// This has no entry in the handler table and OnAddScore does not call it: counting the runs and
// speaking about them are separate steps.
void NormalGameEventHelper::OnAddScore_LiveProc() {
    MatchCommentary::Score();
}

// The umpire hears of the batting before the defence starts, because OnStartDefenseAction already
// asks him about the chance. His own impact handling follows, then the computer players', and the
// infield fly is checked after both.
void NormalGameEventHelper::OnImpact(const Args& /*args*/) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr) {
        batter->SetupFollowCamera();
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) umpire->InformedOfBatting();
    OnStartDefenseAction();
    if (umpire) umpire->OnImpact();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnImpact();
    if (umpire) umpire->CheckInfieldFly();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        Ref<KuiPanel> panel;
        // In a replay the ball speed panel stays hidden but is still fetched and set up, so both
        // branches lead to the same Setup call. Outside a replay ShowUI hands the panel back
        // itself.
        if (InGameReplayManager::IsReplayMode()) {
            ui->HideUI(InGameUI::UIType::BallSpeedType);
            panel = ui->GetUI(InGameUI::UIType::BallSpeedType);
        } else {
            panel = ui->ShowUI(InGameUI::UIType::BallSpeedType);
        }
        if (const Ref<UIInGameBallSpeedType> speed = panel.As<UIInGameBallSpeedType>()) speed->Setup();
    }
}

void NormalGameEventHelper::OnStealEtc(const Args& /*args*/) {
    OnStartDefenseAction();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    // On a squeeze the batter is still at the plate while a runner comes home, so he is made to
    // walk out behind it.
    if (umpire && umpire->IsSqueezeOccured() && batter) {
        if (const Ref<BatterAvatarSkelton> avatar = batter->BatterAvatar()) avatar->DoBehindWalk();
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnStealEtc();
    // The mark stays up until OnNextPlay takes it down. Meanwhile OnCatch reads it to leave out
    // the mitt sound when the catcher takes the ball.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsSteal(true);
}

void NormalGameEventHelper::OnBaseTouch(const Args& args) {
    const auto touch = ArgsOf<InGameEventManager::EventArgsBaseTouch>(args);
    if (!touch || !touch->Runner) return;
    const Ref<RunnerControllerSkelton>& runner = touch->Runner;
    // Only a runner who began the play on a base can be driven on, not the batter. The base must
    // be the one right after the base he holds: a runner from first touching second counts, the
    // same runner going back to first does not. This is asked before the runner hears of the
    // touch, which may change the base he holds.
    if (runner->BeginningOccupation() != BaseType::Home &&
        touch->BaseType == InGameExtension::Next(runner->CurrentOccupation())) {
        if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) {
            umpire->IsSuccessToDrive = true;
            const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
            // The leading runner is noted separately, so an advance by a runner behind him sets
            // the general mark alone.
            if (characters && characters->TopRunner() == runner) umpire->IsSuccessToDriveTopRunner = true;
        }
    }
    // The runner is told of the touch whether or not it counted as an advance, so a return to his
    // base reaches him too.
    runner->OnBaseTouch(touch->BaseType);
}

namespace {

/// In a connected real-time match, the pitching side takes the peer's positions sent with its not-hit message.
void ApplyPeerNotHitParameters() {
    // Outside a pitching phase nothing is taken over. The next test also leaves out matches
    // against the computer and matches without a connection, where no peer has sent anything.
    if (!InGameManager::IsValid() || !InGameManager::IsPitchingPhase()) return;
    if (InGameManager::GameSettings()->PVPMode == PvpMode::None || MatchNet::IsStandAlone()) return;
    MatchPeer::ApplyNotHitParameter();
}

/// During a steal the pitch is counted and the pitcher laid out again; nothing else reacts.
bool EndForSteal(const InGameUmpire& umpire) {
    // True tells the calling handler to return at once, before the umpire's gesture, the crowd and
    // the commentary. The caller must have requested the judgement beforehand, or the pitch would
    // go uncounted.
    if (!umpire.IsStealOccured()) return false;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr) {
        pitcher->Layout();
    }
    return true;
}

}  // namespace

void NormalGameEventHelper::OnJudgeBall(const Args& /*args*/) {
    ApplyPeerNotHitParameters();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    // The judgement comes before the score book is read, so the tests below see the count with
    // this pitch in it.
    umpire->RequestJudge(UmpireJudgeType::Ball);
    if (EndForSteal(*umpire)) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // A walk brings a cheer along with the spoken line, while an ordinary ball brings the line
    // alone. Both still go on to the plate umpire's gesture.
    if (book && book->IsFourBall()) {
        MatchCommentary::Ball();
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveMiddle,
                             AudienceSurpriseTime::Short);
    } else if (book && book->Ball() <= 3) {
        MatchCommentary::Ball();
    }
    if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>()) {
        const Ref<MitManager> mit = MitManager::I();
        // A close pitch has a gesture of its own. Without a mitt manager the plain ball gesture is
        // played.
        if (mit && mit->IsDelicateBall()) {
            plate->PlayDelicateBallAnimation();
        } else {
            plate->PlayBallAnimation();
        }
    }
}

void NormalGameEventHelper::OnJudgeStrike(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    // The book must already hold this pitch: the strike, strike-out and out tests below all read
    // the count after it.
    umpire->RequestJudge(UmpireJudgeType::Strike);
    ApplyPeerNotHitParameters();
    if (EndForSteal(*umpire)) return;
    MatchCommentary::Strike();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    if (book->IsStrikeOut()) {
        if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>()) {
            // On a swinging strike-out the umpire makes the ordinary strike gesture. The
            // strike-out gesture is kept for a third strike the batter let pass.
            if (umpire->IsBatterSwing()) {
                plate->PlayStrikeAnimation();
            } else {
                plate->PlayStrikeOutAnimation();
            }
        }
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        if (const Ref<PitcherControllerSkelton> pitcher =
                characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>()
                           : Ref<PitcherControllerSkelton>{}) {
            const bool runnerInScoringPosition = characters->CheckRunnerOccupyBase(BaseType::Second) ||
                                                 characters->CheckRunnerOccupyBase(BaseType::Third);
            // The stronger celebration needs all three: the inning is over, a runner was left on
            // second or third, and no run came in. With 3 outs, a runner on second and 0 runs it
            // plays; with 2 outs, or with 1 run in, the normal one does.
            if (book->Out() >= 3 && runnerInScoringPosition && book->InningAddedScore() == 0) {
                pitcher->PlayWinAnim2();
            } else {
                pitcher->PlayWinAnim();
            }
        }
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Short);
        return;
    }
    const int strike = book->Strike();
    // These are the strikes that leave the batter in. A swing and miss gets a middling cheer and a
    // pitch he let pass a small one, the same for the first and the second strike.
    if (strike == 1 || strike == 2) {
        if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>())
            plate->PlayStrikeAnimation();
        FireAudienceSurprise(
            AudienceSurpriseSituation::OnJudge,
            umpire->IsBatterSwing() ? AudienceSurpriseType::PositiveMiddle : AudienceSurpriseType::PositiveSmall,
            AudienceSurpriseTime::Short);
        return;
    }
    // Reached when the book reports neither a strike-out nor 1 or 2 strikes, for instance 0 after
    // the judgement. No gesture or cheer is played for such a count.
    Engine::Log::Error("InGameScoreManager.I.Strike = " + std::to_string(strike));
}

// Besides the event itself, OnTouchGround, OnFlyOut and OnBaseTouchOut call this with arguments
// they fill in, so every out of a runner in these handlers is counted in this one place.
void NormalGameEventHelper::OnOut(const Args& args) {
    const auto out = ArgsOf<InGameEventManager::EventArgsOut>(args);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const bool infieldFly = out && out->InfieldFly;
    const bool tryTouch = out && out->TryTouch;

    // The crowd's reaction is decided before the out is counted.
    if (book && book->Out() > 2) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Nomal);
        StopCheerMusic(1.0F, true);
    } else if (infieldFly) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::NegativeSmall,
                             AudienceSurpriseTime::Short);
    } else if (tryTouch || (book && book->Strike() >= 3)) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveMiddle,
                             AudienceSurpriseTime::Nomal);
    } else {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Short);
    }

    // The crowd has reacted by now even if there is no runner. The rest needs one who is alive,
    // and this keeps a runner already put out from being counted twice when two handlers report
    // him.
    if (!out || !IsAlive(out->Runner)) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire || !book) return;
    // The count has to change before the number of outs is read below. With 2 outs on the board,
    // this out makes it 3 and the handler takes the end of inning path.
    umpire->ExecCountOut(out->InfieldFly, out->IsForceOut);
    SetHudDirty();
    if (umpire->IsThreeBunt) {
        MatchCommentary::Fire(static_cast<int>(LiveEventId::E_DefCatch_Foul_3Bunt));
    }
    if (book->Out() <= 2) {
        // Asked a second time because counting the out may itself have ended this runner.
        if (!out->Runner->IsAlive()) return;
        // Only the out of a runner who still had to advance lifts the force from others. If a
        // runner holding first is out, one holding second is released, since nobody pushes him on
        // any more; runners behind keep their duty.
        if (!out->Runner->IsAcquittedAdvanceDuty()) {
            // The runners ahead of him are no longer forced.
            for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
                if (!IsAlive(runner) || runner->IsAcquittedAdvanceDuty()) continue;
                if (runner->CurrentOccupation() > out->Runner->CurrentOccupation()) {
                    runner->UpdateDutyTo(RunnerDuty::None);
                }
            }
        }
        // This waits until the loop is done, because the loop compares the others with the base he
        // holds. The force status is then worked out again with him gone.
        out->Runner->OnOut();
        umpire->CheckRunnersForceStatus();
        return;
    }
    // The third out: the AI master, and every alive runner ends his running.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->On3Out();
    // At the end of the inning the runner who made the out gets no separate notice: if still alive
    // he is stopped here together with the others.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners()) {
            if (runner && runner->IsAlive()) runner->EndRunning();
        }
    }
}

void NormalGameEventHelper::OnSafe(const Args& args) {
    const auto safe = ArgsOf<InGameEventManager::EventArgsSafe>(args);
    if (!safe || !safe->Runner) {
        Engine::Log::Error("Invalid Runner");
        return;
    }
    // Either condition is enough to accept the call: a runner still running, or one already
    // standing on a base. A runner who is neither has left the play, and the call is logged and
    // dropped.
    if (!safe->Runner->IsAlive() && !safe->Runner->IsOnBase()) {
        Engine::Log::Error("Invalid situation.runner = " + safe->Runner->Object().Name());
        return;
    }
    if (safe->Runner->IsAlreadyCalledSafe()) return;  // a runner is called safe once a play
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) umpire->ExecSafe(safe->BaseType);
    safe->Runner->SetIsAlreadyCalledSafe(true);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Safe, false, 0.0F);
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(SoundId::Umpire::Safe, true);
    // At home the plate umpire gestures here only after a touch play. At the other bases the
    // umpire of that base gives the sign, if one stands there.
    if (safe->BaseType == BaseType::Home) {
        if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>();
            plate && IsHomeTouchPlay()) {
            plate->PlayTouchSafeAnimation();
        }
    } else if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(safe->BaseType)) {
        baseUmpire->PlayBaseSafeAnimation();
    }
    // A runner who beat a tag gets the touch play line, and the umpire's further notice below is
    // skipped.
    if (safe->TryTouch) {
        MatchCommentary::Fire(static_cast<int>(LiveEventId::E_Throw_TouchPlay_Safe));
        return;
    }
    // On a ball already ruled a hit, reaching the base is no separate event, so the umpire is
    // notified only for other batted balls.
    if (umpire && !InGameExtension::IsHitProperty(umpire->BattedBallProperty())) umpire->OnSafe(safe->BaseType);
}

void NormalGameEventHelper::OnTouchGround(const Args& /*args*/) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Once a fielder has the ball, its touching the ground changes nothing for the runners.
    if (field && field->Ball() && field->Ball()->IsCatch) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Under the infield fly rule the batter is out even when the ball drops. If he is already out,
    // OnOut finds him no longer alive and does not count him again.
    if (umpire && umpire->JudgeInfieldFly) {
        auto out = std::make_shared<InGameEventManager::EventArgsOut>();
        out->Runner = BatterRunner();
        out->InfieldFly = true;
        OnOut(out);
    }
    for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
        if (!runner) continue;
        if (runner->BeginningOccupation() == BaseType::Home) {
            // The batter-runner owes first base anyway; he is told so that one stopped for a fly that was to drop
            // foul runs on.
            if (runner->IsAlive()) runner->OnBallTouchGround();
            continue;
        }
        // A runner who had reached home while the ball was in the air could not score yet, as a
        // catch would have sent him back. Now that it has dropped, his run is completed through
        // OnHomeIn.
        if (runner->IsWaitOnHome()) {
            auto homeIn = std::make_shared<InGameEventManager::EventArgsHomeIn>();
            homeIn->Runner = runner;
            OnHomeIn(homeIn);
        } else {
            // The duty is set before the notice, so the runner already has to advance when he
            // reacts to the ball landing.
            runner->UpdateDutyTo(RunnerDuty::Advance);
            runner->OnBallTouchGround();
        }
    }
    if (umpire) umpire->OnTouchGround();
    // The fence commentary.
    if (const Ref<BattingBallBehaviour> ball = field && field->IsExistBall() ? field->Ball() : nullptr) {
        const bool collided = ball->GetBall() && ball->GetBall()->IsHitHomerunCollision();
        const bool hitOrError = !(umpire && InGameExtension::IsHitProperty(umpire->BattedBallProperty())) ||
                                (umpire && umpire->IsErrorOccured());
        if (!ball->IsScheduledToFoul() && !collided && hitOrError && ball->IsHitFence()) {
            MatchCommentary::Fire(static_cast<int>(LiveEventId::E_Fence_Hit_Bound));
        }
    }
    if (umpire && umpire->IsStealOccured()) {
        const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
        // The steal does not stand when the ball is foul, a home run, an entitled double, an
        // infield fly, or missing altogether. The attempt is then reset instead of being added to
        // the number of steals.
        if (umpire->JudgeInfieldFly || !ball || ball->IsScheduledToFoul() || ball->IsScheduledToHomerun() ||
            ball->IsScheduledToEntitled2B()) {
            if (IsBattingPhase()) InGameManager::GameSettings()->ResetAttemptSteal();
        } else {
            // The digest learns of the steal on either side, while the steal count and mode are
            // changed by the batting side alone.
            if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetIsSendStealData(true);
            if (IsBattingPhase()) {
                InGameManager::GameSettings()->IncStealNum();
                InGameManager::GameSettings()->ResetStealMode();
            }
        }
    }
}

void NormalGameEventHelper::OnFoul(const Args& /*args*/) {
    // A ball already caught is not a foul.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (field && field->Ball() && field->Ball()->IsCatch) return;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ExecCountFoul();
    // The foul lines run past first and third, so the umpires there give the sign and the one at
    // second does not.
    for (const BaseType base : {BaseType::First, BaseType::Third}) {
        if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(base)) baseUmpire->PlayBaseFoulAnimation();
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnFoul();
}

// This only declares the rule and releases the runners from their duty. The batter's out is
// counted later, by OnFlyOut if the ball is caught or by OnTouchGround if it drops.
void NormalGameEventHelper::OnInfieldFly(const Args& /*args*/) {
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeInfieldFly = true;
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::InfieldFly, false, 1.0F);
    for (const Ref<RunnerControllerSkelton>& runner : CurrentRunners()) {
        if (IsAlive(runner)) runner->UpdateDutyTo(RunnerDuty::None);
    }
    MatchCommentary::Fire(static_cast<int>(LiveEventId::E_SA_InfieldFly));
}

// The judgement flag and the batter's right to his base are set before the computer players are
// told and before the next state is requested, so both can find them in place.
void NormalGameEventHelper::OnHomerun(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeHomerun = true;
    StopRunnersLookingAtTarget();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnHomerun();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    RequestNextState(CommonState::Homerun);
    MatchCommentary::Fire(static_cast<int>(LiveEventId::E_Def_Standin));
}

void NormalGameEventHelper::OnEntitle2B(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeEntitled2B = true;
    MatchCommentary::Fire(static_cast<int>(LiveEventId::E_EntitledTwoBase));
    // A runner on second scores on a two base award. With third occupied too, two runs come in and
    // the two-run line is used; with second alone it is the one-run line.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I(); umpire && umpire->IsRunnerSecond()) {
        MatchCommentary::Fire(static_cast<int>(umpire->IsRunnerThird() ? LiveEventId::F_EntitledTwoBaseAddTwoScore
                                                                       : LiveEventId::F_EntitledTwoBaseAddScore));
    }
    StopRunnersLookingAtTarget();
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    // The computer players get the same notice as for a home run, and the match moves to the same
    // state. The umpire's JudgeEntitled2B flag is what tells the two apart.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnHomerun();
    RequestNextState(CommonState::Homerun);
}

// The arguments are not read, so OnCatch can pass null. The batter-runner is looked up here
// instead.
void NormalGameEventHelper::OnFlyOut(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<RunnerControllerSkelton> batterRunner = BatterRunner();
    if (IsAlive(batterRunner)) {
        auto out = std::make_shared<InGameEventManager::EventArgsOut>();
        out->Runner = batterRunner;
        out->InfieldFly = umpire && umpire->JudgeInfieldFly;
        OnOut(out);
    }
    if (!umpire) return;
    umpire->IsFlyOut = true;
    // This comes after OnOut, which may set runners ahead of the batter to no duty. The other way
    // round, that would overwrite their duty to go back to their bases.
    umpire->SetBackDutyToRunners();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Read after the out is counted, so an out that ends the match is already included when the
    // umpire is told of the catch.
    const bool gameOver = book && book->CheckGameOver();
    // The umpire's notice of a caught foul fly, liner or fly, by where the ball was caught and who holds it.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        // The foul test comes first, so a liner caught in foul ground is reported as a foul fly. A
        // fair catch is reported by the holder's position, and not at all when the ball has no
        // owner.
        if (!field->IsFairZone(ball->GetRealPosition())) {
            umpire->OnCatchFoulFly();
        } else if (const Ref<DefenseControllerSkelton> owner = ball->Owner()) {
            if (umpire->IsLiner) {
                umpire->OnCatchLiner(owner->Role(), gameOver);
            } else {
                umpire->OnCatchFly(owner->Role(), gameOver);
            }
        }
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->CancelPlayRamp();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnFlyOut();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::FlyEnd);
    }
}

void NormalGameEventHelper::OnBaseTouchOut(const Args& args) {
    const auto touch = ArgsOf<InGameEventManager::EventArgsBaseTouchOut>(args);
    if (!touch || !IsAlive(touch->Runner)) return;
    auto out = std::make_shared<InGameEventManager::EventArgsOut>();
    out->Runner = touch->Runner;
    out->IsForceOut = true;
    // The out is counted first, so the double play test further down sees the score book with this
    // out in it.
    OnOut(out);
    if (touch->BaseType == BaseType::Home) {
        if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>()) {
            if (IsHomeTouchPlay()) {
                plate->PlayTouchOutAnimation();
            } else {
                plate->PlayOutAnimation();
            }
        }
    } else if (const Ref<BaseUmpireControllerSkelton> baseUmpire = BaseUmpireAt(touch->BaseType)) {
        baseUmpire->PlayBaseOutAnimation();
    }
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // When the book sees a double play, the single force-out notice is held back.
    if (umpire && !(book && book->IsOccurDoublePlayCase())) umpire->OnForceout(touch->BaseType, touch->IsThrowCatch);
    // A close play: the runner was within a tenth of a base of it.
    const float progress = std::fmod(touch->Runner->GetProgress(), 100.0F);
    // Progress is taken as 100 for each base, and the remainder shows how far the runner is
    // between two. At 195 it is 95 and at 204 it is 4, both close plays; at 250 it is 50 and no
    // extra cheer comes. This is on top of the reaction OnOut has already set off.
    if (progress < 10.0F || progress > 90.0F) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Nomal);
    }
}

void NormalGameEventHelper::OnHomeIn(const Args& args) {
    const auto homeIn = ArgsOf<InGameEventManager::EventArgsHomeIn>(args);
    // Runners who are already out bring no run, and the same test stops a run from being asked for
    // on a runner who is no longer in play.
    if (!homeIn || !IsAlive(homeIn->Runner)) return;
    homeIn->Runner->OnHomein();
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    // The safe call is shown and spoken only when the camera is on home, so that it belongs to
    // what the player sees. The plate umpire's gesture is played regardless.
    if (ui && camera && camera->IsHomeInCamera()) {
        ui->PlayHitResult(HitResultType::Safe, false, 0.0F);
        if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayUmpireSE(SoundId::Umpire::Safe, true);
    }
    if (const Ref<UmpireControllerSkelton> plate = CurrentPlayers::Umpire<UmpireControllerSkelton>())
        plate->PlaySafeAnimation();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) {
        umpire->RequestAddScore();
        // With this runner home, the others may no longer be forced. It must precede the force
        // test at the end of the handler, which reads the status it works out.
        umpire->CheckRunnersForceStatus();
    }
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I(); stadium && umpire) {
        stadium->PlayAudienceCheeringPositive(umpire->AtkBattingTeamIndex());
    }
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    if (umpire && !umpire->IsRunnersStatusForce()) umpire->OnRunnerHomein(homeIn->Runner);
}

void NormalGameEventHelper::OnNextPlay(const Args& /*args*/) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // With no umpire this is false as well, so the play gets no closing line after a foul or when
    // the ruling is unknown.
    const bool notFoul = umpire && !umpire->JudgeFoul;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) characters->ResetCurrentLookAtTarget();
    // Takes down the mark OnStealEtc put up. Left standing, it would silence the catcher's mitt in
    // the next play.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsSteal(false);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && characters && umpire && !book->CheckGameOver() && notFoul) {
        MatchCommentary::PlayResult();
    }
    // Requested in every case, including after a foul and at the end of the match. Only the spoken
    // line above depends on those.
    RequestNextState(CommonState::Result);
}

void NormalGameEventHelper::OnCatch(const Args& args) {
    const auto catchArgs = ArgsOf<InGameEventManager::EventArgsCatch>(args);
    if (!catchArgs) return;
    // Read before the ball is told of this catch.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->SetIsThrow(false);
    // True means this catch takes a throw, false that it is the first on the batted ball. If the
    // shortstop fields a grounder and throws to first, his catch gives false and the first
    // baseman's gives true. It must be read before the ball is notified further down, or the first
    // catch could not be told from later ones.
    const bool caughtBefore = ball && ball->IsCatchedOnce();
    const Ref<DefenseControllerSkelton>& fielder = catchArgs->BallCatcher;
    const RoleType role = fielder ? fielder->Role() : RoleType::Unassigned;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    // This can be true only with an umpire present, which is why the double play call below uses
    // him without another test. An error in the play also rules it out.
    const bool groundBall =
        ball && ball->TouchedGround() && InGameExtension::IsInfield(role) && umpire && !umpire->IsErrorOccured();
    if (caughtBefore) {
        if (groundBall && book && book->IsOccurDoublePlayCase() && bus && bus->IsDoublePlayCase()) {
            umpire->DoublePlayChance(role);
        }
        // A later catch ends a throw, so the team can stop waiting for it.
        if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->EndThrow();
    } else if (umpire) {
        umpire->CatchedRoleType = role;
        // Noted on the first catch alone. A later catch of a throw must not replace who fielded
        // the batted ball or where.
        umpire->IsCatchedInFairZone = ball && field && field->IsFairZone(ball->GetRealPosition());
        if (groundBall && umpire->IsGrounder()) umpire->OnCatchGrounder(role);
    }
    MatchCommentary::Catch(catchArgs->BallCatcher, catchArgs->CatchType);
    // During a steal the catcher's catch makes no sound here; for any other fielder, and outside a
    // steal, it does.
    if (!(role == RoleType::Catcher && bus && bus->IsSteal())) {
        // Only a liner taken straight out of the air gets the sharper defence sound. A throw
        // caught later in the same play gets the mitt sound, even though the umpire still has the
        // play marked as a liner.
        const bool airLiner = !caughtBefore && umpire && umpire->IsLiner && catchArgs->IsFlyCatch;
        PlaySe(airLiner ? SoundId::InGame::Defense_Catch_Small : SoundId::InGame::Mitt_Catch_Small);
    }
    if (ball && fielder) ball->OnCatch(Ref<Engine::SceneObject>(fielder->Object()));
    if (field) field->ClearPredictionCursor();
    if (fielder) fielder->WarpDefenseBallInHand(true);
    StopRunnersLookingAtTarget();
    if (catchArgs->CatchType == BattedBallCatchType::Diving) {
        if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->OnCatchDiving();
    }
    if (catchArgs->IsFlyCatch) {
        FireAudienceSurprise(AudienceSurpriseSituation::OnTouchGround, AudienceSurpriseType::PositiveBig,
                             AudienceSurpriseTime::Nomal);
        // The ball has been given to the fielder by now, and this order is needed: OnFlyOut asks
        // the ball for its owner to tell the umpire who made the catch.
        OnFlyOut(nullptr);
    }
    // The computer players come last, once a fly out has been counted and the runners have their
    // new duties. The second value tells them whether this was the first catch.
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatch(catchArgs->BallCatcher, !caughtBefore);
}

void NormalGameEventHelper::OnCatchError(const Args& args) {
    const auto error = ArgsOf<InGameEventManager::EventArgsCatchError>(args);
    if (!error) return;
    // A fumbled ball is knocked away from the given position at the given speed. When the ball
    // goes through the fielder instead, its flight is left alone and only the error sound at the
    // end is heard.
    if (error->Fumble) {
        const Ref<InGameFieldManager> field = InGameFieldManager::I();
        if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
            ball->Fumble(error->FumblePosition, error->FumbleVelocity);
        }
        PlaySe(SoundId::InGame::Defense_Catch_Middle);
    }
    MatchCommentary::CatchError(error->BallCatcher, error->CatchType);
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) {
        umpire->OnError();
        // Held by reference, so the lines below write into the umpire's own record. It describes
        // one error, and a second one in the same play overwrites it.
        CatchErrorInfo& info = umpire->CatchErrorInfo();
        info.CatchType = error->CatchType;
        info.ErrorType = error->Fumble ? CatchErrorType::Fumble : CatchErrorType::Tunnel;
        info.Role = error->BallCatcher ? error->BallCatcher->Role() : RoleType::Unassigned;
        info.IsTooHotHit = error->IsTooHotHit;
    }
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnCatchError(error->BallCatcher, error->Fumble);
    PlaySe(SoundId::InGame::Defense_Catch_Error);
}

void NormalGameEventHelper::OnAddScore(const Args& args) {
    const auto score = ArgsOf<InGameEventManager::EventArgsAddScore>(args);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!score || !book) return;
    // Must come before AddScore, so that the old score is the one without these runs.
    book->SetOldScore();
    bool showAnimation = true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsLastHitIsHomerun()) {
        // On a home run only the batter's own arrival plays the animation.
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<RunnerControllerSkelton> last = characters ? characters->LastHomeinRunner() : nullptr;
        const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
        // On a grand slam four runners come home, but only the batter's arrival, the last, plays
        // the animation. If either runner is unknown the animation stays on.
        if (last && batterRunner) showAnimation = last == batterRunner;
    }
    book->AddScore(score->Count);
    // The event itself can also switch the display off. The runs are counted above in either case.
    if (showAnimation && score->IsDispScoreUI) {
        const Ref<InGameUI> ui = InGameUI::I();
        if (const Ref<UIProduction> production = ui ? ui->GetUIProduction() : nullptr) production->PlayScoreAdd();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::BattingTimingGauge);
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetIsAddScore(true);
    // Asked after the runs are added, since it is these runs that may have decided the match. Only
    // then are the umpire and the computer players told of a walk-off.
    if (book->CheckGameOver()) {
        if (umpire) umpire->OnWalkOff();
        if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->OnWalkOff();
    }
}

void NormalGameEventHelper::OnBallDead(const Args& /*args*/) {
    MarkBatterRunnerGettingBase();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeBallDead = true;
    {
        const Ref<InGameStageManager> stage = InGameStageManager::I();
        // The line depends on whether the stadium has box seats for the ball to go into. Without a
        // stage manager the line for a ground without them is used.
        MatchCommentary::Fire(static_cast<int>(stage && stage->IsExistsBoxSeats()
                                                   ? LiveEventId::E_ThrowErrorBallDead
                                                   : LiveEventId::E_ThrowErrorBallDead_NoStand));
    }
    StopRunnersLookingAtTarget();
    for (const Ref<DefenseControllerSkelton>& fielder : CurrentFielders()) {
        if (!fielder) continue;
        // Each fielder is stopped in three ways: his action is dropped, his figure is forced to
        // idle and his movement ended. Leaving one out could let him go on running or throwing
        // after the play is dead.
        fielder->ResetAction();
        if (const Ref<GameCharacterAvatar> avatar = fielder->MyAvatar()) avatar->ForcePlayIdle();
        if (const Ref<UnitMoveCharacter> move = fielder->UnitMove()) move->EndMove();
    }
    FireAudienceSurprise(AudienceSurpriseSituation::OnStandin, AudienceSurpriseType::PositiveBig,
                         AudienceSurpriseTime::Nomal);
    // A dead ball, a home run and an entitled double all go to this same state, as runners are
    // given bases in each. The umpire's flags, here JudgeBallDead, say which it was.
    RequestNextState(CommonState::Homerun);
}

}  // namespace Korvex
