#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs the fielder to a point and lets him go on at speed there; the head may follow the ball meanwhile.
class ActionDefenseRunToTarget final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(LookTarget, int, None, Ball)

    ActionDefenseRunToTarget() : ActionEntity(ActionID::DefenseRunToTarget) {}

    /// A speed of 0 or less means the fielder's own running speed.
    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, float speed, RunSide runSide,
               LookTarget lookTarget);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    void Finish();

    Vector3 m_TargetPoint;
    float m_RunningSpeed = 0.0f;
    RunSide m_RunSide = RunSide::Center;
    LookTarget m_LookTarget = LookTarget::None;
    Ref<SceneObject> m_LookTransform;
};

}  // namespace Korvex::AI
