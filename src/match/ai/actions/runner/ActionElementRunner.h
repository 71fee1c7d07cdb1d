#pragma once

#include <vector>

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

/// The motor steps that runner actions chain: each belongs to the action that built it and is set up again at every
/// activation. Those that carry the runner toward a base answer the controller's running questions.

/// Out of the lead into the run: the animation's root motion moves the runner until its move ends.
class ActionElementRunnerStartRun final : public ActionElementMotionMove<RunnerControllerSkelton>,
                                          public IRunningHandler {
public:
    ActionElementRunnerStartRun() : ActionElementMotionMove(ActionID::RunElemStartRun) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase);
    void Activate() override;
    void Terminate() override {}

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

private:
    BaseType m_TargetBase = BaseType::Home;
};

/// Turns round by the animation, the mover standing still, until the turn's move ends.
class ActionElementRunnerUturn final : public ActionElementMotionMove<RunnerControllerSkelton>, public IRunningHandler {
public:
    ActionElementRunnerUturn() : ActionElementMotionMove(ActionID::RunElemUturn) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase);
    void Activate() override;
    void Terminate() override {}

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

private:
    BaseType m_TargetBase = BaseType::Home;
};

/// Runs to a base point, arriving at full speed.
class ActionElementRunnerRunToShortOfBase final : public ActionElement<RunnerControllerSkelton>,
                                                  public IRunningHandler {
public:
    ActionElementRunnerRunToShortOfBase() : ActionElement(ActionID::RunElemRunToShortOfBase) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

    BaseType TargetOccupation() const override { return m_TargetBase; }
    bool IsRunning() const override { return true; }

private:
    BaseType m_TargetBase = BaseType::Home;
};

/// The batter-runner runs past first base and slows to a jog; no other action may take over until he has jogged
/// for a while.
class ActionElementRunnerRunThroughFirst final : public ActionElement<RunnerControllerSkelton>, public IRunningHandler {
public:
    NESTED_ENUM(Step, int, RunTo = 0, Decelerate = 2)

    ActionElementRunnerRunThroughFirst() : ActionElement(ActionID::RunElemRunThroughFirst) {}

    void Setup(Ref<RunnerControllerSkelton> owner);
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return m_FrameCounterForAllowTransition < 1; }

    BaseType TargetOccupation() const override { return BaseType::First; }
    bool IsRunning() const override;

private:
    Step m_Step = Step::RunTo;
    int m_FrameCounterForAllowTransition = 0;
};

/// After running through, curves out to the foul side and walks back onto first base.
class ActionElementRunnerMoveOnBase final : public ActionElement<RunnerControllerSkelton> {
public:
    static constexpr float MoveSpeed = 2.75f;

    ActionElementRunnerMoveOnBase() : ActionElement(ActionID::RunElemMoveOnBase) { m_ListBSD.reserve(4); }

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    std::vector<BuildSplineData> m_ListBSD;
};

/// Stands the runner on a base and starts his after-play idle.
class ActionElementRunnerStopOnBase final : public ActionElement<RunnerControllerSkelton> {
public:
    static constexpr float IDLE_MOTION_CHANGE_TIME = 0.0f;

    ActionElementRunnerStopOnBase() : ActionElement(ActionID::RunElemStopOnBase) {}

    void Setup(Ref<RunnerControllerSkelton> owner, BaseType targetBase);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    BaseType m_TargetBase = BaseType::Home;
    float m_ChangeIdleTimer = 0.0f;
};

/// Slows down on the present heading until at rest.
class ActionElementRunnerDecelerate final : public ActionElement<RunnerControllerSkelton> {
public:
    ActionElementRunnerDecelerate() : ActionElement(ActionID::RunElemDecelerate) {}

    void Setup(Ref<RunnerControllerSkelton> owner) { SetOwner(std::move(owner)); }
    void Activate() override;
    GoalStatus Process(float stepTime) override;
};

/// Runs to a point and comes to rest on it.
class ActionElementRunnerDecelerateToTarget final : public ActionElement<RunnerControllerSkelton> {
public:
    ActionElementRunnerDecelerateToTarget() : ActionElement(ActionID::RunElemDecelerateToTarget) {}

    void Setup(Ref<RunnerControllerSkelton> owner, const Vector3& targetPoint);
    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    Vector3 m_TargetPoint;
};

/// Shows the halt pose and stays in it until the action is replaced.
class ActionElementRunnerHalt final : public ActionElement<RunnerControllerSkelton> {
public:
    ActionElementRunnerHalt() : ActionElement(ActionID::RunElemHalt) {}

    void Setup(Ref<RunnerControllerSkelton> owner) { SetOwner(std::move(owner)); }
    void Activate() override;
    GoalStatus Process(float stepTime) override;
};

/// A slide, moved by the animation; the runner's collision is widened while it lasts.
class ActionElementRunnerSliding final : public ActionElement<RunnerControllerSkelton> {
public:
    ActionElementRunnerSliding() : ActionElement(ActionID::RunElemSliding) {}

    void Setup(Ref<RunnerControllerSkelton> owner, SlidingKind kind);
    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool HandleMessage(const Message& msg) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    SlidingKind m_Kind = SlidingKind::Normal;
};

/// Runs to a point and stops on it.
class ActionElementRunnerRunToTarget final : public ActionElement<RunnerControllerSkelton> {
public:
    ActionElementRunnerRunToTarget(Ref<RunnerControllerSkelton> owner, const Vector3& targetPoint);

    void Activate() override;
    GoalStatus Process(float stepTime) override;

private:
    Vector3 m_TargetPoint;
};

}  // namespace Korvex::AI
