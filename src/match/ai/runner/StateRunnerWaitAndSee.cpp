/*
 * Decides what a runner does while the batted ball's fate is still open. Each update goes through
 * a ranked list of checks, and the first that applies ends the update. A verdict is written to the
 * runner's shared thinking as a target base plus a MoveUp or Return status, which the advance and
 * return states test for. Going halfway is the exception: it starts an action but leaves the
 * status alone, so the checks continue on later updates. The tag-up verdict is also stored there,
 * for the on-base state to act on when the fly is caught.
 */
#include "src/match/ai/runner/StateRunnerWaitAndSee.h"

#include <algorithm>
#include <vector>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

namespace {

using Status = RunnerThinking::RunningStatus;

/// A ball that lands this many frames before the earliest catch is a sure hit.
constexpr int kSureHitFrames = 50;
// Used only for the tag-up race; the halfway run derives its acceleration from the runner himself.
constexpr float kTagUpAcceleration = 10.0f;
// Distances from the next base at which a halfway run is aimed, so that its path ends before the
// bag.
constexpr float kHalfWayShortOfBase = 3.8f;
constexpr float kHalfWayShortOfHome = 4.5f;

// Without a shot manager the throw counts as 0 frames, so any run that takes time loses the race.
int ThrowFrames(const DefenseControllerSkelton& thrower, const Vector3& start, const Vector3& target) {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots ? shots->CalculateFrameOfThrowingFor(thrower.Throwing(), start, target, thrower.isLaserBeam(), true)
                 : 0;
}

/// The fielders whose fly catch sends a runner from that base back at once.
std::vector<DefenseIndex> FieldersAtBase(BaseType base) {
    switch (base) {
        case BaseType::Third: return {DefenseIndex::Third};
        case BaseType::Second: return {DefenseIndex::Second, DefenseIndex::Short};
        case BaseType::First: return {DefenseIndex::First};
        // A batter starting from home gets an empty list, so the loop over these fielders does
        // nothing for him.
        default: return {};
    }
}

}  // namespace

void StateRunnerWaitAndSee::OnEnter() {
    // Both flags mark one-time decisions for a single batted ball, so they must be cleared on each
    // entry.
    m_thoughtActionRunnerHalfWay = false;
    m_IsTouchedGround = false;
    Thinking().SetStatus(Status::WaitAndSee);
}

void StateRunnerWaitAndSee::OnUpdate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!owner || !umpire || !master || !score) return;

    // Ranked first, so an infield fly sends him back even when a later check would have him run.
    if (umpire->JudgeInfieldFly) {
        Return();
        return;
    }
    if (RunnerHelper::I()->IsForcedMoveToNextBaseIn2Out(owner)) {
        MoveUp();
        return;
    }
    // Runs before the wait for the other fielders, since a fly to the fielder at his own base
    // leaves little time to get back.
    for (const DefenseIndex index : FieldersAtBase(owner->BeginningOccupation())) {
        const CatchData& plan = DWork().GetCatchData(index);
        if (plan.IsReady() && plan.IsFlyOut()) {
            Return();
            return;
        }
    }
    // The checks below compare the fielders' plans, so they wait until every fielder has settled
    // on one.
    if (!master->IsAllFielderDecidesCatchStance()) return;
    if (umpire->IsGrounder() && master->IsAllInfielderGiveUpToCatch() &&
        InGameExtension::IsHitProperty(umpire->BattedBallProperty())) {
        MoveUp();
        return;
    }

    ThinkTagUp();
    const RunnerThinking& thinking = Thinking();
    if (thinking.ThinkTagUpFix()) {
        // A runner on third goes back for an outfield fly even if he won't tag up, because the
        // on-base state can feign a tag-up only from the base.
        const bool holdAtThird = owner->BeginningOccupation() == BaseType::Third && score->Out() <= 1 &&
                                 master->GetOutFielderDecidesCatchFly();
        // Tagging up also starts with a return: he must be standing on the base when the catch is
        // reported, and only then does the on-base state send him on.
        if (thinking.TaggingUp() || holdAtThird) {
            Return();
            return;
        }
    }

    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const bool isOutfieldBall = OWork().BallType() == OffenseWork::BattedBallType::Outfield;
    if (ball && isOutfieldBall) {
        // Frame sums wrap round: "no catch" against a ball that never lands comes out negative, no sure hit.
        const int landsBefore = static_cast<int>(static_cast<unsigned>(master->GetMinCatchFrame()) -
                                                 static_cast<unsigned>(ball->FrameTouchGround()));
        // With the earliest catch at frame 140 and the landing at 85, the gap is 55 and he runs; a
        // landing at 100 gives 40 and the later checks decide.
        if (landsBefore >= kSureHitFrames) {
            MoveUp();
            return;
        }
    }
    if (IsForced() && master->IsAllFielderGiveUpToCatchFly()) {
        MoveUp();
        return;
    }
    // Tried once per ball. The flag prevents the halfway action from being restarted on each
    // update with a new stopping point.
    if (!m_thoughtActionRunnerHalfWay && isOutfieldBall &&
        RunnerHelper::I()->GetFrameToThrowingTargetBase(owner, owner->BeginningOccupation()) > 0) {
        ExecuteHalfWay();
        m_thoughtActionRunnerHalfWay = true;
        return;
    }
    if (ball && ball->TouchedGround() && !m_IsTouchedGround) {
        if (ThinkAfterTouchedGround()) {
            MoveUp();
        } else {
            Return();
        }
        // The landing is judged only on the first update that gets this far after it, so the
        // verdict isn't reopened.
        m_IsTouchedGround = true;
    }
}

void StateRunnerWaitAndSee::Return() {
    RunnerThinking& thinking = Thinking();
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Goes back to the base he held when the play began, whereas MoveUp counts from the base he
    // holds now.
    thinking.SetTargetBase(owner ? owner->BeginningOccupation() : BaseType::Home);
    thinking.SetStatus(Status::Return);
}

void StateRunnerWaitAndSee::MoveUp() {
    RunnerThinking& thinking = Thinking();
    const Ref<RunnerControllerSkelton> owner = Owner();
    thinking.SetTargetBase(InGameExtension::Next(owner ? owner->CurrentOccupation() : BaseType::Home));
    thinking.SetStatus(Status::MoveUp);
}

void StateRunnerWaitAndSee::ThinkTagUp() {
    RunnerThinking& thinking = Thinking();
    // Once fixed, the verdict stands for the play; an early exit without fixing it means another
    // try on the next update.
    if (thinking.ThinkTagUpFix()) return;
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!owner || !master || !score || !field || !characters) return;

    const BaseType beginning = owner->BeginningOccupation();
    // Only a runner from second or third with fewer than two outs, and an outfielder set to catch
    // the fly, gives a catcher here. Otherwise the question is closed without working out a race.
    const Ref<DefenseControllerSkelton> catcher =
        score->Out() < 2 && (beginning == BaseType::Second || beginning == BaseType::Third)
            ? master->GetOutFielderDecidesCatchFly()
            : nullptr;
    if (!catcher) {
        thinking.SetThinkTagUpFix(true);
        return;
    }
    if (beginning == BaseType::Second && characters->GetRunnerBeginningOccupyBase(BaseType::Third)) {
        const RunnerThinking& third = OWork().GetRunnerThinking(BaseType::Third);
        // The runner on second can't advance unless third base is vacated, so he waits for that
        // runner's verdict and stays if that runner stays.
        if (!third.ThinkTagUpFix()) return;
        if (!third.TaggingUp()) {
            thinking.SetThinkTagUpFix(true);
            return;
        }
    }

    const Vector3 target = field->GetBasePoint(InGameExtension::Next(beginning));
    const Vector3 start = DWork().GetCatchData(catcher->DefenseIndex()).PositionOnCatch();
    const RoleType relayRole = DWork().RelayPlayerRole();
    const Ref<DefenseControllerSkelton> relay =
        relayRole != RoleType::Unassigned ? characters->GetDefense(relayRole) : nullptr;
    const float relayDistance = CharacterDefine::DistanceThreshouldForRelay();
    int ballFrames = 0;
    // Compares squared lengths to avoid a root. At or beyond the relay distance the ball's time is
    // the sum of two throws, with the relay man taken at his present position.
    if (!relay || InGameExtension::HorizontalLengthSqr(start, target) < relayDistance * relayDistance) {
        ballFrames = ThrowFrames(*catcher, start, target);
    } else {
        const Vector3 relayPosition = relay->CurrentPosition();
        ballFrames = ThrowFrames(*catcher, start, relayPosition) + ThrowFrames(*relay, relayPosition, target);
    }
    const float distance = InGameExtension::HorizontalLength(field->GetBasePoint(beginning), target);
    const Vector3 velocity = owner->UnitMove() ? owner->UnitMove()->Velocity() : Vector3::Zero;
    const int runnerFrames = PathPlanner::SimulateFrameRunToTarget(
        distance, InGameExtension::HorizontalMagnitude(velocity), owner->RunningSpeed(), kTagUpAcceleration);
    // A tie goes to the runner: 120 ball frames against 120 running frames tags up, 119 does not.
    thinking.SetTaggingUp(ballFrames >= runnerFrames);
    thinking.SetThinkTagUpFix(true);
}

void StateRunnerWaitAndSee::ExecuteHalfWay() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field) return;
    const BaseType next = InGameExtension::Next(owner->BeginningOccupation());
    const Vector3 position = owner->CurrentPosition();
    const Vector3 base = field->GetBasePoint(next);
    int catchFrames = 0;
    int throwFrames = 0;
    RunnerHelper::I()->GetFrameToThrowingTargetBase(owner, owner->CurrentOccupation(), catchFrames, throwFrames);
    const float shortOf = next == BaseType::Home ? kHalfWayShortOfHome : kHalfWayShortOfBase;
    const Vector3 aim = base + InGameExtension::HorizontalDirection(base, position) * shortOf;
    const Vector3 velocity = owner->UnitMove() ? owner->UnitMove()->Velocity() : Vector3::Zero;
    // Acceleration is top speed divided by the time to reach it: a speed of 8 with a time of 0.5
    // gives 16.
    const Path path = PathPlanner::MakePathRunToTarget(aim, position, velocity, owner->RunningSpeed(),
                                                       owner->RunningSpeed() / owner->AccelerationTime());
    // Keeps back the frames needed to turn round. With a 90-frame throw and a 20-frame turn he
    // gets 70 frames of running; a throw shorter than the turn gives 0, the start of the path.
    const int frame = std::max(throwFrames - MotionDefine::FrameUturn(), 0);
    // The cap keeps the index on the path: 70 frames on a 50-frame path stops him at the aim
    // point.
    Begin<ActionRunnerHalfWay>(next, path.GetPoint(std::min(frame, path.TotalFrame())));
}

bool StateRunnerWaitAndSee::ThinkAfterTouchedGround() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->IsAlive()) return false;
    const Status status = Thinking().Status();
    if (status != Status::MoveUp && status != Status::WaitAndSee) return false;
    const BaseType target = InGameExtension::Next(owner->CurrentOccupation());
    if (!StateRunnerUtil::CanMoveUp(owner, target)) return false;
    // The batter runs for first on a landed ball without any comparison with the throw; other
    // runners need the helper's approval.
    if (target == BaseType::First) return true;
    return RunnerHelper::I()->CanMoveToNextBase(owner, target);
}

}  // namespace Korvex::AI
