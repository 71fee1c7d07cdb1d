#pragma once

#include <vector>

#include "src/match/ai/actions/runner/ActionElementRunner.h"

namespace Korvex::AI {

/// The runner actions around a base: leading off, running part of the way, halting, standing on the base, running
/// on past it, and sliding into it.

/// Takes the lead and holds it, looking at the pitcher, until a state replaces it.
class ActionRunnerLead final : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    ActionRunnerLead() : ActionEntity(ActionID::RunnerLead) {}

    void Setup(Ref<RunnerControllerSkelton> owner) { SetOwner(std::move(owner)); }
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    void Terminate() override;
    ActionID ActionId() const override { return ActionID::RunnerLead; }

    BaseType TargetOccupation() const override;
    bool IsRunning() const override { return false; }
};

/// Runs to a point between the bases and waits there, watching the ball.
class ActionRunnerHalfWay final : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    ActionRunnerHalfWay() : ActionEntity(ActionID::RunnerHalfWay) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase, const Vector3& targetPoint);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

private:
    BaseType m_TargetBase = BaseType::Home;
    Vector3 m_TargetPoint;
};

/// Slows down and halts where the runner is, until replaced.
class ActionRunnerHalt final : public ActionEntity<RunnerControllerSkelton> {
public:
    ActionRunnerHalt() : ActionEntity(ActionID::RunnerHalt) {}

    void Setup(Ref<RunnerControllerSkelton> owner) { SetOwner(std::move(owner)); }
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    ActionElementRunnerDecelerate m_ActDec;
    ActionElementRunnerHalt m_ActHalt;
};

/// Puts the runner standing on the base he occupies, facing home plate, until replaced.
class ActionRunnerStop final : public ActionEntity<RunnerControllerSkelton> {
public:
    ActionRunnerStop() : ActionEntity(ActionID::RunnerStop) {}

    void Setup(Ref<RunnerControllerSkelton> owner);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    BaseType m_TargetBase = BaseType::Home;
};

/// Runs on past a base toward the next one at full speed, rounding the bases on the way, until replaced.
class ActionRunnerKeepRunning final : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    ActionRunnerKeepRunning() : ActionEntity(ActionID::RunnerKeepRunning) { m_ListBSD.reserve(4); }

    void Setup(Ref<RunnerControllerSkelton> runner, BaseType targetBase);
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    void Terminate() override;

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

private:
    BaseType m_TargetBase = BaseType::Home;
    bool m_ThroughPreviousBase = false;
    std::vector<BuildSplineData> m_ListBSD;
};

/// Runs to a point short of the base and slides into it.
class ActionRunnerSliding final : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    NESTED_ENUM(Step, int, Run, Sliding)

    ActionRunnerSliding() : ActionEntity(ActionID::RunnerSliding) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase, bool isTurning);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

    /// Where the slide starts for a runner at `runnerPosition`.
    static Vector3 SlideStartPoint(BaseType targetBase, const Vector3& basePoint, const Vector3& runnerPosition);

private:
    Step m_Step = Step::Run;
    BaseType m_TargetBase = BaseType::Home;
    ActionElementRunnerSliding m_ElemSliding;
    bool m_IsTurning = false;
};

}  // namespace Korvex::AI
