#pragma once

#include <array>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// The base coverer takes the throw standing on the base, with the stretch of a force play or ready to tag.
class ActionDefenseReceiveThrowOnBase final : public ActionEntity<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Move, CheckTiming)

    static constexpr float CollisionExpandingForBaseTouch = 0.5f;
    /// The stretches of a force play, highest first.
    static constexpr std::array<ThrowCatchMotionKind, 4> ForceMotionKinds = {
        ThrowCatchMotionKind::ForceHigh, ThrowCatchMotionKind::ForceSemiHigh, ThrowCatchMotionKind::Force,
        ThrowCatchMotionKind::ForceSemiLow};

    ActionDefenseReceiveThrowOnBase() : ActionEntity(ActionID::DefenseReceiveThrowOnBase) {}

    /// The stretch for a ball arriving at this height: the first whose catch height lies below it, else the lowest.
    static ThrowCatchMotionKind ForceKindForHeight(float height);

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPosition, BaseType baseType,
               bool isForce, int catchFrame, Ref<RunnerControllerSkelton> targetRunner);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    /// Never: its completion ends it.
    bool AllowTransition() const override { return false; }

    void DecideThrowCatchMotionKind();
    bool IsOnPosition() const;

    Step CurrentStep() const { return m_Step; }
    ThrowCatchMotionKind MotionKind() const { return m_ThrowCatchMotionKind; }
    CatchHeight Height() const { return m_CatchHeight; }
    const Vector3& MyPosition() const { return m_MyPosition; }

private:
    void MoveEnd();

    Step m_Step = Step::Move;
    Vector3 m_TargetPoint;
    Vector3 m_MyPosition;
    BaseType m_BaseType = BaseType::Home;
    int m_CatchFrame = 0;
    int m_CatchOutPlayFrame = 0;
    Ref<RunnerControllerSkelton> m_TargetRunner;
    bool m_IsForce = false;
    CatchHeight m_CatchHeight = CatchHeight::Middle;
    ThrowCatchMotionKind m_ThrowCatchMotionKind = ThrowCatchMotionKind::Force;
    const Vector3 ADJUST_POS = Vector3(0.0f, 0.0f, -1.0f) * 0.3f;
};

}  // namespace Korvex::AI
