/*
 * Declares the action for a catch made on the run: Setup fills in the plan, Activate derives the
 * start frame of the motion from it, and Process moves m_Step forward until the catch is done.
 */
#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Catches a throw on the run on the way to a base.
class ActionDefenseReceiveThrowWithRun final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitPlay, WaitCatch, End)

    ActionDefenseReceiveThrowWithRun() : ActionEntity(ActionID::DefenseReceiveThrowWithRun) {}

    /// The catch frame must lie at least one frame ahead.
    void Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase, int catchFrame, Vector3 catchPosition,
               CatchSide catchSide);

    void Activate() override;
    // Nothing is left to undo after a completed catch, since Process clears the look target, the
    // rotation mode and the body twist when the ball is touched.
    void Terminate() override {}
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    Step CurrentStep() const { return m_Step; }
    bool IsBackCatch() const { return m_IsBackCatch; }
    CatchSide Side() const { return m_CatchSide; }
    int CatchPlayFrame() const { return m_CatchPlayFrame; }

private:
    BaseType m_TargetBase = BaseType::Home;
    // Activate may replace the value from Setup with Back.
    CatchSide m_CatchSide = CatchSide::Center;
    Vector3 m_CatchPosition;
    int m_CatchFrame = 0;
    int m_CatchPlayFrame = 0;
    bool m_IsBackCatch = false;
    Step m_Step = Step::WaitPlay;
};

}  // namespace Korvex::AI
