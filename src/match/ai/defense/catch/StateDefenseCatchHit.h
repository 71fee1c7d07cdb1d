#pragma once

#include <optional>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

class DefenseThinking;

/// Fields a ball on the ground or on the run, then decides where it goes: a throw to the base a runner heads for,
/// the ball carried to that base when the fielder is quicker than the runner, or, for an outfielder, a throw to the
/// relay man or to second. When the ball gets through him, it picks who recovers it.
class StateDefenseCatchHit final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, None, WaitAction, Decelerate, ThinkThrow)
    NESTED_ENUM(Destination, int, None, Throw, TouchBase, Error)

    /// Play frame before which a fielder who let the ball through is held still in the re-selection.
    static constexpr int m_CantMoveFrame = 30;
    /// Within 3 m of the target the fielder runs there himself.
    static constexpr int ForceRunDistSqr = 9;

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToThrow() const { return m_Dest == Destination::Throw; }
    bool CheckToTouchBase() const { return m_Dest == Destination::TouchBase; }
    bool CheckToError() const { return m_Dest == Destination::Error; }

private:
    using Fielder = Ref<DefenseControllerSkelton>;
    using Runner = Ref<RunnerControllerSkelton>;

    DefenseThinking& Thinking() const;
    void ThinkNext();
    void ThinkNextInfielder();
    void ThinkNextOutfielder();
    void JudgeThrowOrRun();
    void EndCatchState();
    void ReselectBallCatcher();
    bool IsFasterThanRunner();
    Fielder GetDefenseToThrow(const Vector3& point);
    Runner FindTargetRunner();
    Runner FindTargetRunnerWithoutOwnerTargetBase(BaseType exceptTargetBase);
    Runner CheckToAimBatterRunner();
    void SetNextThinking(const Vector3& targetPoint, BaseType targetBase, std::optional<BaseType> targetRunnerBase,
                         ThrowBallBaseType throwBaseType);
    bool IsDirectThrow(const Runner& targetRunner);
    void ExecStopBackupAndCatch(DefenseThinking& thinking);

    Step m_Step = Step::None;
    Destination m_Dest = Destination::None;
    bool m_IsPickUpFumble = false;
};

}  // namespace Korvex::AI
