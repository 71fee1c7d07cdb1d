/*
 * Handles the parts of a catch outside the clean fielding of the ball: what a fielder does once
 * his catch is over, the last-moment try, the recovery after an error and the backup run. The
 * states share one catch plan per fielder, kept in the defense work data, so what one writes there
 * the next one reads. A child finishes by sending StateEnd to its parent; the layer state answers
 * by resetting the plan and then choosing the fielder's next task. Steps advance by per-update
 * polling, mostly gated on whether the current action may be left.
 */
#include "src/match/ai/defense/catch/StateDefenseCatch.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchTry.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchVerticalJump.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefCatch, StateDefenseCatch);
BIND_NODE(DefCatchTry, StateDefenseCatchTry);
BIND_NODE(DefCatchError, StateDefenseCatchError);
BIND_NODE(DefCatchBackup, StateDefenseCatchBackup);
BIND_NODE(DefCatchOutOfField, StateDefenseCatchOutOfField);

using namespace InGameExtension;

namespace {

using Kind = CatchData::CatchKind;

/// The catch layer takes a base over from its coverer only with this many frames to spare.
constexpr int kCoverTakeOverMargin = 30;

int PlayFrame() {
    return InGameControlManager::I()->FrameCounter();
}

// Returns a reference into the shared work data, so a write through it is at once visible to the
// other states of the same fielder.
CatchData& PlanOf(const Ref<DefenseControllerSkelton>& owner) {
    return StateCharacterShared::DWork().GetCatchData(owner->DefenseIndex());
}

// A state without a parent ends silently: nobody then picks a next task, so callers clear their
// own plan fields before calling this where it matters.
void EndCatch(StateCharacter<DefenseControllerSkelton>& state) {
    if (INode* parent = state.Parent()) parent->OnMessage(Message(MessageID::StateEnd));
}

}  // namespace

// The catch layer's own state.

void StateDefenseCatch::OnEnter() {
    // The request that led here must not fire again.
    DWork().GetThinking(Owner()->DefenseIndex()).SetRequestForCatch(false);
    m_CheckTimer = 0;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    // Read once on entry and kept for the whole stay; without a ball in play the fence check in
    // OnUpdate stays off.
    m_IsHomerun = ball && ball->IsScheduledToHomerun();
}

void StateDefenseCatch::OnUpdate() {
    if (!m_IsHomerun) return;
    // The timer is compared before it is incremented: values 0 to 4 return, and the sixth update
    // finds 5 and goes on, so the reach test runs once in six updates.
    if (m_CheckTimer++ < CHECK_FREQUENCY - 1) return;
    m_CheckTimer = 0;
    if (!Owner()->IsMoving()) return;
    // Looks ahead by one time unit of his velocity, so the chase stops before he is at the
    // obstacle. A fielder standing still is skipped above.
    const Vector3 ahead = Owner()->CurrentPosition() + Owner()->UnitMove()->Velocity();
    if (!Owner()->CanReachAt(ahead)) DWork().GetThinking(Owner()->DefenseIndex()).SetLayerRootId(3);
}

bool StateDefenseCatch::OnMessage(const Message& msg) {
    if (msg.Id == MessageID::StateEnd) {
        // The plan is reset before the next task is chosen, so that no stale kind or catch frame
        // remains when another layer takes over.
        CatchData& plan = PlanOf(Owner());
        plan.SetIsReady(true);
        plan.SetKind(Kind::None);
        plan.SetCatchFrame(kNoFrame);
        ThinkNextTask();
        return true;
    }
    // His own fumble is left unhandled here, because he has to recover that ball himself; only the
    // other fielders drop their action and move on.
    if (msg.Id == MessageID::CatchErrorFumble && msg.TargetDefense != Owner()) {
        Owner()->EndAction();
        ThinkNextTask();
        return true;
    }
    return false;
}

// Leaves exactly one kind of request behind: a base cover, a relay or neutral. An infield fly call
// overrides the role, and everybody goes neutral.
void StateDefenseCatch::ThinkNextTask() {
    DefenseThinking& thinking = DWork().GetThinking(Owner()->DefenseIndex());
    if (InGameUmpire::I()->JudgeInfieldFly) {
        thinking.SetRequestForNeutral(true);
        return;
    }
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    // False when there is no ball, so the second baseman then looks to second base and the
    // shortstop goes out as relay man.
    const bool firstBaseSide = ball && ball->GetRealPosition().x > 0.0f;
    switch (Owner()->Role()) {
        case RoleType::Pitcher: {
            const Ref<RunnerControllerSkelton> batter =
                InGameCharacterManager::I()->CurrentBatterController().As<RunnerControllerSkelton>();
            // First base needs the pitcher only while the batter is still alive as a runner; once
            // he is out, the pitcher goes neutral.
            if (batter && batter->IsAlive()) {
                CoverOrNeutral(BaseType::First);
            } else {
                thinking.SetRequestForNeutral(true);
            }
            break;
        }
        case RoleType::Catcher: DWork().SetBaseCoverRole(BaseType::Home, RoleType::Catcher, true); break;
        case RoleType::First: CoverOrNeutral(BaseType::First); break;
        // Second baseman and shortstop mirror each other: the one on the ball's side becomes the
        // relay man and the other tries for second base. With the ball at x = 12, the second
        // baseman relays and the shortstop covers.
        case RoleType::Second:
            if (firstBaseSide) {
                thinking.SetRequestForRelay(true);
            } else {
                CoverOrNeutral(BaseType::Second);
            }
            break;
        case RoleType::Third: CoverOrNeutral(BaseType::Third); break;
        case RoleType::Short:
            if (firstBaseSide) {
                CoverOrNeutral(BaseType::Second);
            } else {
                thinking.SetRequestForRelay(true);
            }
            break;
        default: thinking.SetRequestForNeutral(true); break;
    }
}

void StateDefenseCatch::CoverOrNeutral(BaseType base) {
    if (CheckIsOwnerFittingForCover(base)) {
        DWork().SetBaseCoverRole(base, Owner()->Role(), true);
    } else {
        DWork().GetThinking(Owner()->DefenseIndex()).SetRequestForNeutral(true);
    }
}

// The test for a missing coverer comes first, so an uncovered base is accepted even with a pass on
// its way there. Otherwise a fixed pass to the base blocks the change, since the receiver must not
// be swapped under it. With the coverer 70 frames away, the owner needs 39 or fewer: 40 + 30 is
// not below 70.
bool StateDefenseCatch::CheckIsOwnerFittingForCover(BaseType base) const {
    const Ref<DefenseControllerSkelton> cover = InGameAIMaster::I()->GetBaseCover(base);
    if (!cover) return true;
    const PassInfo& pass = DWork().PassInfo();
    if (pass.IsPassFixed() && pass.TargetBase() == base) return false;
    const Vector3 point = InGameFieldManager::I()->GetBasePoint(base);
    return StateDefenseUtil::GetFielderRunFrame(Owner(), point) + kCoverTakeOverMargin <
           StateDefenseUtil::GetFielderRunFrame(cover, point);
}

// The try.

StateDefenseCatchTry::StateDefenseCatchTry()
    : TRY_CATCH_TRY_CHECK_DIST_SQR(CharacterDefine::CatchableHorizontalDistanceByDivingMin() *
                                   CharacterDefine::CatchableHorizontalDistanceByDivingMin()),
      TRY_CATCH_DIVING_CHECK_DIST_SQR(CharacterDefine::CatchableHorizontalDistanceByDivingMax() *
                                      CharacterDefine::CatchableHorizontalDistanceByDivingMax()) {}

// Chooses the motion of the try and the play frame at which he gives up. The step is set first
// because the vertical jump returns early and still relies on OnUpdate to finish.
void StateDefenseCatchTry::OnEnter() {
    m_Step = Step::Surrender;
    const CatchData& plan = PlanOf(Owner());
    m_SurrenderFrame = plan.MoveFrame();
    if (plan.Kind() == Kind::TryVerticalJump) {
        auto* action = InGameAIMaster::I()->GetAction<ActionDefenseCatchVerticalJump>();
        // The start is set back by the motion's own catch frame, so that the catching pose falls
        // on the move frame. With a move frame of 90 and a pose at 15, the jump starts at 75.
        action->Setup(Owner(), plan.CatchPoint(), plan.PositionOnCatch(),
                      m_SurrenderFrame - MotionDefine::CatchFrame(CatchMotionKind::VerticalJump), -1);
        Owner()->ChangeAction(action);
        return;
    }

    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    Vector3 point = plan.CatchPoint();
    TryCatchMotionKind kind = TryCatchMotionKind::Stop;
    if (Owner()->Role() == RoleType::Catcher) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        // Zero makes the catcher surrender on the first update unless a foul fly is still to come
        // down; then he holds on until it touches the ground.
        m_SurrenderFrame = 0;
        if (umpire->IsFly && umpire->IsLastHitIsFoul()) {
            if (ball) point = ball->PredictionFallPoint();
            const int touch = ball ? ball->FrameTouchGround() : plan.MoveFrame();
            if (touch >= 1) {
                m_SurrenderFrame = touch;
                kind = TryCatchMotionKind::CatcherTry;
            }
        }
    } else {
        // The plan's frame counts from the start of play, whereas the ball is asked for a position
        // relative to now. A frame already passed, or no ball, leaves the plain stop.
        const int ahead = plan.MoveFrame() - PlayFrame();
        if (ahead > 0 && ball) {
            const float distanceSqr = HorizontalLengthSqr(ball->GetFuturePosition(ahead), plan.CatchPoint());
            // While an infielder may still get the ball he only stops. Once all have given up, the
            // distance decides: below the shorter diving reach a try, below the longer one a dive,
            // and beyond both still a stop.
            if (!InGameAIMaster::I()->IsAllInfielderGiveUpToCatch()) {
                kind = TryCatchMotionKind::Stop;
            } else if (distanceSqr < TRY_CATCH_TRY_CHECK_DIST_SQR) {
                kind = TryCatchMotionKind::Try;
            } else if (distanceSqr < TRY_CATCH_DIVING_CHECK_DIST_SQR) {
                const auto& player = Owner()->MyData();
                // A dive needs a defense rank of at least B; a fielder without player data falls
                // back to the ordinary try.
                kind = player && player->DefenseRank() >= Baseball::Rank::B ? TryCatchMotionKind::Diving
                                                                            : TryCatchMotionKind::Try;
            }
        }
    }
    auto* action = InGameAIMaster::I()->GetAction<ActionDefenseCatchTry>();
    action->Setup(Owner(), point, m_SurrenderFrame, kind);
    Owner()->ChangeAction(action);
}

void StateDefenseCatchTry::OnUpdate() {
    CatchData& plan = PlanOf(Owner());
    if (m_Step == Step::Surrender) {
        if (PlayFrame() < m_SurrenderFrame) return;
        // Resets the public frame, so that a reader of SurrenderFrame no longer sees a pending
        // surrender while the action plays out.
        m_SurrenderFrame = kNoSurrender;
        plan.SetIsReady(true);
        m_Step = Step::WaitAction;
        return;
    }
    if (!Owner()->CanTransAction()) return;
    plan.SetKind(Kind::None);
    plan.SetCatchFrame(kNoFrame);
    EndCatch(*this);
}

// Recovering the ball.

void StateDefenseCatchError::Initialize() {
    m_ToHit = false;
    m_CheckTimer = 0;
    m_Step = Step::WaitTransAction;
}

void StateDefenseCatchError::OnUpdate() {
    switch (m_Step) {
        case Step::WaitTransAction: WaitTransAction(); break;
        case Step::WaitError:
            // Counts from 0, so the step changes on the 30th update and the thinking itself starts
            // on the one after.
            if (++m_CheckTimer >= CHECK_FREQUENCY) {
                m_CheckTimer = 0;
                m_Step = Step::ThinkCatch;
            }
            break;
        case Step::ThinkCatch: ThinkCatch(); break;
        case Step::MoveToCatch: MoveToCatch(); break;
        case Step::Done: break;
    }
}

void StateDefenseCatchError::WaitTransAction() {
    if (!Owner()->CanTransAction()) return;
    m_CheckTimer = 0;
    m_Step = Step::WaitError;
}

void StateDefenseCatchError::ThinkCatch() {
    // Must come before the switch: ReplanLooseBall may move the step on to MoveToCatch, and
    // setting Done afterwards would cancel that run.
    m_Step = Step::Done;
    CatchData& plan = PlanOf(Owner());
    switch (plan.ErrorType()) {
        case CatchErrorType::Tunnel: m_ToHit = true; break;
        case CatchErrorType::Fumble: ReplanLooseBall(plan); break;
        case CatchErrorType::None:
            // Only a fielder re-selected for the ball he let through comes here without an error: the re-selection
            // cleared it, and its plan is stale after the wait. He goes after the ball as after a fumble.
            ReplanLooseBall(plan);
            break;
    }
}

void StateDefenseCatchError::ReplanLooseBall(CatchData& plan) {
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball) {
        EndCatch(*this);
        return;
    }
    // The old plan is dropped before the search, and the position read further down is the one
    // planned for the loose ball.
    plan.Clear();
    // The search starts at the first touch of the ground if the ball is still in the air, and ends
    // with the prediction: 300 predicted frames with 120 already lived leave 180.
    const int start = ball->TouchedGround() ? 0 : ball->PredictionFrameToTouchGroundFirst();
    const int end = ball->PredictionFrame() - ball->AliveFrame();
    bool canCatch = false;
    // With no point where he can meet the rolling ball, he plans to pick it up where it stops.
    if (!StateDefenseUtil::FindFastestCatchPoint(canCatch, Owner(), start, end, 1, nullptr, 0) || !canCatch) {
        StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(Owner(), 0);
    }
    // Already within reach he goes straight to the hit catch; otherwise he runs first, and
    // MoveToCatch raises the flag on arrival.
    if (HorizontalLength(Owner()->CurrentPosition(), plan.PositionOnCatch()) >=
        CharacterDefine::CatchableHorizontalDistance()) {
        DefenseStateActions::RunTo(Owner(), plan.PositionOnCatch(), -1.0f, RunSide::Center,
                                   ActionDefenseRunToTarget::LookTarget::Ball);
        m_Step = Step::MoveToCatch;
    } else {
        m_ToHit = true;
    }
}

void StateDefenseCatchError::MoveToCatch() {
    if (!Owner()->UnitMove()->IsEnd() || !Owner()->CanTransAction()) return;
    m_ToHit = true;
    m_Step = Step::Done;
}

// The backup.

void StateDefenseCatchBackup::OnEnter() {
    CatchData& plan = PlanOf(Owner());
    plan.SetIsReady(true);
    plan.SetKind(Kind::Backup);
    plan.SetCatchFrame(kNoFrame);
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    const Vector3 fall = ball ? ball->PredictionFallPoint() : Owner()->CurrentPosition();
    // The direction is taken from home through the landing point, so a ball falling 60 m straight
    // out sends him to 68 m on the same line.
    Vector3 target = fall + HorizontalDirection(fall) * BACKUP_DISTANCE;
    // A fence in the way: back up from his own side instead.
    if (!Owner()->CanReachAt(target)) {
        target = fall + HorizontalDirection(fall, Owner()->CurrentPosition()) * BACKUP_DISTANCE;
    }
    DefenseStateActions::RunTo(Owner(), target, -1.0f, RunSide::Center, ActionDefenseRunToTarget::LookTarget::None);
}

bool StateDefenseCatchBackup::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::BallCatched) return false;
    // Somebody else has the ball: he slows down first and then ends, since ending makes the parent
    // hand out the next task.
    if (msg.TargetDefense != Owner()) {
        Decelerate();
        EndCatch(*this);
        return true;
    }
    DefenseWork& work = DWork();
    DefenseThinking& thinking = work.GetThinking(Owner()->DefenseIndex());
    // With the ball in his own hands the state does not end itself. It stores the relay man's
    // present position and index and raises the throw flag, or asks for neutral if there is no
    // relay man.
    if (const Ref<DefenseControllerSkelton> relay = InGameCharacterManager::I()->GetDefense(work.RelayPlayerRole())) {
        m_ToThrow = true;
        thinking.SetTargetPoint(relay->CurrentPosition());
        thinking.SetTargetDefenseIndex(KTool::ConvertRoleToDI(relay->Role()));
    } else {
        thinking.SetRequestForNeutral(true);
    }
    return true;
}

void StateDefenseCatchBackup::Decelerate() {
    DefenseStateActions::Decelerate(Owner(), 1.0f);
}

}  // namespace Korvex::AI
