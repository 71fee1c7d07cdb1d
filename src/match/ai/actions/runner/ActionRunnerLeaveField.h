#pragma once

#include <vector>

#include "src/match/ai/actions/runner/ActionElementRunner.h"

namespace Korvex::AI {

/// The runner actions that end a runner's part in a play: leaving the field, running through first base, and the
/// home-run trot.

/// Walks off to the bench behind home plate on the runner's side, once he has come to a stop.
class ActionRunnerGoAway final : public ActionEntity<RunnerControllerSkelton> {
public:
    NESTED_ENUM(Step, int, DECELERATE, WALK_TO_BENCH)

    ActionRunnerGoAway() : ActionEntity(ActionID::RunnerGoAway) { m_ListBSD.reserve(4); }

    /// With `isForce` the walk starts without waiting for the runner to stop.
    void Setup(Ref<RunnerControllerSkelton> owner, bool isForce);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

    /// The bench point for a runner standing at `position`: 5 m behind home plate, 15 m to his side.
    static Vector3 BenchPoint(const Vector3& position);

private:
    Step m_Step = Step::DECELERATE;
    std::vector<BuildSplineData> m_ListBSD;
    bool m_IsForce = false;
};

/// The batter-runner runs through first base, then walks back to it, walks off when out, or slows down beyond it
/// when the ball is dead.
class ActionRunnerRunThrough final : public ActionEntity<RunnerControllerSkelton>, public IRunningHandler {
public:
    ActionRunnerRunThrough() : ActionEntity(ActionID::RunnerRunThrough) {}

    void Setup(Ref<RunnerControllerSkelton> owner, bool isOut, bool isScheduledToBallDead);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

    BaseType TargetOccupation() const override { return BaseType::First; }
    bool IsRunning() const override;

private:
    ActionElementRunnerRunThroughFirst m_ActRunThroughFirst;
    ActionElementRunnerMoveOnBase m_ActMoveOnBase;
    ActionElementRunnerStopOnBase m_ActStopOnBase;
    ActionRunnerGoAway m_ActRunnerGoAway;
    ActionElementRunnerDecelerateToTarget m_ActRunnerDecTarget;
    bool m_IsOut = false;
    bool m_IsScheduledToBallDead = false;
};

/// Trots around the remaining bases to home plate after a home run.
class ActionRunnerOnHomerun final : public ActionEntity<RunnerControllerSkelton> {
public:
    static constexpr float RUNNING_SPEED_SPECIAL = 18.0f;
    static constexpr float RUNNING_SPEED_NORMAL = 25.0f;

    ActionRunnerOnHomerun() : ActionEntity(ActionID::RunnerOnHomerun) { m_ListBSD.reserve(5); }

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType startBase);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    BaseType m_StartBase = BaseType::Home;
    std::vector<BuildSplineData> m_ListBSD;
};

}  // namespace Korvex::AI
