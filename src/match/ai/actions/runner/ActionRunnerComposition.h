#pragma once

#include "src/match/ai/actions/runner/ActionElementRunner.h"

namespace Korvex::AI {

/// A chain of runner elements that looks, to the runner's controller, like the element now running: its allowance,
/// its target base and its running flag are those of the active element.
class ActionRunnerComposition : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    using ActionEntity::ActionEntity;

    void Activate() override { SetMyStatus(GoalStatus::Active); }
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override;
    /// The active element's id, or the action's own without one.
    ActionID ActionId() const override;

    BaseType TargetOccupation() const override;
    bool IsRunning() const override;

private:
    const IRunningHandler* ActiveRunningHandler() const;
};

/// Starts the runner for a base: out of his lead when he leads, then the run to the base.
class ActionRunnerNext final : public ActionRunnerComposition {
public:
    ActionRunnerNext();

    void Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase, bool isLeading);
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    ActionID ActionId() const override { return ActionID::RunnerNext; }

private:
    BaseType m_TargetBase = BaseType::Home;
    bool m_IsLeading = false;
    ActionElementRunnerStartRun m_ActStart;
    ActionElementRunnerRunToShortOfBase m_ActRunShort;
};

/// Sends the runner back to a base he left, turning round first when he runs fast away from it.
class ActionRunnerBack final : public ActionRunnerComposition {
public:
    ActionRunnerBack();

    void Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase, bool isLeading);
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    ActionID ActionId() const override { return ActionID::RunnerBack; }

private:
    BaseType m_TargetBase = BaseType::Home;
    bool m_IsLeading = false;
    ActionElementRunnerUturn m_ActUturn;
    ActionElementRunnerRunToShortOfBase m_ActRunShort;
};

}  // namespace Korvex::AI
