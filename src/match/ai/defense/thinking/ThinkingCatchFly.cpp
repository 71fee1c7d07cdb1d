/*
 * Plans catches of balls in the air: a plain fly catch, the foul that leaves the field, a running
 * jump, a jump on the spot and a slide. Each Think returns false when its catch does not apply and
 * otherwise leaves the result in the fielder's CatchData. Ball predictions and search counters are
 * frames from now, and PlayFrame() is added where a plan needs a match frame. Horizontal
 * directions taken from a single point lead away from home, which is how the code tells balls
 * behind a fielder from balls in front of him.
 */
#include "src/match/ai/defense/thinking/ThinkingCatchFly.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/Math3D.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI {

using namespace InGameExtension;

namespace {

int PlayFrame() {
    return InGameControlManager::I()->FrameCounter();
}

float MySpeed(const Ref<DefenseControllerSkelton>& target) {
    return HorizontalMagnitude(target->UnitMove()->Velocity());
}

int RunFrames(const Ref<DefenseControllerSkelton>& target, float distance, float speed) {
    return PathPlanner::SimulateFrameRunToTarget(distance, speed, target->RunningSpeed(),
                                                 CharacterDefine::DEFAULT_ACCELERATION);
}

/// A stopped catch at the position, or else a catch on the run just short of the ball.
bool CanCatch(const Ref<DefenseControllerSkelton>& target, const Vector3& ballPoint, int frame, const Vector3& position,
              int reaction, int runAcceptance) {
    const float mySpeed = MySpeed(target);
    const float maxSpeed = target->RunningSpeed();
    // The kind is read from the fielder's plan directly after the check, so the two conditions
    // must stay in this order. A positive check with another kind does not count as a stopped
    // catch and falls through to the running one.
    if (StateDefenseUtil::CheckCanCatchAt(target, ballPoint, frame, position, mySpeed, maxSpeed, true, reaction, 0) &&
        ThinkingCatchBase::GetCatchData(target).Kind() == CatchData::CatchKind::CatchWithStop) {
        return true;
    }
    return StateDefenseUtil::CheckCanCatchAt(target, ballPoint, frame, mySpeed, maxSpeed, reaction, runAcceptance);
}

bool IsInfieldRole(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Short;
}

}  // namespace

bool ThinkingCatchFly::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const int reaction = GetReactionRate(target);
    const float offset = CharacterDefine::CatchPointSearchOffsetHorizontalDistance();
    bool success = false;

    // On a home run ball the best point counts only if the ball gets there before the home run
    // frame.
    if (ball->IsExistBestFlyCatchPoint() &&
        (!ball->IsScheduledToHomerun() || ball->BestFlyCatchFrame() < ball->PredictionHomerunFrame())) {
        const Vector3 best = ball->BestFlyCatchPoint();
        const int frame = ball->BestFlyCatchFrame();
        const Vector3 away = HorizontalDirection(best);
        // The catcher takes a pop-up facing the backstop, from the home side of it.
        const Vector3 position =
            SetY(target->Role() == RoleType::Catcher ? best - away * offset : best + away * offset, 0.0f);
        success = CanCatch(target, best, frame, position, reaction, 0);
    }

    if (!success) {
        // The search stops short of the landing or the home run. With a reaction of 10 and a
        // landing in 60 frames, last is 59 and frames 11 to 58 are tried, earliest first.
        const int last = (ball->IsScheduledToHomerun() ? ball->PredictionHomerunFrame()
                                                       : ball->PredictionFrameToTouchGroundFirst()) -
                         1;
        const Ref<InGameFieldManager> field = InGameFieldManager::I();
        for (int f = reaction + 1; f < last; ++f) {
            const Vector3 point = ball->GetFuturePosition(f);
            if (field->IsOutOfField(point)) continue;
            if (point.y > CharacterDefine::CatchableHeight()) {
                while (f < last && ball->GetFutureVelocity(f).y > 0.0f) ++f;
                continue;
            }
            // Here the fielder stands a little further along the ball's path, so that it comes
            // toward him. The running catch is also given an acceptance of 6 instead of the 0 used
            // at the best point.
            const Vector3 position = point + HorizontalDirection(ball->GetFutureVelocity(f)) * offset;
            if (CanCatch(target, point, f, position, reaction, 6)) {
                success = true;
                break;
            }
        }
    }

    if (!success) return false;
    // The error is rolled once, after a catch has been found, so a failed search uses no random
    // number here.
    if (SelectWhetherToStopError(target)) GetCatchData(target).SetErrorType(CatchErrorType::Fumble);
    return true;
}

bool ThinkingCatchFoul::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    // Applies to a foul out of the park, or one predicted to fall outside the field. The plan gets
    // the fall point and the Foul kind but no catch frame.
    if (!ball->IsOutOfTheParkFoul() &&
        !(ball->IsScheduledToFoul() && InGameFieldManager::I()->IsOutOfField(ball->PredictionFallPoint()))) {
        return false;
    }
    CatchData& plan = GetCatchData(target);
    plan.SetIsReady(true);
    plan.SetCatchPoint(ball->PredictionFallPoint());
    plan.SetKind(CatchData::CatchKind::Foul);
    return true;
}

// Looks for the latest moment at which the fielder can run under a ball passing over him and jump
// for it. Returns frames from now, or INT_MIN when there is none or the jump roll fails.
int ThinkingCatchFlyJump::FindFrameCatchFlyWithJump(const Ref<DefenseControllerSkelton>& target) {
    constexpr int kNone = INT_MIN;
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (InGameAIMaster::I()->GetBlackboard()->DefenseWork().IsScheduledToJumpOrDive()) return kNone;
    if (!ball->IsExistBestFlyCatchPoint()) return kNone;
    const int bestFrame = ball->BestFlyCatchFrame();
    const Vector3 best = ball->BestFlyCatchPoint();
    const Vector3 me = target->CurrentPosition();
    const float mySqr = HorizontalMagnitudeSqr(me);
    // The ball must come down further from home than the fielder stands and must rise above normal
    // catching height; otherwise no jump is needed.
    if (mySqr >= HorizontalMagnitudeSqr(best) || ball->MaxHeight() <= CharacterDefine::CatchableHeight()) return kNone;

    const float reach = IsInfieldRole(target->Role()) ? CharacterDefine::CatchableHorizontalDistance()
                                                      : CharacterDefine::CatchableHorizontalDistance() * 0.75f;
    const Vector3 out = HorizontalDirection(me);
    const float jump = MotionDefine::CatchDistance(CatchMotionKind::JumpDominantHand);
    const int reaction = GetReactionRate(target);
    const float mySpeed = MySpeed(target);
    for (int f = bestFrame; f >= 0; --f) {
        const Vector3 point = ball->GetFuturePosition(f);
        // Going back in time from the best point, the ball gets higher and nearer to home. Once it
        // is above jumping reach or no longer beyond the fielder, the search is given up.
        if (point.y > CharacterDefine::CatchableHeightByJump() || HorizontalMagnitudeSqr(point) <= mySqr) return kNone;
        const Vector3 toBall = HorizontalDirection(me, point);
        // Skips points closer than the jump itself covers, and points within 45 degrees of
        // straight out from home.
        if (HorizontalLength(me, point) < jump || Vector3::Dot(toBall, out) > ConstUtil::Cos45) continue;
        // Reach shortens the run: a ball 5 units away with a reach of 2 leaves 3 units to cover.
        const int run = RunFrames(target, HorizontalLength(point, me + toBall * reach), mySpeed);
        // The first frame he can make settles the matter with a single roll. If it fails, earlier
        // frames are not tried, which would otherwise give him several chances at one ball.
        if (run + reaction <= f) return SelectWhetherToJump(target, point.y) ? f : kNone;
    }
    return kNone;
}

bool ThinkingCatchFlyJump::Think(Ref<DefenseControllerSkelton> target) {
    const int frame = FindFrameCatchFlyWithJump(target);
    // Rejects the INT_MIN marker as well as frame 0, before anything is written to the plan.
    if (frame < 1) return false;
    CatchData& plan = GetCatchData(target);
    const Vector3 point = MatchBall::Current()->GetFuturePosition(frame);
    plan.SetIsJumping(true);
    plan.SetCatchFrame(PlayFrame() + frame);
    plan.SetCatchPoint(point);
    plan.SetPositionOnCatch(SetY(point, 0.0f));
    plan.SetKind(CatchData::CatchKind::RunCatchDirect);
    if (SelectWhetherToJumpingError(target, point.y)) plan.SetErrorType(FumbleOrTunnel(target));
    return true;
}

// Plans a jump on the spot for a ball passing over the fielder, without any roll. He may also jump
// in vain: the plan then has the Try kind and is not a fly out, but Think still returns true.
bool ThinkingCatchVerticalJump::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (!ball->IsExistBestFlyCatchPoint()) return false;
    const Vector3 best = ball->BestFlyCatchPoint();
    const Vector3 me = target->CurrentPosition();
    if (HorizontalMagnitudeSqr(best) <= HorizontalMagnitudeSqr(me) ||
        ball->MaxHeight() <= CharacterDefine::CatchableHeight()) {
        return false;
    }
    Vector3 entry;
    int frame = -1;
    for (int f = ball->BestFlyCatchFrame() - 1; f >= 0; --f) {
        const Vector3 point = ball->GetFuturePosition(f);
        if (point.y > CharacterDefine::CatchableHeightByJump() + 0.5f) return false;
        // Tests the straight line from the best point to the ball's position at frame f against a
        // cylinder around the fielder. The line grows as f goes back, and the first hit gives the
        // entry point used as the catch point.
        if (Math3D::VectorCylinderIntersection(entry, best, point, me,
                                               CharacterDefine::CatchableHorizontalDistance())) {
            frame = f;
            break;
        }
    }
    if (frame < 0) return false;

    CatchData& plan = GetCatchData(target);
    plan.SetCatchPoint(entry);
    plan.SetPositionOnCatch(SetY(entry, 0.0f));
    plan.SetIsReady(true);
    // The catch needs both height and time. If the jump motion takes 12 frames and the reaction 5,
    // an entry 20 frames ahead can be caught, while one 15 frames ahead gives only the attempt.
    // The extra 0.5 of height allowed in the search also ends as an attempt.
    if (entry.y <= CharacterDefine::CatchableHeightByJump() &&
        MotionDefine::CatchFrame(CatchMotionKind::VerticalJump) + GetReactionRate(target) <= frame) {
        plan.SetCatchFrame(PlayFrame() + frame);
        plan.SetIsFlyOut(true);
        plan.SetKind(CatchData::CatchKind::CatchVerticalJump);
    } else {
        plan.SetMoveFrame(PlayFrame() + frame);
        plan.SetIsFlyOut(false);
        plan.SetKind(CatchData::CatchKind::TryVerticalJump);
    }
    return true;
}

// Interpolates linearly between two configured points: a parameter of c[0] gives c[2], and c[1]
// gives c[3]. With 0, 100, 1 and 2, a parameter of 50 gives 1.5, and 0.45 goes to the frame
// conversion. Parameters outside the two points are extrapolated, not clamped.
int ThinkingCatchSliding::CalculateCatchableAdditionalFrame(int defenseParameter) {
    std::vector<float> c;
    if (GlobalDataManager::IsValid())
        c = GlobalDataManager::I()->GetConfig(ConfigParameter::Defense_DivingCatchExecRateBase);
    c.resize(4, 0.0f);
    const float t = (static_cast<float>(defenseParameter) - c[0]) / (c[1] - c[0]);
    return ConvertToFrame(((1.0f - t) * c[2] + t * c[3]) * 0.3f);
}

bool ThinkingCatchSliding::Think(Ref<DefenseControllerSkelton> target) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Vector3 fall = ball->PredictionFallPoint();
    const Vector3 me = target->CurrentPosition();
    const Vector3 to = HorizontalDirection(me, fall);
    const Vector3 out = HorizontalDirection(fall);
    // Only a ball falling in front of him qualifies: his run must point within 30 degrees of
    // straight toward home.
    if (Vector3::Dot(out, to) > ConstUtil::Cos150) return false;

    const float slide = MotionDefine::CatchDistance(CatchMotionKind::SlidingCenter);
    const int slideFrame = MotionDefine::CatchFrame(CatchMotionKind::SlidingCenter);
    const int run = RunFrames(target, HorizontalLength(me, fall) - slide, 0.0f);
    const int reaction = GetReactionRate(target);
    const int touch = ball->PredictionFrameToTouchGroundFirst();
    // Spare frames on reaching the ball. With a slide of 10, a landing in 60 and a reaction of 5,
    // a run of 50 leaves 15, which is too easy for a slide; a run of 62 leaves 3 and passes; a run
    // of 68 gives -3 and needs at least 3 additional frames from his aptitude.
    const int margin = slideFrame + touch - run - reaction;
    if (margin > 12) return false;
    const auto& player = target->MyData();
    const int aptitude = player ? player->GetAptitudeDefense() : 1;
    if (CalculateCatchableAdditionalFrame(aptitude) < -margin) return false;
    if (!player || player->DefenseRank() <= Baseball::Rank::C) return false;

    CatchData& plan = GetCatchData(target);
    plan.SetCatchPoint(fall);
    // The slide starts its own length short of the fall point, matching the distance taken off the
    // run above.
    plan.SetPositionOnCatch(fall - to * slide);
    plan.SetMoveFrame(std::max(run + reaction - slideFrame, 0));  // frames from now, as the slide counts them
    // One frame before the ball touches the ground, so that it is still a fly: at match frame 20
    // with a landing in 60, the catch is set for 79.
    plan.SetCatchFrame(touch + PlayFrame() - 1);
    plan.SetKind(CatchData::CatchKind::CatchSliding);
    plan.SetIsFlyOut(true);
    return true;
}

}  // namespace Korvex::AI
