/*
 * Runs the advance from base to base and decides, near each one, whether to stop there or go on.
 * OnEnter picks a step and starts the run if needed; OnUpdate first applies the rules that
 * overrule any step (foul fly, waiting short of home, runner ahead too close) and then acts on the
 * step. JudgeStopOrContinue is the centre: it leads to Continue, with the target moved one base
 * on, or to Stop, with a closing action. Stop and Return only write the shared RunnerThinking
 * record, which the running core's conditions read to leave this state.
 */
#include "src/match/ai/runner/StateRunnerMoveUp.h"

#include <cmath>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/actions/runner/ActionRunnerComposition.h"
#include "src/match/ai/actions/runner/ActionRunnerLeaveField.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

namespace {

using Status = RunnerThinking::RunningStatus;

/// An unforced runner goes back when the runner ahead is less than this far in front.
constexpr float kRoomBehindPriorRunner = 60.0f;
/// A pass to home that the catcher receives within this many frames is met by a turning slide.
constexpr int kHomePassSlideFrames = 59;

}  // namespace

void StateRunnerMoveUp::OnEnter() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    RunnerThinking& thinking = Thinking();
    m_Step = NeedMoveUp() ? Step::ForceAdvance : Step::WatchPriorRunner;
    // He needs a new action if he stands still, was not advancing, or is only going halfway.
    // WaitExecuteNext is tried at once, and if his current action cannot be replaced yet, the step
    // stays and OnUpdate tries again.
    if (!owner->IsRunning() || thinking.Status() != Status::MoveUp ||
        owner->CurrentActionID() == ActionID::RunnerHalfWay) {
        m_Step = Step::WaitExecuteNext;
        WaitExecuteNext();
    }
    // A pending rethink puts him through the check on the runner ahead, even when ForceAdvance was
    // chosen above.
    if (thinking.TargetBase() != BaseType::First && thinking.TargetBase() != owner->CurrentOccupation() &&
        thinking.RethinkMoveUp()) {
        m_Step = Step::WatchPriorRunner;
    }
}

void StateRunnerMoveUp::OnUpdate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    RunnerThinking& thinking = Thinking();
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();

    // On a settled foul fly without an error he goes back. A runner whose current base is still
    // Home has no base to return to, as Return would make Home his target, so he halts where he
    // is.
    if (thinking.TargetBase() != BaseType::First && ball && ball->IsDeterminedFoulFly() && umpire &&
        !umpire->IsErrorOccured()) {
        if (owner->CurrentOccupation() != BaseType::Home) {
            Return();
        } else {
            Stop();
            Begin<ActionRunnerHalt>();
        }
        return;
    }
    const bool fairOnGround = ball && ball->TouchedGround() && !ball->IsScheduledToFoul();
    // Until the ball is down in fair ground he waits short of home instead of scoring. The action
    // ID test keeps the halt from being started again on each update, and the WatchPriorRunner
    // step lets him be judged afresh once the ball is down.
    if (thinking.TargetBase() == BaseType::Home && ball && !fairOnGround && owner->GetProgress() >= WAIT_HOME_BASE) {
        if (owner->CurrentActionID() != ActionID::RunnerHalt) Begin<ActionRunnerHalt>();
        m_Step = Step::WatchPriorRunner;
        return;
    }
    // Keeps an unforced runner between bases from running up on the one ahead: with progress 250
    // ahead and 195 here the gap is 55 and he returns, while with 260 it is 65 and he goes on.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> ahead = characters ? characters->GetAliveNextRunner(owner) : nullptr;
    if (ahead && !IsForced() && !owner->IsOnBase() && thinking.TargetBase() != BaseType::Home &&
        thinking.TargetBase() != BaseType::First &&
        ahead->GetProgress() - owner->GetProgress() < kRoomBehindPriorRunner) {
        Return();
        return;
    }

    switch (m_Step) {
        case Step::WaitExecuteNext: WaitExecuteNext(); break;
        case Step::WatchPriorRunner:
            if (!IsForced() && !StateRunnerUtil::CanMoveUp(owner, thinking.TargetBase())) {
                Return();
                break;
            }
            // The runner ahead who holds the target base lifts this runner's force, unless he is forced on
            // himself: then he leaves the base, and the runner behind lifted from his force would stay short and
            // end the play on a base with another runner. A runner ahead who has already reached the base he was
            // forced to is forced on no more, whatever his duty still says, and stays.
            if (ahead && ahead->CurrentOccupation() == thinking.TargetBase() && ahead->IsOnBase()) {
                const bool isAheadForced = ahead->Duty() == RunnerDuty::Maybe || ahead->Duty() == RunnerDuty::Advance;
                // If the runner ahead began on Second and is still there, he has to leave and this
                // runner's force stays. If he began on First and has reached Second, he remains
                // there, and a batter-runner heading for Second loses his force.
                const bool isAheadForcedOn =
                    isAheadForced && ahead->CurrentOccupation() == ahead->BeginningOccupation();
                if (!isAheadForcedOn) owner->UpdateDutyTo(RunnerDuty::None);
            }
            JudgeStopOrContinue();
            break;
        // Skips the tests on the runner ahead that WatchPriorRunner makes.
        case Step::ForceAdvance: JudgeStopOrContinue(); break;
        case Step::Stop:
            // His current base becomes the target only when he gets there, so until then the
            // closing action simply runs on.
            if (thinking.TargetBase() != owner->CurrentOccupation()) break;
            if (CanTransAction() && thinking.RethinkMoveUp()) {
                RethinkMoveUp();
            } else {
                Stop();
            }
            break;
        case Step::Continue:
            // Continue has set the target two bases beyond his current one. With First as current
            // base and Third as target, Next gives Second and he waits; once Second is his current
            // base, Next gives Third and the second decision can be made.
            if (thinking.TargetBase() != InGameExtension::Next(owner->CurrentOccupation())) break;
            // Puts that decision off until he is a set distance past the base, so it uses a later
            // position of the ball than the one before the touch.
            if (std::fmod(owner->GetProgress(), 100.0f) < THINK_AFTER_TOUCH_BASE_TIMING) break;
            if (IsForced() || ThinkAfterTouchBase()) {
                m_Step = Step::WatchPriorRunner;
            } else {
                Return();
            }
            break;
    }
}

void StateRunnerMoveUp::WaitExecuteNext() {
    if (ExecuteMoveUp(Thinking().TargetBase())) m_Step = NeedMoveUp() ? Step::ForceAdvance : Step::WatchPriorRunner;
}

bool StateRunnerMoveUp::ExecuteMoveUp(BaseType targetBase) {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->CanTransAction()) return false;
    // The lead has to end before IsLeading is read for the new action.
    if (owner->IsLeading() && owner->BeginningOccupation() == BaseType::Home) owner->EndLead();
    Begin<ActionRunnerNext>(targetBase, owner->IsLeading());
    return true;
}

void StateRunnerMoveUp::ExecuteContinue(BaseType targetBase) {
    Begin<ActionRunnerKeepRunning>(targetBase);
}

// Does nothing while he is far from the target, so the same step asks again on the next update.
// Close enough, he gets his decision once, because both outcomes change m_Step. Distances and
// limits are squared, which avoids a square root.
void StateRunnerMoveUp::JudgeStopOrContinue() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!owner || !field) return;
    RunnerThinking& thinking = Thinking();
    const BaseType target = thinking.TargetBase();
    const float distanceSqr =
        InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), field->GetBasePoint(target));
    const float limit = target == BaseType::Home ? CHECK_DIST_TO_HOME_SQR : CHECK_DIST_SQR;
    // After a strikeout or walk with two out, a runner who was not stealing is judged at any
    // distance.
    if (distanceSqr > limit && !IsNoStealFullCountJudge()) return;

    if (ThinkBeforeTouchBase()) {
        m_Step = Step::Continue;
        thinking.SetTargetBase(InGameExtension::Next(target));
        ExecuteContinue(thinking.TargetBase());
        return;
    }

    m_Step = Step::Stop;
    const Ref<BattingBallBehaviour> ball = field->Ball();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool halts = IsNoStealFullCountJudge() && !(umpire && umpire->IsSqueezeOccured());
    const bool caughtOnce = ball && ball->IsCatchedOnce();
    switch (target) {
        case BaseType::First: Begin<ActionRunnerRunThrough>(false, ball && ball->IsScheduledToBallDead()); break;
        // A halt comes before a slide here, and a slide is used only once the ball has been
        // fielded; otherwise he runs normally to the base.
        case BaseType::Second:
        case BaseType::Third:
            if (halts) {
                Begin<ActionRunnerHalt>();
            } else if (caughtOnce) {
                Begin<ActionRunnerSliding>(target, false);
            } else {
                Begin<ActionRunnerNext>(target, owner->IsLeading());
            }
            break;
        case BaseType::Home: {
            const Ref<DefenseControllerSkelton> holder = ball ? ball->Owner() : nullptr;
            const PassInfo& pass = DWork().PassInfo();
            const int frame = InGameControlManager::I() ? InGameControlManager::I()->FrameCounter() : 0;
            // The subtraction is widened to long long so that extreme catch frames cannot
            // overflow. With the counter at 1000, a catch at frame 1059 still counts and one at
            // 1060 does not.
            const bool passHome = pass.TargetBase() == BaseType::Home &&
                                  static_cast<long long>(pass.CatchFrame()) - frame <= kHomePassSlideFrames &&
                                  pass.ReceiverRole() == RoleType::Catcher;
            const bool catcherReady = (holder && holder->MyRole() == RoleType::Catcher) || passHome;
            // He slides only if the catcher has the ball or is about to, and only while enough
            // distance is left for it. At home this is tested before the halt, the reverse of
            // second and third.
            if (distanceSqr > CHECK_DIST_TO_HOME_SLIDING_SQR && caughtOnce && catcherReady) {
                Begin<ActionRunnerSliding>(BaseType::Home, true);
            } else if (halts) {
                Begin<ActionRunnerHalt>();
            } else {
                Begin<ActionRunnerNext>(BaseType::Home, owner->IsLeading());
            }
            break;
        }
    }
}

// Decides before he touches the base whether to run on to the one after it. With First as current
// base he is heading for Second, and the question is about Third. Tagging up or an at-bat that
// ended the play rules it out.
bool StateRunnerMoveUp::ThinkBeforeTouchBase() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->IsAlive()) return false;
    const RunnerThinking& thinking = Thinking();
    if (thinking.Status() != Status::MoveUp || thinking.TaggingUp() || StateRunnerUtil::IsFullCountJudge()) {
        return false;
    }
    const BaseType heading = InGameExtension::Next(owner->CurrentOccupation());
    const BaseType next = InGameExtension::Next(heading);
    // The base after Home is First, so a runner who began on a base ends his run at home.
    if (next == BaseType::First && owner->BeginningOccupation() != BaseType::Home) return false;
    if (!StateRunnerUtil::CanMoveUp(owner, next)) return false;
    // Comes before the tests on the ball, since a forced runner with two out goes wherever it is.
    if (RunnerHelper::I()->IsForcedMoveToNextBaseIn2Out(owner)) return true;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    // With the ball in the infield he does not try for an extra base, and the frame race is not
    // calculated.
    if (!ball || field->IsInfield(ball->GetRealPosition())) return false;
    if (heading == BaseType::First && ball->IsCatchedOnce()) return false;
    if (next == BaseType::First) return true;
    return RunnerHelper::I()->CanMoveToNextBase(owner, next);
}

// The second look, after the touch: his current base has moved on, so the base asked about is one
// ahead instead of two, and it is the same base as before.
bool StateRunnerMoveUp::ThinkAfterTouchBase() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner || !owner->IsAlive()) return false;
    const BaseType next = InGameExtension::Next(owner->CurrentOccupation());
    if (!StateRunnerUtil::CanMoveUp(owner, next)) return false;
    if (RunnerHelper::I()->IsForcedMoveToNextBaseIn2Out(owner)) return true;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    if (!ball || field->IsInfield(ball->GetRealPosition())) return false;
    return RunnerHelper::I()->CanMoveToNextBase(owner, next);
}

// The flag is cleared first, so he gets one attempt. If it fails, the step is still Stop, and the
// next update ends the advance through Stop unless the flag has been set again.
void StateRunnerMoveUp::RethinkMoveUp() {
    RunnerThinking& thinking = Thinking();
    thinking.SetRethinkMoveUp(false);
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    const BaseType next = InGameExtension::Next(owner->CurrentOccupation());
    if (!StateRunnerUtil::CanMoveUp(owner, next) || !RunnerHelper::I()->CanMoveToNextBase(owner, next)) return;
    thinking.SetTargetBase(next);
    ExecuteContinue(next);
    m_Step = Step::WatchPriorRunner;
}

// A runner who attempted a steal is left out, so he keeps to the usual distance limits and is not
// halted early.
bool StateRunnerMoveUp::IsNoStealFullCountJudge() const {
    return StateRunnerUtil::IsFullCountJudge() && !Thinking().AttemptSteal();
}

void StateRunnerMoveUp::Stop() {
    Thinking().SetStatus(Status::Stop);
}

// Goes back to the last base he reached, not to the one he began on as in StateRunnerLead. No
// action is started here.
void StateRunnerMoveUp::Return() {
    RunnerThinking& thinking = Thinking();
    thinking.SetStatus(Status::Return);
    const Ref<RunnerControllerSkelton> owner = Owner();
    thinking.SetTargetBase(owner ? owner->CurrentOccupation() : BaseType::Home);
}

}  // namespace Korvex::AI
