#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// Tags a runner: the reach-in, then the tag as soon as the two bodies meet, then the finish of the motion.
class ActionDefenseBaseTouch final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Play, CanTouch, After, End)

    /// Frames of the reach-in before a tag can happen.
    static constexpr int EnableTouchFrame = 5;
    /// Frames of the finish after the tag.
    static constexpr int AfterTime = 60;
    static constexpr float COLLISION_EXPANDING = 0.5f;

    ActionDefenseBaseTouch() : ActionEntity(ActionID::DefenseBaseTouch) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Ref<RunnerControllerSkelton> target);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }

private:
    void Touch();

    Ref<RunnerControllerSkelton> m_Target;
    Ref<SceneObject> m_LookAt;
    Step m_Step = Step::Play;
    int m_Timer = 0;
};

}  // namespace Korvex::AI
