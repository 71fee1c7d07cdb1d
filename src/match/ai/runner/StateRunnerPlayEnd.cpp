/*
 * Starts the closing actions of a runner whose play is over through an out, a run scored, a home
 * run or a foul. The out state picks its first step on entry and then advances through the steps
 * by update, while the other three start a single action guarded by a flag. Each action begins
 * only when the runner's current one can be left, so a request may wait several updates. OnEnter
 * has to run first, because it resets the step, timer or flag that OnUpdate relies on.
 */
#include "src/match/ai/runner/StateRunnerPlayEnd.h"

#include "src/match/ai/actions/runner/ActionRunnerAroundBase.h"
#include "src/match/ai/actions/runner/ActionRunnerLeaveField.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

namespace {

/// Frames a put-out runner stands before he walks off.
constexpr int kGoAwayWaitFrames = 3;

}  // namespace

// Out

void StateRunnerOut::OnEnter() {
    m_WaitTimer = 0;
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    OWork().GetRunnerThinking(owner->BeginningOccupation()).SetCategory(RunnerThinking::ThinkCategory::Out);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const float progress = owner->GetProgress();
    // Tested before his position, so on an infield fly or a walk-off he slows down and then waits
    // for IsFlyOut. Without an umpire the choice rests on progress alone.
    if (umpire && (umpire->JudgeInfieldFly || umpire->IsWalkOff())) {
        m_Step = Step::Decelerate;
    } else if (owner->BeginningOccupation() == BaseType::Home && progress > NO_GIVE_UP_PROGRESS &&
               progress <= FIRST_PROGRESS) {
        // A batter past 60 and up to 100 still runs on: 61 and 100 qualify, while 60 and 101 slow
        // down and leave.
        m_Step = Step::GoFirst;
    } else {
        m_Step = Step::GoAwayDecelerate;
    }
}

void StateRunnerOut::OnUpdate() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    switch (m_Step) {
        case Step::Decelerate:
            if (!owner->CanTransAction()) break;
            m_ActRunDec.Initialize();
            m_ActRunDec.Setup(owner);
            owner->ChangeAction(&m_ActRunDec);
            m_Step = Step::WaitCatch;
            break;
        case Step::WaitCatch:
            if (umpire && umpire->IsFlyOut) m_Step = Step::GoAwayDecelerate;
            break;
        case Step::GoAwayDecelerate:
            if (!owner->CanTransAction()) break;
            m_ActRunGoAwayDec.Initialize();
            m_ActRunGoAwayDec.Setup(owner);
            owner->ChangeAction(&m_ActRunGoAwayDec);
            m_Step = Step::GoAway;
            m_WaitTimer = 0;
            break;
        case Step::GoAway: {
            if (!owner->CanTransAction()) break;
            // Counts only updates in which he can change action; starting from 0, the third one
            // reaches the limit.
            ++m_WaitTimer;
            // Read anew on each update: after a walk-off, a runner whose current base is not home
            // stays in this step.
            const bool staysAfterWalkOff =
                umpire && umpire->IsWalkOff() && owner->CurrentOccupation() != BaseType::Home;
            if (m_WaitTimer >= kGoAwayWaitFrames && !staysAfterWalkOff) {
                Begin<ActionRunnerGoAway>(false);
                m_Step = Step::Done;
            }
            break;
        }
        case Step::GoFirst:
            if (!owner->CanTransAction()) break;
            if (owner->CurrentActionID() != ActionID::RunnerRunThrough) {
                Begin<ActionRunnerRunThrough>(true, false);
                m_Step = Step::Done;
            } else {
                // He is already running through the base, so the action is not started twice and
                // the wait begins from zero.
                m_Step = Step::GoAway;
                m_WaitTimer = 0;
            }
            break;
        case Step::Done: break;
    }
}

// Home in

void StateRunnerHomeIn::OnEnter() {
    m_DoneAction = false;
    RaiseOutAction();
}

void StateRunnerHomeIn::OnUpdate() {
    RaiseOutAction();
}

void StateRunnerHomeIn::RaiseOutAction() {
    // Called on entry and on every update; the flag keeps the action from restarting each frame.
    if (m_DoneAction || !CanTransAction()) return;
    m_DoneAction = true;
    Begin<ActionRunnerGoAway>(false);
}

// Home run

void StateRunnerHomerun::OnEnter() {
    m_DoneAction = false;
    RaiseAction();
}

void StateRunnerHomerun::OnUpdate() {
    RaiseAction();
}

void StateRunnerHomerun::RaiseAction() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (m_DoneAction || !owner || !owner->CanTransAction()) return;
    m_DoneAction = true;
    // The base is read when the trot starts, which may be later than entry.
    Begin<ActionRunnerOnHomerun>(owner->CurrentOccupation());
}

// Foul

void StateRunnerFoul::OnEnter() {
    const Ref<RunnerControllerSkelton> owner = Owner();
    // Decided once on entry: a runner who was standing then is not halted, even if he moves later.
    m_CheckStop = owner && owner->IsRunning();
}

void StateRunnerFoul::OnUpdate() {
    if (!m_CheckStop || !CanTransAction()) return;
    m_CheckStop = false;
    Begin<ActionRunnerHalt>();
}

}  // namespace Korvex::AI
