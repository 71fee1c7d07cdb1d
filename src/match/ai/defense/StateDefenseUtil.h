#pragma once

#include <functional>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// The fielders' calculations, shared by every fielder state: where and when a ball can be caught, which throw motion
/// a fielder uses and whether his throw goes astray, the frame races between a throw and a runner, and whom to throw
/// at. Nothing is kept between calls; every race counts fixed steps of 1/60 s over horizontal distances.
class StateDefenseUtil {
public:
    using Fielder = Ref<DefenseControllerSkelton>;
    using Runner = Ref<RunnerControllerSkelton>;

    // Frame margins of the races.

    static constexpr int MARGIN_THROW_FRAME_FROM_INFIELD = 30;
    static constexpr int MARGIN_CLOSE_THROW_FRAME_FROM_INFIELD = 4;
    static constexpr int FORCE_RUN_DIST_SQR = 9;
    static constexpr int MARGIN_THROW_FRAME_FROM_OUTFIELD = -30;
    /// Below this squared distance a relay throw is a short one.
    static constexpr float ShortDistanceSqr = 156.25f;

    NESTED_ENUM(MarginThrowFrameType, int, NOT_FLY_CAREFUL, NOT_FLY, FLY)
    /// The outcomes of the throw-height draw, in draw order.
    NESTED_ENUM(ThrowHeight, int, Best, Low, High, TooHigh)

    /// One runner that a throw could get out: whom, at which base, and the defense's frames to get the ball there.
    struct TargetRunnerInfo {
        TargetRunnerInfo() = default;
        TargetRunnerInfo(Runner runner, BaseType base, const Vector3& pos, int frame)
            : targetRunner(std::move(runner)), targetBase(base), targetPos(pos), defFrame(frame) {}

        Runner targetRunner;
        BaseType targetBase = BaseType::Home;
        Vector3 targetPos;
        int defFrame = kNoFrame;
    };
    /// Keyed by the runner's target base, in the order the runners were added.
    using TargetRunnerInfoMap = OrderedMap<BaseType, TargetRunnerInfo>;

    // Catch points.

    static CatchHeight DecideCatchHeight(const Vector3& ballSpeed, const Vector3& catchPoint);
    /// Writes the fielder's catch plan when he can be at `myPosition` in time to catch the ball at `targetPosition`.
    static bool CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame,
                                const Vector3& myPosition, float mySpeed, float maxSpeed, bool thinkWithStop,
                                int cantMoveFrame, int acceptanceFrame);
    /// The same, standing just short of the ball on the fielder's side.
    static bool CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame, float mySpeed,
                                float maxSpeed, int cantMoveFrame, int acceptanceFrame);
    /// The earliest frame ahead at which the fielder can catch the ball; `giveUpPred`, when given, stops the search
    /// at a ball position where the fielder should rather try something else.
    static bool FindFastestCatchPoint(bool& outCanCatch, const Fielder& target, int startFrame, int endFrame,
                                      int checkStep, const std::function<bool(const Vector3&)>& giveUpPred,
                                      int cantMoveFrame);
    /// Plans to pick the ball up where it comes to rest.
    static void FindFrameOfPickUpBallAtStopPoint(const Fielder& target, int cantMoveFrame);

    // Throw motions, throw errors and cover points.

    static ThrowMotionKind SelectThrowMotionInfielder(const Fielder& target, BaseType targetBase,
                                                      const Vector3& targetPos, CatchSide catchSide,
                                                      bool isThinkReverse, CatchData::CatchKind catchKind,
                                                      bool isDiving, bool isJumping);
    static ThrowMotionKind SelectThrowMotionOutfielder(const Fielder& target, const Vector3& targetPos);
    static ThrowMotionKind SelectThrowMotionRelay(const Fielder& target, const Vector3& targetPos);
    static ThrowMotionKind SelectThrowMotionBaseCover(const Fielder& target, ThrowSide throwSide);
    static ThrowMotionKind SelectThrowMotionKillRunner(const Fielder& target, const Vector3& targetPos,
                                                       BaseType targetBase);
    /// Draws how high the throw arrives and moves `reflectedPos` to that height.
    static ThrowErrorType SelectThrowErrorTypeAndReflectPosition(const Fielder& target, Vector3& reflectedPos,
                                                                 ThrowMotionKind throwMotKind);
    /// Where a fielder stands to cover the base.
    static Vector3 GetBaseCoverPoint(BaseType baseType, bool force);

    // Frame races.

    /// A fielder's frames to run to the point, from his current speed.
    static int GetFielderRunFrame(const Fielder& fielder, const Vector3& point);
    /// A runner's frames to run to the point, from his current speed.
    static int GetRunnerRunFrame(const Runner& runner, const Vector3& point);
    /// The receiver can stand at `targetPos`, set up to catch, in time; `minFrame` is then the match frame of the
    /// catch, else 0.
    static bool CanReceiveThrowWithStop(const Fielder& thrower, const Fielder& receiver, ThrowMotionKind throwMotKind,
                                        ThrowCatchMotionKind catchMotKind, const Vector3& targetPos, int& minFrame);
    /// The receiver reaches `targetPos` no later than the ball; `minFrame` is then the match frame of the catch.
    static bool CanReceiveThrowWithRun(const Fielder& thrower, const Fielder& receiver, ThrowMotionKind throwMotKind,
                                       const Vector3& targetPos, int& minFrame);
    static int GetMarginThrowFrame(MarginThrowFrameType type);
    static bool CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner, BaseType& targetBase,
                                                Vector3& targetPos, int& defFrame);
    static bool CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner);
    static bool CheckOnlyToExecThrowingForInfielder(const Fielder& defense, const Runner& runner);
    static bool CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner, BaseType& targetBase,
                                                 Vector3& targetPos, int& defFrame);
    static bool CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner);
    static bool CheckOnlyToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner,
                                                     const CatchData& catchData);
    /// Some forced runner can still be beaten by the fielder's throw.
    static bool CheckToPredictToGetForceOut(const Fielder& defense);

    // Throw targets.

    /// The runner an infielder, or any fielder throwing from the infield, should throw at, with the base to throw to
    /// and its position; none when no throw can get anybody.
    static Runner PickupTargetForInfielder(const Fielder& defense, BaseType& targetBase, Vector3& targetPos);
    /// The choice with two outs; the map is not empty.
    static Runner PickupTargetForInfielderIn2Out(const Fielder& defense, const TargetRunnerInfoMap& targetRunnerInfoMap,
                                                 BaseType& targetBase, Vector3& targetPos);
    /// The choice with fewer than two outs; the map is not empty.
    static Runner PickupTargetForInfielderInNo2Out(const Fielder& defense,
                                                   const TargetRunnerInfoMap& targetRunnerInfoMap, BaseType& targetBase,
                                                   Vector3& targetPos);
    static Runner PickupTargetForOutfielder(const Fielder& defense, BaseType& targetBase, Vector3& targetPos);
    /// The point of a fake throw at the lead runner; false without one.
    static bool IsDefenseThrowFeint(Vector3& targetPoint);
};

}  // namespace Korvex::AI
