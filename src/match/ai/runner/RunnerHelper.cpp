/*
 * Times the race between a runner and the throw, and answers whether he may go on. RunnerHelper
 * estimates the frames the defense needs to bring the ball to a base, from the blackboard's pass
 * and catch plans or the ball's holder, and CanMoveToNextBase sets that against the runner's own
 * path plus a margin. Setup loads the margins and has to run first, or they count as 0.
 * StateRunnerUtil adds checks outside the race, such as the spacing to the runner ahead, and
 * points and headings around the bases.
 */
#include "src/match/ai/runner/RunnerHelper.h"

#include <climits>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/BaseZone.h"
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

namespace {

/// The throwing frames with a fielder's arm.
int ThrowFrames(const DefenseControllerSkelton& thrower, const Vector3& start, const Vector3& target) {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots) return 0;
    return shots->CalculateFrameOfThrowingFor(thrower.Throwing(), start, target, thrower.isLaserBeam(), true);
}

/// A sum of frames in which "no frame" stays "no frame" instead of wrapping round.
int AddFrames(int a, int b) {
    // Summed in 64 bits and clamped, because int overflow is undefined: INT_MAX + 40 gives
    // INT_MAX.
    const long long sum = static_cast<long long>(a) + static_cast<long long>(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

// Race helper

void RunnerHelper::Setup() {
    // Cleared first, so a missing manager or row leaves no stale margins behind;
    // GetMarginMoveToNextBaseFrame then returns 0.
    m_marginMoveToNextBaseFrameRateData.reset();
    if (!GlobalDataManager::IsValid()) return;
    if (const GameParameterConfigData* row =
            GlobalDataManager::I()->GetGameParameterConfigData(ConfigParameter::AI_BaseRunningCoeff)) {
        m_marginMoveToNextBaseFrameRateData = *row;
    }
}

int RunnerHelper::GetFrameToThrowingTargetBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase) {
    int catchFrame = 0;
    int throwFrame = 0;
    return GetFrameToThrowingTargetBase(std::move(runner), nextBase, catchFrame, throwFrame);
}

int RunnerHelper::GetFrameToThrowingTargetBase(Ref<RunnerControllerSkelton>, BaseType nextBase, int& outCatchFrame,
                                               int& outThrowFrame) {
    outCatchFrame = 0;
    outThrowFrame = 0;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!field || !master || !characters) return 0;
    // Planned catch times are values of the frame counter, so subtracting the present one gives
    // the frames left: a catch at 1290 seen at 1200 is 90 away.
    const int frame = InGameControlManager::I() ? InGameControlManager::I()->FrameCounter() : 0;
    const Vector3 target = field->GetBasePoint(nextBase);
    DefenseWork& work = master->GetBlackboard()->DefenseWork();
    const Ref<BattingBallBehaviour> ball = field->Ball();

    Ref<DefenseControllerSkelton> holder;
    Vector3 start;
    bool mayRelay = false;
    const PassInfo& pass = work.PassInfo();
    // A fixed pass counts while the ball is not held: the receiver throws on from where he will
    // catch it, without a relay. Once the ball is caught, its owner throws from where he stands
    // and the catch costs 0 frames.
    if (pass.IsPassFixed() && !(ball && ball->IsCatch)) {
        holder = characters->GetDefense(pass.ReceiverRole());
        start = pass.CatchPosition();
        outCatchFrame = AddFrames(pass.CatchFrame(), -frame);
    } else if (ball && ball->IsCatch) {
        holder = ball->Owner();
        if (holder) start = holder->CurrentPosition();
        // An infielder holding the ball throws straight to the base; of the holders, just an
        // outfielder may use the relay.
        mayRelay = holder && InGameExtension::IsOutfield(holder->MyRole());
    } else {
        for (int i = 0; i < DefenseWork::CatchDataNum; ++i) {
            const auto index = static_cast<DefenseIndex>(i);
            // The first index marked for the catch decides, and the break keeps later ones out. If
            // no fielder carries that index, `holder` stays null.
            if (!master->IsBallCatchRole(index)) continue;
            const CatchData& plan = work.GetCatchData(index);
            for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
                if (fielder && fielder->DefenseIndex() == index) holder = fielder;
            }
            start = plan.PositionOnCatch();
            outCatchFrame = AddFrames(plan.CatchFrame(), -frame);
            mayRelay = true;
            break;
        }
    }
    // Nobody is to hold the ball: the defense cannot be timed, and 0 makes every race answer no.
    if (!holder) {
        outCatchFrame = 0;
        return 0;
    }

    const Ref<DefenseControllerSkelton> relay = mayRelay && work.RelayPlayerRole() != RoleType::Unassigned
                                                    ? characters->GetDefense(work.RelayPlayerRole())
                                                    : nullptr;
    const float relayDistance = CharacterDefine::DistanceThreshouldForRelay();
    // Squares are compared to save the root. A throw of the threshold distance or more is split in
    // two, the second timed with the relay man's own arm from where he stands now.
    if (relay && InGameExtension::HorizontalLengthSqr(start, target) >= relayDistance * relayDistance) {
        const Vector3 relayPosition = relay->CurrentPosition();
        outThrowFrame =
            AddFrames(ThrowFrames(*holder, start, relayPosition), ThrowFrames(*relay, relayPosition, target));
    } else {
        outThrowFrame = ThrowFrames(*holder, start, target);
    }
    return AddFrames(outThrowFrame, outCatchFrame);
}

int RunnerHelper::GetMarginMoveToNextBaseFrame(MarginMoveToNextBaseFrameType type) const {
    if (!m_marginMoveToNextBaseFrameRateData) return 0;
    const GameParameterConfigData& row = *m_marginMoveToNextBaseFrameRateData;
    switch (type) {
        case MarginMoveToNextBaseFrameType::PositiveBunt: return static_cast<int>(row.param2);
        case MarginMoveToNextBaseFrameType::PositiveHome: return static_cast<int>(row.param5);
        default: return static_cast<int>(row.param1);
    }
}

bool RunnerHelper::CanMoveToNextBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase) {
    if (!runner) return false;
    const int defense = GetFrameToThrowingTargetBase(runner, nextBase);
    // Here 0 stands for a defense that could not be timed, not for an instant throw, so he stays.
    if (defense == 0) return false;

    MarginMoveToNextBaseFrameType type = MarginMoveToNextBaseFrameType::Normal;
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool isWaiting =
        master && master->GetBlackboard()->OffenseWork().GetRunnerThinking(runner->BeginningOccupation()).Status() ==
                      RunnerThinking::RunningStatus::WaitAndSee;
    const bool thirdWasEmpty = master && !master->GetBlackboard()->OffenseWork().DiamondCount().third;
    // The bunt margin is for a runner still waiting on second with third not marked as occupied,
    // and it wins over the home margin.
    if (isWaiting && umpire && umpire->IsBatterBunt() && runner->CurrentOccupation() == BaseType::Second &&
        thirdWasEmpty) {
        type = MarginMoveToNextBaseFrameType::PositiveBunt;
    } else if (nextBase == BaseType::Home) {
        type = MarginMoveToNextBaseFrameType::PositiveHome;
    }
    int margin = GetMarginMoveToNextBaseFrame(type);

    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return false;
    Vector3 start = runner->CurrentPosition();
    const Vector3 goal = field->GetBasePoint(nextBase);
    const BaseType heading = runner->TargetOccupation();
    if (nextBase != heading) {
        // He has to pass the base he heads for first: his way there is laid off beyond it, on the line from the goal.
        const Vector3 via = field->GetBasePoint(heading);
        // Keeps the length of both legs on one straight line: 10 short of second with third 27
        // beyond it, he is placed 10 behind second and 37 from the goal. The planner can then
        // treat it as a single run, and the extra margin pays for the turn.
        start = via - (goal - via).Normalized() * (via - start).Length();
        margin += MARGIN_TURN_BASE_FRAME;
    }
    const Vector3 velocity = runner->UnitMove() ? runner->UnitMove()->Velocity() : Vector3::Zero;
    const int run =
        PathPlanner::MakePathRunToTarget(goal, start, velocity, runner->RunningSpeed(), runner->Acceleration())
            .TotalFrame();
    // A tie goes to the runner: a run of 200 with a margin of 30 is on against a defense of 230,
    // but not against 229.
    return defense >= AddFrames(margin, run);
}

bool RunnerHelper::IsForcedMoveToNextBaseIn2Out(Ref<RunnerControllerSkelton> runner) const {
    if (!runner) return false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    if (ball && ball->IsCatchedOnce()) return false;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score || score->Out() != 2) return false;
    // With two out a caught fly ends the inning anyway, so he loses nothing by running on one, and
    // a forced runner has to go. Without a ball the force alone decides.
    return runner->IsForceRunning() || (ball && ball->IsExistBestFlyCatchPoint());
}

// Runner utilities

bool StateRunnerUtil::CanMoveUp(Ref<RunnerControllerSkelton> me, BaseType targetBase) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> ahead = characters && me ? characters->GetAliveNextRunner(me) : nullptr;
    if (!ahead) return true;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // For home with two out, neither the gap nor the thinking of the runner ahead is looked at.
    if (targetBase == BaseType::Home && score && score->Out() == 2) return true;
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    if (!master) return true;
    const RunnerThinking& aheadThinking =
        master->GetBlackboard()->OffenseWork().GetRunnerThinking(ahead->BeginningOccupation());
    // A runner ahead who is still leading or waiting to see the ball has chosen no base yet and may go back to the
    // one he stands by: that base is his as well, or the runner behind would take it and the two would end there.
    const RunnerThinking::RunningStatus aheadStatus = aheadThinking.Status();
    const bool isUndecided =
        aheadStatus == RunnerThinking::RunningStatus::Lead || aheadStatus == RunnerThinking::RunningStatus::WaitAndSee;
    const bool sameTarget =
        aheadThinking.TargetBase() == targetBase || (isUndecided && ahead->CurrentOccupation() == targetBase);
    const float gap = ahead->GetProgress() - me->GetProgress();
    // Sharing a base asks for a wider gap and a runner ahead who is already moving up. A gap of 70
    // is enough when the two want different bases but not for the same one, and 80 is still
    // refused there while the one ahead is leading.
    if (gap < (sameTarget ? 75.0f : 60.0f)) return false;
    if (sameTarget) return aheadStatus == RunnerThinking::RunningStatus::MoveUp;
    return true;
}

// Needs the umpire's Judge, two out, and a strikeout or four balls in the score; a missing manager
// gives false.
bool StateRunnerUtil::IsFullCountJudge() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!umpire || !score || !umpire->Judge() || score->Out() < 2) return false;
    return score->IsStrikeOut() || score->IsFourBall();
}

Vector3 StateRunnerUtil::GetForwardOnRoundAt(BaseType baseType) {
    // A quarter turn per base: enum value 1 gives 0 degrees, plain Forward, 2 gives -90 and 3
    // gives -180.
    const float degrees = static_cast<float>(static_cast<int>(baseType) - 1) * -90.0f;
    return Quaternion::AngleAxis(degrees, Vector3::Up) * Vector3::Forward;
}

Vector3 StateRunnerUtil::FirstRunThroughPoint() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return Vector3::Zero;
    const Ref<BaseZone> zone = field->GetBaseZone(BaseType::First);
    // Without a zone the point falls on the base itself. Otherwise it moves by the size up in x
    // and down in z: a base at (20, 0, 0) and a size of 2 give (22, 0, -2).
    const float size = zone ? zone->BaseZoneSize() : 0.0f;
    return field->GetBasePoint(BaseType::First) + Vector3(size, 0.0f, -size);
}

}  // namespace Korvex::AI
