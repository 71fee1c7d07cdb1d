#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs after a ball that cannot be caught and gives up with the motion of the kind of attempt; it never touches the
/// ball.
class ActionDefenseCatchTry final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, CheckStop, CheckEnd)

    /// Takes the diving reach as it stands when the pool builds the instance.
    ActionDefenseCatchTry();

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int giveUpFrame, TryCatchMotionKind tryType);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    int PlayGiveUpFrame() const { return m_PlayGiveUpFrame; }
    int EndFrame() const { return m_EndFrame; }
    bool IsHitFence() const { return m_IsHitFence; }

private:
    void GiveUp();

    Vector3 m_TargetPoint;
    int m_GiveUpFrame = 0;
    int m_PlayGiveUpFrame = 0;
    int m_EndFrame = 0;
    TryCatchMotionKind m_TryType = TryCatchMotionKind::Stop;
    bool m_IsHitFence = false;
    float m_ChatcherSlidingTryDistSqr = 0.0f;
    float m_DefenseSlidingTryDistSqr = 0.0f;
    /// A squared distance, in m^2.
    float m_TryCatchDistance = 0.0f;
    Step m_Step = Step::CheckStop;
};

}  // namespace Korvex::AI
