#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/CharacterTypes.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// One throw motion: the body turns to face where it will be at the release and plays the motion of the kind. The
/// ball leaves the hand on the motion's release event, not here; the element ends once the ball is gone and the
/// motion is over.
class ActionElementDefenseThrow final : public ActionElement<DefenseControllerSkelton> {
public:
    ActionElementDefenseThrow() : ActionElement(ActionID::DefElemThrow) {}

    /// The direction the body faces at the release of a throw of this kind toward `toTarget` (a unit ground
    /// direction): turned back by the motion's rotation, mirrored for a left-handed thrower.
    static Vector3 FacingAtRelease(const Vector3& toTarget, ThrowMotionKind kind, bool isLeftHanded);
    /// The way a throw of this kind turns the body from `bodyDirection` to `facing`.
    static RotateDirection TurnDirection(ThrowMotionKind kind, const Vector3& bodyDirection, const Vector3& facing,
                                         bool isLeftHanded);

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, ThrowMotionKind motKind);

    void Activate() override;
    GoalStatus Process(float stepTime) override;

    void Play();
    /// The ball shows in the hand, except in the catcher's plain throw during a steal.
    bool IsDispBall() const;
    ThrowMotionKind MotionKind() const { return m_MotionKind; }

private:
    Vector3 m_TargetPoint;
    ThrowMotionKind m_MotionKind = ThrowMotionKind::Normal;
};

}  // namespace Korvex::AI
