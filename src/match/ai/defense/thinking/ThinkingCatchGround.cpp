/*
 * Plans how a fielder plays a ball hit back at him, past him or along the ground. The planners
 * read the current ball's predicted flight, look for a frame and a point the fielder can make, and
 * leave the result in his CatchData; the returned bool says whether he has a play. Searches count
 * frames ahead of now, and PlayFrame() turns them into play frames for the plan. Reachability is
 * tested by StateDefenseUtil, except for dives, which are worked out here. The helpers that find
 * the ball's nearest pass serve both the close-by planner and the infielder's fallback.
 */
#include "src/match/ai/defense/thinking/ThinkingCatchGround.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/defense/Math3D.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI {

using namespace InGameExtension;

namespace {

/// Below this squared horizontal speed the ball has no track to speak of.
constexpr float kStillBallSpeedSqr = 0.00001f;
/// A stopped catch of a grounder later than this play frame is too slow to be worth it.
constexpr int kLatestStoppedGrounderFrame = 89;
/// The pitcher, the catcher and any other role give up a ball beyond this distance from home.
constexpr float kBatteryGiveUpDistance = 18.44f;

// Dates a point found some frames ahead: at play frame 120, a point 15 frames ahead is due at 135.
int PlayFrame() {
    return InGameControlManager::I()->FrameCounter();
}

float MySpeed(const Ref<DefenseControllerSkelton>& target) {
    return HorizontalMagnitude(target->UnitMove()->Velocity());
}

// Starts from the fielder's present speed, so the estimate holds only for the moment of the call.
int RunFrames(const Ref<DefenseControllerSkelton>& target, float distance) {
    return PathPlanner::SimulateFrameRunToTarget(distance, MySpeed(target), target->RunningSpeed(),
                                                 CharacterDefine::DEFAULT_ACCELERATION);
}

// A range test on the enum's values: it holds only while the infield roles lie together from
// Pitcher to Short.
bool IsInfieldRole(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Short;
}

bool IsOutfieldRole(RoleType role) {
    return role >= RoleType::Left && role <= RoleType::Right;
}

}  // namespace

// Walks the next 59 frames of the flight and looks for a crossing of the upright plane through the
// fielder, square to the z axis. The plan keeps him where he stands and puts the catch point at
// the crossing.
bool ThinkingCatchComeBacker::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    Vector3 from = ball->GetRealPosition();
    const Vector3 me = target->CurrentPosition();
    // His reach is twice the sideways offset of first base: with the base at x = 19, a crossing up
    // to 38 away still counts.
    const float limit = 2.0f * std::abs(InGameFieldManager::I()->GetBasePoint(BaseType::First).x);
    for (int f = 1; f <= 59; ++f) {
        const Vector3 to = ball->GetFuturePosition(f);
        Vector3 crossing;
        if (!Math3D::IntersectPlaneAndLine(crossing, from, to, me, Vector3(0.0f, 0.0f, -1.0f))) {
            from = to;
            continue;
        }
        // A crossing out of his reach: the next segment starts from the same point.
        if (HorizontalLength(crossing, me) > limit) continue;
        CatchData& plan = GetCatchData(target);
        plan.SetMoveFrame(PlayFrame() + f);
        plan.SetCatchPoint(crossing);
        plan.SetPositionOnCatch(me);
        plan.SetKind(CatchData::CatchKind::ComeBacker);
        return true;
    }
    // With no crossing in reach the plan is left untouched, and the body, if there is one, is told
    // that there is no play.
    if (const Ref<DefenseAvatarSkelton> body = target->MyAvatarDefense()) body->NoPlayCatchComeBacker();
    return false;
}

// Height is dropped from both points, and the track is the straight line the ball is on now; a
// later change of direction is not foreseen.
Vector3 ThinkingCatchRightBeside::NearestPointOfGroundTrack(const Ref<BattingBallBehaviour>& ball,
                                                            const Vector3& position) {
    return Math3D::ProjectPointOnLine(SetY(ball->GetRealPosition(), 0.0f), HorizontalDirection(ball->Velocity()),
                                      SetY(position, 0.0f));
}

// Scans in steps of six frames, then refines the step that enters the cylinder around `n` to
// single frames. With a delay of 10 and a PredictionFrame of 40 the limit is 34, and the steps end
// at frames 16, 22, 28 and 34. An entry found with f = 16 and j = 3 returns 18, the frame before
// the one that reaches the cylinder.
int ThinkingCatchRightBeside::FindNearestTargetFrame(const Ref<BattingBallBehaviour>& ball, const Vector3& n,
                                                     int delayFrame, float radius) {
    // Distances are measured from home, the origin: a ball already farther out than `n` counts as
    // past.
    const float nearSqr = HorizontalMagnitudeSqr(n);
    // Leaves room for the six-frame look-ahead, so that no position at or beyond the end of the
    // prediction is asked for.
    const int limit = ball->PredictionFrame() - 6;
    // The first segment starts at the ball's present position although f starts at the delay, so
    // it spans the whole reaction time in one straight stretch.
    Vector3 from = ball->GetRealPosition();
    int f = delayFrame;
    if (f >= limit) return -1;
    Vector3 entry;
    while (f < limit) {
        if (HorizontalMagnitudeSqr(from) > nearSqr) return -1;  // already past
        const Vector3 to = ball->GetFuturePosition(f + 6);
        if (!Math3D::VectorCylinderIntersection(entry, from, to, n, radius)) {
            from = to;
            f += 6;
            continue;
        }
        for (int j = 1; j <= 5; ++j) {
            if (Math3D::VectorCylinderIntersection(entry, from, ball->GetFuturePosition(f + j), n, radius)) {
                // Height is judged where the path enters the cylinder; too high there ends the
                // search at once.
                return entry.y > CharacterDefine::CatchableHeight() ? -1 : f + j - 1;
            }
        }
        // `from` stays put here. When only the sixth frame reaches the cylinder, the next round
        // tries again from the same point and can return that very frame: f goes from 10 to 16,
        // and j = 1 gives 16 + 1 - 1 = 16.
        f += 6;
    }
    return -1;
}

// The reach of the dive is taken off the run, then the reaction and the dive's own motion are
// added. For a target frame of 40, a reaction of 8 and a motion of 12 frames, the run may take 20
// at most. Nothing is written to the plan until height, timing and the decision to dive have all
// passed.
bool ThinkingCatchRightBeside::CheckCanDivingCatchAt(const Ref<DefenseControllerSkelton>& target, const Vector3& t,
                                                     int targetFrame, float mySpeed, float maxSpeed,
                                                     int cantMoveFrame) {
    if (t.y > CharacterDefine::CatchableHeightByDiving()) return false;
    const float reach = MotionDefine::CatchDistance(CatchMotionKind::DivingDominantHand);
    const float distance = HorizontalLength(target->CurrentPosition(), t);
    const int run = PathPlanner::SimulateFrameRunToTarget(distance - reach, mySpeed, maxSpeed,
                                                          CharacterDefine::DEFAULT_ACCELERATION);
    if (run + cantMoveFrame + MotionDefine::CatchFrame(CatchMotionKind::DivingDominantHand) > targetFrame) return false;
    // A ball nearer than the full reach needs a shorter dive, and both the decision to dive and
    // the chance of an error go by this length.
    const float dive = distance >= reach ? reach : distance;
    if (!SelectWhetherToDive(target, dive)) return false;

    CatchData& plan = GetCatchData(target);
    const int now = PlayFrame();
    plan.SetCatchFrame(now + targetFrame);
    plan.SetCatchPoint(t);
    plan.SetPositionOnCatch(SetY(t, 0.0f));
    plan.SetMoveFrame(now + targetFrame);
    plan.SetIsReady(true);
    // Strictly before the first predicted touch: a dive that meets the ball on the touch frame
    // itself is no fly out.
    plan.SetIsFlyOut(targetFrame < MatchBall::Current()->PredictionFrameToTouchGroundFirst());
    plan.SetKind(CatchData::CatchKind::RunCatchDirect);
    plan.SetIsDiving(true);
    if (SelectWhetherToDivingError(target, dive)) plan.SetErrorType(FumbleOrTunnel(target));
    return true;
}

// Tries the plays in a fixed order: standing, running to the nearest pass, running to a later
// point, diving, and for infielders a mere attempt. The first that fits wins, so moving a branch
// changes which play is chosen.
bool ThinkingCatchRightBeside::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // Without horizontal speed the ball has no direction to project the fielder's position on.
    if (HorizontalMagnitudeSqr(ball->Velocity()) < kStillBallSpeedSqr) return false;
    const Vector3 nearest = NearestPointOfGroundTrack(ball, target->CurrentPosition());
    // Used as a count of frames despite its name: the search starts after it, and the dive check
    // adds it to the run.
    const int reaction = GetReactionRate(target);
    const int frame = FindNearestTargetFrame(ball, nearest, reaction, CharacterDefine::CatchableHorizontalDistance());
    if (frame == -1) return false;

    CatchData& plan = GetCatchData(target);
    const float mySpeed = MySpeed(target);
    const float maxSpeed = target->RunningSpeed();
    const Vector3 point = ball->GetFuturePosition(frame);
    // For a standing catch the fielder is placed beyond the point along the ball's direction, so
    // that the ball comes to him.
    const Vector3 position = point + HorizontalDirection(ball->GetFutureVelocity(frame)) *
                                         CharacterDefine::CatchPointSearchOffsetHorizontalDistance();
    // The kind is read only after the check has succeeded, so the two operands cannot trade
    // places. Success with another kind falls through to the running check.
    if (StateDefenseUtil::CheckCanCatchAt(target, point, frame, position, mySpeed, maxSpeed, true, reaction, 0) &&
        plan.Kind() == CatchData::CatchKind::CatchWithStop) {
        // A late grounder ends the planning here instead of passing on to the run or the dive.
        // Play frame 89 is still accepted, 90 is not; a fly out is exempt.
        if (!plan.IsFlyOut() && plan.CatchFrame() > kLatestStoppedGrounderFrame) {
            plan.Clear();
            return false;
        }
        if (SelectWhetherToStopError(target)) plan.SetErrorType(FumbleOrTunnel(target));
        return true;
    }
    if (StateDefenseUtil::CheckCanCatchAt(target, point, frame, mySpeed, maxSpeed, reaction, 0)) {
        if (SelectWhetherToRunningError(target)) plan.SetErrorType(FumbleOrTunnel(target));
        return true;
    }
    // Five more chances as the ball travels on: from frame 20 they are 26, 32, 38, 44 and 50. A
    // point that is too high is skipped rather than ending the search, since the ball may be lower
    // at the next one.
    for (int later = frame + 6; later <= frame + 30; later += 6) {
        const Vector3 laterPoint = ball->GetFuturePosition(later);
        if (laterPoint.y > CharacterDefine::CatchableHeight()) continue;
        if (StateDefenseUtil::CheckCanCatchAt(target, laterPoint, later, mySpeed, maxSpeed, reaction, 0)) {
            if (SelectWhetherToRunningError(target)) plan.SetErrorType(FumbleOrTunnel(target));
            return true;
        }
    }
    if (CheckCanDivingCatchAt(target, point, frame, mySpeed, maxSpeed, reaction)) {
        // An outfielder dives only to catch the ball in the air.
        if (IsOutfieldRole(target->Role()) && !plan.IsFlyOut()) {
            // The dive check has already filled the plan, so it must be wiped before giving up.
            plan.Clear();
            return false;
        }
        return true;
    }
    if (!IsInfieldRole(target->Role())) return false;
    // The attempt aims at the nearest point of the track at the frame of the pass, with no test
    // that the fielder gets there in time.
    plan.SetPositionOnCatch(nearest);
    plan.SetCatchPoint(nearest);
    plan.SetMoveFrame(PlayFrame() + frame);
    plan.SetKind(CatchData::CatchKind::TryCatchDirect);
    plan.SetIsFlyOut(false);
    return true;
}

// For the four base and short roles the limit moves with the fielder's present position. A
// shortstop standing 40 from home gives up beyond 43, returned as 1849 so that it can be compared
// with squared lengths.
float ThinkingCatchFastestInfielder::GetInfielderThreshouldDistSqr(const Ref<DefenseControllerSkelton>& target) {
    const float mine = HorizontalMagnitude(target->CurrentPosition());
    float threshold = kBatteryGiveUpDistance;
    switch (target->Role()) {
        case RoleType::First:
        case RoleType::Third: threshold = mine + 1.0f; break;
        case RoleType::Second:
        case RoleType::Short: threshold = mine + 3.0f; break;
        default: break;
    }
    return threshold * threshold;
}

// A search that finds nothing returns false. One that returns a point with `canCatch` false still
// counts as a play, and ThinkInCantCatch then tries to turn it into an attempt.
bool ThinkingCatchFastestInfielder::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // A ball still in the air is searched only from ten frames after its first predicted touch,
    // one that is already down from now on.
    const int start = ball->TouchedGround() ? 0 : ball->PredictionFrameToTouchGroundFirst() + 10;
    const int end = ball->PredictionFrame() - ball->AliveFrame();
    const float giveUpSqr = GetInfielderThreshouldDistSqr(target);
    const auto giveUp = [giveUpSqr](const Vector3& point) { return HorizontalMagnitudeSqr(point) > giveUpSqr; };
    bool canCatch = false;
    if (!StateDefenseUtil::FindFastestCatchPoint(canCatch, target, start, end, 1, giveUp, GetReactionRate(target))) {
        return false;
    }
    CatchData& plan = GetCatchData(target);
    if (canCatch) {
        if (SelectWhetherToRunningError(target)) plan.SetErrorType(FumbleOrTunnel(target));
    } else {
        ThinkInCantCatch(target);
    }
    plan.SetIsReady(true);
    return true;
}

// The returns for the pitcher, a still ball, an outfield point and a ball that never comes near
// keep the plan as the search left it, and Think marks it ready all the same.
void ThinkingCatchFastestInfielder::ThinkInCantCatch(const Ref<DefenseControllerSkelton>& target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    CatchData& plan = GetCatchData(target);
    if (target->Role() == RoleType::Pitcher || HorizontalMagnitudeSqr(ball->Velocity()) < kStillBallSpeedSqr ||
        InGameFieldManager::I()->IsOutField(plan.CatchPoint())) {
        return;
    }
    const int reaction = GetReactionRate(target);
    const Vector3 me = target->CurrentPosition();
    if (ball->IsExistBestFlyCatchPoint()) {
        // The attempt is placed where his run toward the best fly point will have brought him,
        // which may be short of that point.
        const Path path =
            PathPlanner::MakePathRunToTarget(ball->BestFlyCatchPoint(), me, target->UnitMove()->Velocity(),
                                             target->RunningSpeed(), CharacterDefine::DEFAULT_ACCELERATION);
        const int frame = ball->FrameTouchGround() - reaction;
        const Vector3 point = path.GetPoint(frame);
        plan.SetPositionOnCatch(point);
        plan.SetCatchPoint(point);
        plan.SetMoveFrame(frame);
        plan.SetKind(CatchData::CatchKind::TryCatchDirect);
        plan.SetIsFlyOut(false);
        return;
    }
    const Vector3 nearest = ThinkingCatchRightBeside::NearestPointOfGroundTrack(ball, me);
    const int frame = ThinkingCatchRightBeside::FindNearestTargetFrame(
        ball, nearest, reaction, CharacterDefine::CatchableHorizontalDistanceByDivingMax());
    if (frame == -1) return;
    const int run = RunFrames(target, HorizontalLength(me, nearest));
    // The share of the run he has time for: 20 frames against a run of 40 gives 0.5, so he tries
    // halfway to the track. A run of less than one frame counts as complete, which also avoids a
    // division by zero.
    const float ratio = run < 1 ? 1.0f : static_cast<float>(frame) / static_cast<float>(run);
    const Vector3 point = me + (nearest - me) * std::min(ratio, 1.0f);
    plan.SetPositionOnCatch(point);
    plan.SetCatchPoint(point);
    plan.SetMoveFrame(PlayFrame() + frame);
    plan.SetKind(CatchData::CatchKind::TryCatchDirect);
    const Vector3 passing = ball->GetFuturePosition(frame);
    const float jump = CharacterDefine::CatchableHeightByJump();
    // A ball that passes close to the track's nearest point, less than one unit above jumping
    // height, gets a jump instead of a direct try.
    if (HorizontalLength(passing, nearest) < CharacterDefine::CatchableHorizontalDistance() && passing.y > jump &&
        passing.y < jump + 1.0f) {
        plan.SetKind(CatchData::CatchKind::TryVerticalJump);
    }
    plan.SetIsFlyOut(false);
}

// Goes through the frames in order and stops at the first that passes a check, so the earliest
// reachable point wins. No error is drawn here, unlike in the infielder's search.
bool ThinkingCatchFastestOutfielder::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // The floor of 0 keeps the search from reaching back before the present frame.
    const int start = std::max(0, ball->PredictionFrameToTouchGroundFirst() + 12);
    const int end = ball->PredictionFrame() - ball->AliveFrame();
    if (end < start) return false;
    const int reaction = GetReactionRate(target);
    const float mySpeed = MySpeed(target);
    const float maxSpeed = target->RunningSpeed();
    const CatchData& plan = GetCatchData(target);
    for (int f = start; f <= end; ++f) {
        const Vector3 point = ball->GetFuturePosition(f);
        const Vector3 position = point + HorizontalDirection(ball->GetFutureVelocity(f)) *
                                             CharacterDefine::CatchPointSearchOffsetHorizontalDistance();
        if (plan.Kind() == CatchData::CatchKind::CatchWithStop &&
            StateDefenseUtil::CheckCanCatchAt(target, point, f, position, mySpeed, maxSpeed, true, reaction, 0)) {
            return true;
        }
        if (StateDefenseUtil::CheckCanCatchAt(target, point, f, mySpeed, maxSpeed, reaction, 0)) return true;
    }
    return false;
}

// Returns true whatever the search yields, so a planner tried after this one would get no turn.
bool ThinkingCatchPickUp::Think(Ref<DefenseControllerSkelton> target) {
    StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(target, GetReactionRate(target));
    return true;
}

}  // namespace Korvex::AI
