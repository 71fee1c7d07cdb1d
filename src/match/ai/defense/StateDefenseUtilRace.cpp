/*
 * Races the defense against a runner in frames: how long until the ball, or the fielder himself,
 * reaches a base, against how long the runner needs to get there. The runner's target base comes
 * from his RunnerThinking on the AI blackboard, and a runner whose state fails the gate is refused
 * before the times are compared. The longer overloads also hand back the base, its position and
 * the defense's frame count. The two CanReceiveThrow methods do more than answer: on success they
 * write the catch into the shared PassInfo. Once margins are applied, an equal race goes to the
 * runner.
 */
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/path/Path.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

using namespace InGameExtension;

namespace {

/// A receiver standing to catch is set up this long before the ball arrives.
constexpr int kReceiveSetUpMargin = 12;
// Frames added to the infielder's time in the quick check, so the ball has to win by more than
// this.
constexpr int kQuickInfieldMargin = 4;
// Frames taken off the outfielder's time in the quick check, so a throw up to 14 frames late still
// counts as worth making.
constexpr int kQuickOutfieldMargin = 15;

// Covers the flight alone, not the motion before it. Speed is a separate argument because
// BallFrames scales it by the motion, while the race checks pass the plain throwing value.
int FlightFrames(const Ref<DefenseControllerSkelton>& fielder, const Vector3& from, const Vector3& to, float speed) {
    return InGameBallShotManager::I()->CalculateFrameOfThrowingFor(speed, from, to, fielder->isLaserBeam(), true);
}

/// A sum of frames that stays at "never" instead of wrapping.
int AddFrames(int a, int b) {
    // Summed in 64 bits, because a signed int that overflows is undefined behaviour and could not
    // be tested afterwards.
    const long long sum = static_cast<long long>(a) + b;
    return sum >= kNoFrame ? kNoFrame : static_cast<int>(sum);
}

// Looks the state up by the base the runner began at, not by the one he is at or heads for. The
// runner is dereferenced at once, so callers test him for null first.
RunnerThinking& ThinkingOf(const Ref<RunnerControllerSkelton>& runner) {
    return InGameAIMaster::I()->GetBlackboard()->OffenseWork().GetRunnerThinking(runner->BeginningOccupation());
}

/// Whether the runner can be played on at all: alive, and either advancing or, after a fly out, not settled to stay.
bool PassesRunnerGate(const Ref<RunnerControllerSkelton>& runner, bool isFlyOut) {
    if (!runner || !runner->IsAlive()) return false;
    const RunnerThinking& thinking = ThinkingOf(runner);
    // After a fly out one combination is refused: back duty discharged, the tag-up decision fixed,
    // and not tagging up. A runner who still owes his return passes whatever his running status.
    if (isFlyOut) return !(runner->IsAcquittedBackDuty() && thinking.ThinkTagUpFix() && !thinking.TaggingUp());
    return thinking.Status() == RunnerThinking::RunningStatus::MoveUp;
}

/// The point where the ball leaves the hand: the motion carries the thrower toward the target.
Vector3 ReleasePoint(const Ref<DefenseControllerSkelton>& thrower, ThrowMotionKind kind, const Vector3& targetPos) {
    return thrower->CurrentPosition() +
           HorizontalDirection(thrower->CurrentPosition(), targetPos) * MotionDefine::ThrowMoveDistance(kind);
}

int BallFrames(const Ref<DefenseControllerSkelton>& thrower, ThrowMotionKind kind, const Vector3& targetPos) {
    const float speed = thrower->Throwing() * MotionDefine::ThrowThrowingScaling(kind);
    return FlightFrames(thrower, ReleasePoint(thrower, kind, targetPos), targetPos, speed);
}

}  // namespace

// The simulation starts from the fielder's present horizontal speed, or from a standstill when he
// has no UnitMove. Fielders share one default acceleration, while runners bring their own.
int StateDefenseUtil::GetFielderRunFrame(const Fielder& fielder, const Vector3& point) {
    const Ref<UnitMoveCharacter> move = fielder->UnitMove();
    return PathPlanner::SimulateFrameRunToTarget(HorizontalLength(fielder->CurrentPosition(), point),
                                                 move ? HorizontalMagnitude(move->Velocity()) : 0.0f,
                                                 fielder->RunningSpeed(), CharacterDefine::DEFAULT_ACCELERATION);
}

int StateDefenseUtil::GetRunnerRunFrame(const Runner& runner, const Vector3& point) {
    const Ref<UnitMoveCharacter> move = runner->UnitMove();
    return PathPlanner::SimulateFrameRunToTarget(HorizontalLength(runner->CurrentPosition(), point),
                                                 move ? HorizontalMagnitude(move->Velocity()) : 0.0f,
                                                 runner->RunningSpeed(), runner->Acceleration());
}

// The receiver must finish his run, get into the catch motion and have the margin left before the
// ball arrives. With motion 20, flight 40, run 30 and set-up 10, the ball takes 60 frames and the
// receiver 30 + 10 + 12 = 52, so the answer is yes. On failure minFrame is 0 and the blackboard
// stays as it was.
bool StateDefenseUtil::CanReceiveThrowWithStop(const Fielder& thrower, const Fielder& receiver,
                                               ThrowMotionKind throwMotKind, ThrowCatchMotionKind catchMotKind,
                                               const Vector3& targetPos, int& minFrame) {
    const int flight = BallFrames(thrower, throwMotKind, targetPos);
    const int motion = MotionDefine::ThrowFrame(throwMotKind);
    const int run = StateDefenseUtil::GetFielderRunFrame(receiver, targetPos);
    const int setUp = MotionDefine::ThrowCatchInFrame(catchMotKind);
    minFrame = 0;
    if (motion + flight < run + setUp + kReceiveSetUpMargin) return false;
    // Turned into an absolute frame on the control manager's counter. The figures above give now +
    // max(20, 30) + 10 + 12, which is now + 52.
    minFrame = InGameControlManager::I()->FrameCounter() + std::max(motion, run) + setUp + kReceiveSetUpMargin;
    InGameAIMaster::I()->GetBlackboard()->DefenseWork().PassInfo().SetCatchFrame(minFrame);
    return true;
}

// The receiver takes the ball on the move, so neither set-up nor margin is asked of him: arriving
// in the same frame as the ball is enough. On failure minFrame keeps whatever the caller passed
// in.
bool StateDefenseUtil::CanReceiveThrowWithRun(const Fielder& thrower, const Fielder& receiver,
                                              ThrowMotionKind throwMotKind, const Vector3& targetPos, int& minFrame) {
    const int ball = BallFrames(thrower, throwMotKind, targetPos) + MotionDefine::ThrowFrame(throwMotKind);
    const int run = StateDefenseUtil::GetFielderRunFrame(receiver, targetPos);
    if (ball < run) return false;
    minFrame = InGameControlManager::I()->FrameCounter() + std::max(run, ball);
    PassInfo& pass = InGameAIMaster::I()->GetBlackboard()->DefenseWork().PassInfo();
    // These three writes describe one running catch: its kind, its absolute frame, and its spot
    // with the height dropped to 0.
    pass.SetIsRunCatch(true);
    pass.SetCatchFrame(minFrame);
    pass.SetCatchPosition(SetY(targetPos, 0.0f));
    return true;
}

int StateDefenseUtil::GetMarginThrowFrame(MarginThrowFrameType type) {
    // The margins come from a configuration row; without the manager or the row the built-in
    // constants apply. Row values lose their fraction, so 7.9 becomes 7.
    const GameParameterConfigData* row =
        GlobalDataManager::IsValid()
            ? GlobalDataManager::I()->GetGameParameterConfigData(ConfigParameter::AI_MarginDefenseFrame)
            : nullptr;
    switch (type) {
        case MarginThrowFrameType::NOT_FLY_CAREFUL:
            return row ? static_cast<int>(row->param1) : MARGIN_THROW_FRAME_FROM_INFIELD;
        case MarginThrowFrameType::NOT_FLY:
            return row ? static_cast<int>(row->param2) : MARGIN_CLOSE_THROW_FRAME_FROM_INFIELD;
        case MarginThrowFrameType::FLY: return row ? static_cast<int>(row->param3) : MARGIN_THROW_FRAME_FROM_INFIELD;
    }
    return 0;
}

// Adds up motion, margin, and then either the fielder's own run or the flight plus his reaction.
// Motion 20, margin 10, flight 40 and reaction 5 make 75, which beats a runner who needs 76 frames
// but not one who needs 75. The out values are written on failure too, so they mean a playable
// base only together with true.
bool StateDefenseUtil::CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner,
                                                       BaseType& targetBase, Vector3& targetPos, int& defFrame) {
    targetBase = BaseType::Home;
    targetPos = Vector3::Zero;
    defFrame = kNoFrame;
    // This test cannot be left to PassesRunnerGate, because the runner's thinking is looked up
    // before the gate is reached.
    if (!runner || !runner->IsAlive()) return false;
    const RunnerThinking& thinking = ThinkingOf(runner);
    targetBase = thinking.TargetBase();
    targetPos = InGameFieldManager::I()->GetBasePoint(targetBase);
    // Passing false for isThinkReverse keeps the selector away from its random choice, so the
    // estimate draws no random number.
    defFrame = MotionDefine::ThrowFrame(SelectThrowMotionInfielder(
        defense, targetBase, targetPos, CatchSide::Center, false, CatchData::CatchKind::RunCatchDirect, false, false));
    const bool isFlyOut = InGameUmpire::I()->IsFlyOut;
    if (!PassesRunnerGate(runner, isFlyOut)) return false;
    MarginThrowFrameType margin = MarginThrowFrameType::FLY;
    if (!isFlyOut) {
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        // An out already made in this play, or a close contest, selects NOT_FLY; otherwise the
        // careful margin applies.
        margin = book->OnePlayAddedOut() != 0 || book->IsCloseContest() ? MarginThrowFrameType::NOT_FLY
                                                                        : MarginThrowFrameType::NOT_FLY_CAREFUL;
    }
    defFrame += GetMarginThrowFrame(margin);
    const Ref<DefenseControllerSkelton> cover = InGameAIMaster::I()->GetBaseCover(targetBase);
    // With nobody else covering the base the fielder takes the ball there himself, so his run
    // stands in for flight and reaction.
    if (!cover || cover->Role() == defense->Role()) {
        defFrame = AddFrames(defFrame, StateDefenseUtil::GetFielderRunFrame(defense, targetPos));
    } else {
        defFrame =
            AddFrames(defFrame, FlightFrames(defense, defense->CurrentPosition(), targetPos, defense->Throwing()) +
                                    defense->GetThrowReactionRate());
    }
    return defFrame < StateDefenseUtil::GetRunnerRunFrame(runner, targetPos);
}

bool StateDefenseUtil::CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner) {
    BaseType base = BaseType::Home;
    Vector3 pos;
    int frame = 0;
    return CheckToExecThrowingForInfielder(defense, runner, base, pos, frame);
}

// A lighter estimate that ignores base cover, reaction and the configured margin. Motion 20 and
// flight 40 come to 64 with the quick margin, so the runner must need at least 65 frames.
bool StateDefenseUtil::CheckOnlyToExecThrowingForInfielder(const Fielder& defense, const Runner& runner) {
    if (!PassesRunnerGate(runner, InGameUmpire::I()->IsFlyOut)) return false;
    const BaseType base = ThinkingOf(runner).TargetBase();
    const Vector3 position = InGameFieldManager::I()->GetBasePoint(base);
    const int motion = MotionDefine::ThrowFrame(SelectThrowMotionInfielder(
        defense, base, position, CatchSide::Center, false, CatchData::CatchKind::RunCatchDirect, false, false));
    const int flight = FlightFrames(defense, defense->CurrentPosition(), position, defense->Throwing());
    return motion + flight + kQuickInfieldMargin < StateDefenseUtil::GetRunnerRunFrame(runner, position);
}

bool StateDefenseUtil::CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner,
                                                        BaseType& targetBase, Vector3& targetPos, int& defFrame) {
    targetBase = BaseType::Home;
    targetPos = Vector3::Zero;
    defFrame = kNoFrame;
    if (!PassesRunnerGate(runner, InGameUmpire::I()->IsFlyOut)) return false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    targetBase = ThinkingOf(runner).TargetBase();
    targetPos = field->GetBasePoint(targetBase);
    defFrame = FlightFrames(defense, defense->CurrentPosition(), targetPos, defense->Throwing()) +
               MotionDefine::ThrowFrame(SelectThrowMotionOutfielder(defense, targetPos)) +
               MARGIN_THROW_FRAME_FROM_OUTFIELD;
    if (defFrame < StateDefenseUtil::GetRunnerRunFrame(runner, targetPos)) return true;
    // A lost race to any base but First or Second ends the check. For those two the target moves
    // one base on and the answer is true without a second race; defFrame still holds the figure
    // for the earlier base.
    if (targetBase != BaseType::First && targetBase != BaseType::Second) return false;
    // Too late for this base: throw ahead of him.
    targetBase = Next(targetBase);
    targetPos = field->GetBasePoint(targetBase);
    return true;
}

bool StateDefenseUtil::CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner) {
    BaseType base = BaseType::Home;
    Vector3 pos;
    int frame = 0;
    return CheckToExecThrowingForOutfielder(defense, runner, base, pos, frame);
}

bool StateDefenseUtil::CheckOnlyToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner,
                                                            const CatchData& catchData) {
    // The fly-out state comes from the given catch here, not from the umpire as in the other
    // checks.
    if (!PassesRunnerGate(runner, catchData.IsFlyOut())) return false;
    const Vector3 position = InGameFieldManager::I()->GetBasePoint(ThinkingOf(runner).TargetBase());
    // The result is dropped, so the call matters just for what it may change on the fielder. It
    // has to precede FlightFrames, which reads isLaserBeam().
    if (!defense->isLaserBeam()) defense->IsLaserBeamForRality();
    const int total = FlightFrames(defense, defense->CurrentPosition(), position, defense->Throwing()) +
                      MotionDefine::ThrowFrame(SelectThrowMotionOutfielder(defense, position));
    // A total of 100 frames against a runner who needs 90 passes, since 100 - 15 = 85.
    return total - kQuickOutfieldMargin < StateDefenseUtil::GetRunnerRunFrame(runner, position);
}

bool StateDefenseUtil::CheckToPredictToGetForceOut(const Fielder& defense) {
    // One forced runner who loses the quick race is enough, and the search stops at him.
    for (const Ref<RunnerControllerSkelton>& runner : InGameCharacterManager::I()->AliveRunners()) {
        if (runner->IsForceRunning() && CheckOnlyToExecThrowingForInfielder(defense, runner)) return true;
    }
    return false;
}

}  // namespace Korvex::AI
