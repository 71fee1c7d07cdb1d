#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// The relay man runs to his point and catches the throw there at the planned frame.
class ActionDefenseReceiveThrow final : public ActionEntity<DefenseControllerSkelton> {
public:
    ActionDefenseReceiveThrow() : ActionEntity(ActionID::DefenseReceiveThrow) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, int catchFrame);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    /// Never: its completion ends it.
    bool AllowTransition() const override { return false; }

    CatchHeight Height() const { return m_CatchHeight; }
    bool IsMoveEnd() const { return m_MoveEnd; }

private:
    void MoveEnd();

    Vector3 m_TargetPoint;
    int m_CatchFrame = 0;
    int m_CatchOutPlayFrame = 0;
    bool m_MoveEnd = false;
    CatchHeight m_CatchHeight = CatchHeight::Middle;
    Vector3 m_CatchBallPoint;
};

}  // namespace Korvex::AI
