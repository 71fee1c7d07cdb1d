#pragma once

#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Stands and follows the ball with head and body; it never ends by itself.
class ActionDefenseWatch final : public ActionEntity<DefenseControllerSkelton> {
public:
    /// Seconds between two looks at the ball; 0 looks every step.
    static constexpr float LOOKAT_UPDATE_TIME = 0.0f;

    /// Counts down a time slice by slice and fires each time it runs out, starting again from its full time.
    class TimeChecker {
    public:
        explicit TimeChecker(float defaultTime) : m_DefaultTime(defaultTime) {}
        bool Check(float timeSlice);

    private:
        float m_DefaultTime;
        float m_Timer = 0.0f;
    };

    ActionDefenseWatch() : ActionEntity(ActionID::DefenseWatch) {}

    void Setup(Ref<DefenseControllerSkelton> owner);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    void UpdateLookAt();

    TimeChecker m_TimeCheckerLookAt{LOOKAT_UPDATE_TIME};
};

}  // namespace Korvex::AI
