#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

class DefenseThinking;

/// Waits at the covered base for an announced throw. At the release it decides whether the ball can be caught at
/// the base in time and starts the receiving action, jumps at a throw that sails over, hands a ball it cannot take
/// to the fielder who reaches it first, and once it holds the ball chooses the next play.
class StateDefenseBaseCoverWaitForPass final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, ReceiveThrow, HaveBall, Reaction)

    void Initialize() override;
    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToMove() const { return m_ReturnToMove; }
    bool CheckToTouchRunner() const { return m_ToTouchRunner; }
    bool CheckToThrow() const { return m_ToThrow; }

    /// The first frame ahead at which the ball's flight enters the circle of radius `catchRange` around `myPos`
    /// below `catchableHeight`, with the point where it does.
    static bool CheckCanCatch(Vector3& intersectPoint, int& intersectFrame, float catchRange, float catchableHeight,
                              const Vector3& myPos);

private:
    DefenseThinking& Thinking() const;
    void ThinkOnCatch();
    void ExecCatch();
    bool ExecCatchCore(float catchRange, float catchableHeight);
    void ExecReaction();
    void ReselectBallCatcher(bool isCanCatch);
    void ExecStopBackupAndCatch(DefenseThinking& thinking);

    Step m_Step = Step::Wait;
    Vector3 m_TargetPoint;
    BaseType m_TargetBase = BaseType::Home;
    bool m_ToThrow = false;
    bool m_ToTouchRunner = false;
    bool m_ReturnToMove = false;
    int m_CantMoveFrame = 0;
    bool m_ThinkToCatch = false;
};

/// Meets the announced throw on the way to the base, then chooses the next play as the waiting receiver does.
class StateDefenseBaseCoverReceivePassWithRun final : public StateCharacter<DefenseControllerSkelton> {
public:
    void Initialize() override {
        m_ToThrow = false;
        m_ToTouchRunner = false;
    }
    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;

    bool CheckToTouchRunner() const { return m_ToTouchRunner; }
    bool CheckToThrow() const { return m_ToThrow; }

private:
    DefenseThinking& Thinking() const;

    bool m_ToThrow = false;
    bool m_ToTouchRunner = false;
};

}  // namespace Korvex::AI
