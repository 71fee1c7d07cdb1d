#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/actions/defense/throw/ActionElementDefenseThrow.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// What the four throws to a receiver share: the ball in the throwing hand, the receiver and real point and the
/// arrival frame in the defense's throw record, and one throw motion as the only sub-goal. The starting state fills
/// the rest of the record right after the hand-over.
class ActionDefenseThrowBase : public ActionEntity<DefenseControllerSkelton> {
public:
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

    const ActionElementDefenseThrow& Element() const { return m_ActElemThrow; }

protected:
    explicit ActionDefenseThrowBase(ActionID id) : ActionEntity(id) {}

    void Store(Ref<DefenseControllerSkelton> owner, const Vector3& targetPoint, RoleType receiver, int minFrame,
               ThrowBallBaseType throwTarget);
    /// The common start-up with the motion of `kind`; `endMove` and `writeBase` say whether movement ends and the
    /// record's target base is written.
    void StartThrow(ThrowMotionKind kind, bool endMove, bool writeBase);

    Vector3 m_TargetPoint;
    RoleType m_ReceiverRole = RoleType::Unassigned;
    int m_MinFrame = 0;
    ThrowBallBaseType m_ThrowTarget = ThrowBallBaseType::Relay;
    ActionElementDefenseThrow m_ActElemThrow;
};

/// A throw to a receiver with a chosen motion, from a standstill.
class ActionDefenseThrow final : public ActionDefenseThrowBase {
public:
    ActionDefenseThrow() : ActionDefenseThrowBase(ActionID::DefenseThrow) {}

    /// `minFrame` is the match frame at which the ball reaches the receiver.
    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver, int minFrame,
               ThrowBallBaseType throwTarget, ThrowMotionKind throwMotKind);
    void Activate() override;

private:
    ThrowMotionKind m_throwMotKind = ThrowMotionKind::Normal;
};

/// A quick throw out of the fielding motion; a reverse throw lets him slide out of his run.
class ActionDefenseThrowQuick final : public ActionDefenseThrowBase {
public:
    ActionDefenseThrowQuick() : ActionDefenseThrowBase(ActionID::DefenseThrowQuick) {}

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver, int minFrame,
               ThrowMotionKind motKind, ThrowBallBaseType throwTarget);
    void Activate() override;

private:
    ThrowMotionKind m_MotionKind = ThrowMotionKind::QuickCenter;
};

/// The relay man's throw; the starting state writes the record's target base itself.
class ActionDefenseThrowRelay final : public ActionDefenseThrowBase {
public:
    ActionDefenseThrowRelay() : ActionDefenseThrowBase(ActionID::DefenseThrowRelay) {}

    /// The throw target is taken for the caller's sake and not kept.
    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver, int minFrame,
               ThrowBallBaseType throwTarget, ThrowMotionKind throwMotionKind);
    void Activate() override;

private:
    ThrowMotionKind m_ThrowMotionKind = ThrowMotionKind::Relay;
};

/// A quick throw from a covered base, by the side the target lies on.
class ActionDefenseThrowFromBase final : public ActionDefenseThrowBase {
public:
    ActionDefenseThrowFromBase() : ActionDefenseThrowBase(ActionID::DefenseThrowFromBase) {}

    static ThrowMotionKind MotionOfSide(ThrowSide side);

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver, ThrowSide throwSide,
               ThrowBallBaseType throwTarget, int minFrame);
    void Activate() override;

private:
    ThrowSide m_ThrowSide = ThrowSide::Center;
};

}  // namespace Korvex::AI
