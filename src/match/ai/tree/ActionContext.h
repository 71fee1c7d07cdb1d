#pragma once

#include <climits>

#include "src/match/ai/tree/Message.h"

namespace Korvex {
class GameCharacterController;
}

namespace Korvex::AI {

/// The identifiers of the pooled actions; `None` stands for no action.
/// 0 to 44 are the pooled actions, 46 to 63 the elements inside them.
NAMED_ENUM(ActionID, int, DefenseDecelerate, DefenseRunStop, DefenseRunToTarget, DefenseRunToTouchBase,
           DefenseBackToPosition, DefenseThrow, DefenseThrowFeint, DefenseThrowQuick, DefenseThrowRelay,
           DefenseThrowFromBase, DefenseBaseTouch, DefenseChaseBall, DefenseReadyForReceiveThrow, DefenseReceiveThrow,
           DefenseReceiveThrowWithRun, DefenseReceiveThrowOnBase, DefenseHaveNothingToDo, DefenseWatch, DefenseCover,
           DefenseCatchWithStop, DefenseCatch, DefenseRunCatchAndTurn, DefenseCatchTry, DefenseCatchVerticalJump,
           DefenseCatchJump, DefenseCatchDiving, DefenseCatchSliding, DefenseCatchWithBackRun, DefenseChangeStaging,
           DefenseBackupThrow, DefenseAssistThrow, PitcherReactToComeBacker, PitcherTurnRound, BatterHit, RunnerHalt,
           RunnerLead, RunnerHalfWay, RunnerGoAway, RunnerNext, RunnerBack, RunnerKeepRunning, RunnerOnHomerun,
           RunnerSliding, RunnerRunThrough, RunnerStop, ActionNum, CmnWaitFrame, DefElemThrow, DefElemPlayCatch,
           BatElemImpact, BatElemBuntImpact, RunElemDecelerate, RunElemDecelerateToTarget, RunElemHalt,
           RunElemMoveOnBase, RunElemStopOnBase, RunElemStartRun, RunElemRunToShortOfBase, RunElemRunToTarget,
           RunElemUturn, RunElemSliding, RunElemRunThroughFirst, RunElemContinue, RunElemLead, CommonContext,
           None = INT_MAX)

NAMED_ENUM(GoalStatus, int, Inactive, Active, Completed)

/// What the context, the pool and the states see of any action or action element.
class IActionEntity {
public:
    virtual ~IActionEntity() = default;
    virtual bool IsInactive() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void Activate() = 0;
    virtual void Terminate() = 0;
    virtual GoalStatus Process(float stepTime) = 0;
    /// True when the message was consumed.
    virtual bool HandleMessage(const Message& msg) = 0;
    virtual bool AllowTransition() const = 0;
    virtual ActionID ActionId() const = 0;
    virtual void Initialize() = 0;
};

/// A piece of work that is activated, processed once per fixed step until it completes, and terminated.
template <class T>
class Goal {
public:
    explicit Goal(int id) : Id(id) {}
    virtual ~Goal() = default;

    virtual void Activate() = 0;
    virtual void Terminate() {}
    virtual GoalStatus Process(float stepTime) = 0;
    virtual bool HandleMessage(const Message&) { return false; }
    virtual void Initialize() {
        m_MyStatus = GoalStatus::Inactive;
        m_Owner = nullptr;
    }

    GoalStatus MyStatus() const { return m_MyStatus; }
    void SetMyStatus(GoalStatus status) { m_MyStatus = status; }
    Ref<T> Owner() const { return m_Owner; }
    void SetOwner(Ref<T> owner) { m_Owner = std::move(owner); }
    bool IsInactive() const { return m_MyStatus == GoalStatus::Inactive; }
    bool IsActive() const { return m_MyStatus == GoalStatus::Active; }
    bool IsCompleted() const { return m_MyStatus == GoalStatus::Completed; }
    void ActivateIfInactive() {
        if (IsInactive()) Activate();
    }

    const int Id;

private:
    GoalStatus m_MyStatus = GoalStatus::Inactive;
    Ref<T> m_Owner;
};

/// The one running action of a character. The controller processes it each fixed step, after the brain.
class ActionContext final : public Goal<GameCharacterController> {
public:
    explicit ActionContext(Ref<GameCharacterController> owner);

    IActionEntity* CurrentAction() const { return m_CurrentAction; }

    /// Ends and gives back the current action, then starts `action` at once.
    void ChangeAction(IActionEntity* action);
    void Activate() override { SetMyStatus(GoalStatus::Active); }
    /// Steps the current action; one that has completed is ended, given back, and reported to the owner.
    GoalStatus Process(float stepTime) override;
    bool HandleMessage(const Message& msg) override;
    /// Gives the current action back without ending it.
    void Clear();

private:
    void ReturnAction(IActionEntity* action);

    IActionEntity* m_CurrentAction = nullptr;
};

}  // namespace Korvex::AI
