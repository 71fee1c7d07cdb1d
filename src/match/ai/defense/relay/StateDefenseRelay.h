#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// The relay layer's own state: while it is active the owner is the play's relay man.
class StateDefenseRelay final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// Runs to the point halfway between the fielding outfielder and the base the runners aim for, and waits there for
/// the outfielder's throw; stands down when the ball stays in the infield or goes to somebody else.
class StateDefenseRelayWait final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, CheckBall, Wait, RunStop)

    void Initialize() override {
        m_ToWaitForPass = false;
        m_Step = Step::CheckBall;
    }
    void OnEnter() override { RaiseAction(); }
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToWaitForPass() const { return m_ToWaitForPass; }

private:
    void RaiseAction();
    bool CheckRunToRelay(DefenseIndex& ballCatcherDI);
    void RunToRelay(DefenseIndex ballCatcherDI);
    bool CheckEndRelay();

    bool m_ToWaitForPass = false;
    Step m_Step = Step::CheckBall;
};

/// Ready at the throw's target, receives the outfielder's throw and decides what comes next.
class StateDefenseRelayWaitForPass final : public StateCharacter<DefenseControllerSkelton> {
public:
    void Initialize() override { m_ToThrow = false; }
    void OnEnter() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToThrow() const { return m_ToThrow; }

private:
    DefenseThinking& Thinking() const;
    void OnReceiveThrow();
    void ThinkNext();

    bool m_ToThrow = false;
};

/// Throws on to the chosen base after the throw reaction, never with a throw error, then stands down.
class StateDefenseRelayThrow final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Throw, MotionDelay, End)

    void OnEnter() override;
    void OnUpdate() override;

private:
    DefenseThinking& Thinking() const;
    void Throw();

    Step m_Step = Step::MotionDelay;
    int m_CheckTimer = 0;
};

}  // namespace Korvex::AI
