/*
 * Works out where and when a fielder can take the ball and leaves the answer in his CatchData on
 * the blackboard. The search walks along the ball's predicted path and tries a standing catch and
 * then a running one at each tested frame; CheckCanCatchAt compares the fielder's run with the
 * ball's arrival and writes the plan. When no catch ahead works, a caller can plan a pickup at the
 * resting point instead. Frames passed in count from now, while frames stored in the plan are
 * match frames. The AI master, control manager, field and ball must exist.
 */
#include <limits>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI {

using namespace InGameExtension;

namespace {

constexpr float kFielderAcceleration = 10.0f;

CatchData& PlanOf(const Ref<DefenseControllerSkelton>& target) {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork().GetCatchData(target->DefenseIndex());
}

int PlayFrame() {
    return InGameControlManager::I()->FrameCounter();
}

int RunFrames(float distance, float mySpeed, float maxSpeed) {
    return PathPlanner::SimulateFrameRunToTarget(distance, mySpeed, maxSpeed, kFielderAcceleration);
}

// The limits are strict, so a ball exactly at the low limit already takes the middle motion.
// DecideCatchHeight uses the same bands.
CatchMotionKind StopMotionFor(float height) {
    if (height < MotionDefine::CatchHeightLow()) return CatchMotionKind::CatchStopLow;
    if (height < MotionDefine::CatchHeightMid()) return CatchMotionKind::CatchStopMiddle;
    return CatchMotionKind::CatchStopHigh;
}

}  // namespace

// Speed is tested before height, so a slow enough ball is a pickup wherever it is.
CatchHeight StateDefenseUtil::DecideCatchHeight(const Vector3& ballSpeed, const Vector3& catchPoint) {
    if (ballSpeed.SqrLength() < MotionDefine::PickUpSpeedSqr) return CatchHeight::PickUp;
    if (catchPoint.y < MotionDefine::CatchHeightLow()) return CatchHeight::Low;
    if (catchPoint.y < MotionDefine::CatchHeightMid()) return CatchHeight::Middle;
    return CatchHeight::High;
}

// A refusal by the first three tests leaves the old plan untouched, but one by the last test
// clears it. The plan is therefore only to be relied on after a true answer.
bool StateDefenseUtil::CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame,
                                       const Vector3& myPosition, float mySpeed, float maxSpeed, bool thinkWithStop,
                                       int cantMoveFrame, int acceptanceFrame) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // The limit is measured from the ground under the ball, not from height 0.
    if (targetPosition.y > field->GetGroundHeightAt(targetPosition) + CharacterDefine::CatchableHeight()) return false;
    if (!target->CanReachAt(myPosition)) return false;
    const int run = RunFrames(HorizontalLength(target->CurrentPosition(), myPosition), mySpeed, maxSpeed);
    // Frames to spare on arrival: a ball due in 60 frames, a run of 40 and 10 frames of standing
    // still leave 10. Exactly the accepted number is still refused.
    const int slack = targetFrame - run - cantMoveFrame;
    if (slack <= acceptanceFrame) return false;

    CatchData& plan = PlanOf(target);
    const int now = PlayFrame();
    plan.SetCatchFrame(now + targetFrame);
    plan.SetCatchPoint(targetPosition);
    plan.SetMoveFrame(now + run);
    plan.SetPositionOnCatch(myPosition);
    plan.SetIsReady(true);
    // A fly out needs the catch strictly before the ball's first touch of the ground.
    plan.SetIsFlyOut(targetFrame < field->Ball()->PredictionFrameToTouchGroundFirst());
    plan.SetKind(CatchData::CatchKind::RunCatchDirect);
    // Standing still to catch is chosen only if the whole motion fits into the spare frames after
    // the run; otherwise the plan stays a running catch.
    if (thinkWithStop && MotionDefine::CatchFrame(StopMotionFor(targetPosition.y)) < slack) {
        plan.SetKind(CatchData::CatchKind::CatchWithStop);
    }
    const CatchMotionKind motion = plan.Kind() == CatchData::CatchKind::CatchWithStop
                                       ? CatchMotionKind::CatchStopLow
                                       : CatchMotionKind::RunCatchCenterLow;
    // Checks that the motion itself fits before the ball arrives, however short the run: with 20
    // frames to go and 5 of them blocked, a 16-frame motion fails even for a fielder already in
    // place.
    if (MotionDefine::CatchFrame(motion) <= targetFrame - cantMoveFrame) return true;
    plan.Clear();
    return false;
}

bool StateDefenseUtil::CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame,
                                       float mySpeed, float maxSpeed, int cantMoveFrame, int acceptanceFrame) {
    const Vector3 toBall = HorizontalDirection(target->CurrentPosition(), targetPosition);
    // Steps back from the ball towards the fielder, so he need not run the last stretch. This
    // version never asks for a standing catch.
    const Vector3 myPosition = targetPosition - toBall * CharacterDefine::CatchPointSearchOffsetHorizontalDistance();
    return CheckCanCatchAt(target, targetPosition, targetFrame, myPosition, mySpeed, maxSpeed, false, cantMoveFrame,
                           acceptanceFrame);
}

// The return value says that the search ended early, which includes giving up; only outCanCatch
// says that there is a catch. The step must be positive or the loop would not end, and with a step
// of 2 the catch found can be one frame later than the earliest possible.
bool StateDefenseUtil::FindFastestCatchPoint(bool& outCanCatch, const Fielder& target, int startFrame, int endFrame,
                                             int checkStep, const std::function<bool(const Vector3&)>& giveUpPred,
                                             int cantMoveFrame) {
    outCanCatch = false;
    if (endFrame < startFrame) return false;
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
    const float mySpeed = HorizontalMagnitude(target->UnitMove()->Velocity());
    const float maxSpeed = target->RunningSpeed();
    const float offset = CharacterDefine::CatchPointSearchOffsetHorizontalDistance();
    for (int f = startFrame; f <= endFrame; f += checkStep) {
        const Vector3 point = ball->GetFuturePosition(f);
        const Vector3 travel = HorizontalDirection(ball->GetFutureVelocity(f));
        // The standing position lies further along the ball's path, so the ball comes to the
        // waiting fielder.
        const Vector3 myPosition = point + travel * offset;
        // A true answer may still describe a running catch at this position. That is not accepted
        // here; the running catch is tried from the fielder's own side of the ball instead.
        if (CheckCanCatchAt(target, point, f, myPosition, mySpeed, maxSpeed, true, cantMoveFrame, 0) &&
            PlanOf(target).Kind() == CatchData::CatchKind::CatchWithStop) {
            outCanCatch = true;
            return true;
        }
        if (CheckCanCatchAt(target, point, f, mySpeed, maxSpeed, cantMoveFrame, 0)) {
            outCanCatch = true;
            return true;
        }
        // Asked only after both catches failed, so a possible catch at this point wins over giving
        // up.
        if (giveUpPred && giveUpPred(point)) return true;
    }
    return false;
}

void StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(const Fielder& target, int cantMoveFrame) {
    CatchData& plan = PlanOf(target);
    plan.Clear();
    plan.SetKind(CatchData::CatchKind::RunCatchDirect);
    const Vector3 rest = InGameFieldManager::I()->Ball()->GetLastPosition();
    plan.SetCatchPoint(rest);
    const Vector3 position = target->CurrentPosition();
    const float reach = CharacterDefine::CatchableHorizontalDistance();
    // He needs to come only within reach of the ball: 10 m away with a reach of 1 m means a run of
    // 9 m. Already within reach, he stays where he is.
    const float distance = std::max(0.0f, HorizontalLength(position, rest) - reach);
    int run = 0;
    if (distance > 0.0f) {
        run = RunFrames(distance, HorizontalMagnitude(target->UnitMove()->Velocity()), target->RunningSpeed());
        plan.SetPositionOnCatch(rest - HorizontalDirection(position, rest) * reach);
    } else {
        plan.SetPositionOnCatch(position);
    }
    // A fielder who cannot reach the point at all (no running speed) gets a run of "no frame": the sum stays at that
    // value rather than wrapping into the past.
    const long long frame = static_cast<long long>(cantMoveFrame) + PlayFrame() +
                            std::max(run, MotionDefine::CatchFrame(CatchMotionKind::PickUp));
    // The longer of run and pickup motion counts, not their sum: at frame 300 with 10 blocked
    // frames, a run of 50 and a motion of 20 give 360, and a run of 5 gives 330.
    plan.SetCatchFrame(static_cast<int>(std::min<long long>(frame, std::numeric_limits<int>::max())));
    plan.SetMoveFrame(plan.CatchFrame());
    plan.SetIsReady(true);
}

}  // namespace Korvex::AI
