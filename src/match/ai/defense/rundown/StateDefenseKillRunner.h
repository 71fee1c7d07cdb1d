#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// The run-down layer's own state: the catcher holds the ball while runners are on the move.
class StateDefenseKillRunner final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnExit() override {}
};

/// Decides once whom the catcher plays: a runner coming home at the plate, another through his base's cover, or a
/// fake throw when there is nobody to play. After a swinging steal he waits 30 frames first.
class StateDefenseKillRunnerIdle final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Destination, int, None, BaseMove, Throw)

    static constexpr int CATHER_THROW_WAIT_FOR_STEAL = 30;

    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToBaseMove() const { return m_Dest == Destination::BaseMove; }
    bool CheckToThrow() const { return m_Dest == Destination::Throw; }

private:
    DefenseThinking& Thinking() const;
    void RaiseAction();

    Destination m_Dest = Destination::None;
    bool m_KillRunnerAction = false;
    int m_WaitFrame = 1;
};

/// Covers the plate and tags the runner from third if he is still coming when the catcher gets there.
class StateDefenseKillRunnerBaseMove final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Destination, int, None, TouchRunner)

    void Initialize() override { m_Dest = Destination::None; }
    void OnEnter() override;
    void OnUpdate() override;

    bool CheckToTouchRunner() const { return m_Dest == Destination::TouchRunner; }

private:
    DefenseThinking& Thinking() const;

    Destination m_Dest = Destination::None;
};

/// Throws at the moving runner's base, retried every 24 frames until its cover can take the throw.
class StateDefenseKillRunnerThrow final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Throw)

    static constexpr int CHECK_FREQUENCY = 24;
    static constexpr float NO_THROW_ERROR_LENGTH_SQR = 225.0f;

    void OnEnter() override;
    void OnUpdate() override;

private:
    DefenseThinking& Thinking() const;
    bool ThinkThrow();

    Step m_Step = Step::Wait;
    int m_CheckTimer = 0;
};

/// Tags the runner that the thinking names.
class StateDefenseKillRunnerTouchRunner final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace Korvex::AI
