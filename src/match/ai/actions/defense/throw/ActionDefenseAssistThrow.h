#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Catches at the standing point and passes the ball on in one motion, as in a double-play pivot.
class ActionDefenseAssistThrow final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Moving, WaitForCatch, Catching, Throwing)

    /// Within this squared ground distance of the standing point he takes his stance without running.
    static constexpr float STANCE_DISTANCE_SQR = 0.16f;

    ActionDefenseAssistThrow() : ActionEntity(ActionID::DefenseAssistThrow) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPosition, int ballCatchFrame,
               RoleType receiver, ThrowBallBaseType throwTarget, Vector3 throwTargetPoint);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    int PlayFrame() const { return m_PlayFrame; }
    int EndFrame() const { return m_EndFrame; }

private:
    void TakeStance();

    Step m_Step = Step::Moving;
    Vector3 m_TargetPoint;
    Vector3 m_MyPosition;
    int m_PlayFrame = 0;
    int m_BallCatchFrame = 0;
    int m_EndFrame = 0;
    ThrowBallBaseType m_ThrowTarget = ThrowBallBaseType::Relay;
    RoleType m_ReceiverRole = RoleType::Unassigned;
    Vector3 m_ThrowTargetPoint;
};

}  // namespace Korvex::AI
