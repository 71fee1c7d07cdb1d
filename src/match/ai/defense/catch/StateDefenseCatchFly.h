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

/// Catches a ball in the air. An outfielder may catch on the move straight into a throw, to stop a runner tagging up;
/// once the ball is in the glove the state decides whether to throw it, carry it to a base or keep it.
class StateDefenseCatchFly final : public StateCharacter<DefenseControllerSkelton> {
public:
    NESTED_ENUM(State, int, None, WaitForCatch, WaitForActionEnd, DoThrow)
    NESTED_ENUM(Destination, int, None, Throw, TouchBase, Error)

    void OnEnter() override;
    void OnUpdate() override;
    bool OnMessage(const Message& msg) override;
    void Initialize() override;

    bool CheckToThrow() const { return m_Dest == Destination::Throw; }
    bool CheckToTouchBase() const { return m_Dest == Destination::TouchBase; }
    bool CheckToError() const { return m_Dest == Destination::Error; }

private:
    using Fielder = Ref<DefenseControllerSkelton>;
    using Runner = Ref<RunnerControllerSkelton>;

    DefenseThinking& Thinking() const;
    bool IsAssistThrowCondition(BaseType& targetRunnerBase);
    void SetNextThinking(const Vector3& targetPoint, BaseType targetBase, std::optional<BaseType> targetRunnerBase,
                         ThrowBallBaseType throwBaseType);
    Fielder CheckRelay(const Runner& targetRunner);
    void ThinkCatch(bool isReadyAssistThrow);
    /// The throw record and the receiver's notice for the assist throw.
    void AnnounceAssistThrow(const Fielder& receiver);
    void ThinkNext();
    void ThinkNextInfielder();
    void ThinkNextOutfielder();
    void JudgeThrowOrRun();
    Fielder GetDefenseToThrow(const Vector3& point);
    bool IsDirectThrow(const Runner& targetRunner);
    void EndCatchState();

    State m_State = State::None;
    Destination m_Dest = Destination::None;
    Fielder m_relay;
    bool m_isReadyAssistThrow = false;
    /// Strength added to an assist throw.
    float ASSIST_COEF = 10.0f;
};

}  // namespace Korvex::AI
