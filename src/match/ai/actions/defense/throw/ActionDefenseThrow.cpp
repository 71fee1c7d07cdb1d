/*
 * Starts throws to a receiver and follows them until the throw motion is over. Each concrete
 * action stores its plan through Store, and its Activate calls StartThrow with a motion and two
 * switches: whether to end the movement and whether to write the target base. StartThrow reserves
 * the receiver, fills in the team's throw record and adds the throw element as a sub-goal. From
 * then on Process simply takes over the status of that sub-goal, so the element decides when the
 * action completes.
 */
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"

#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseThrow, ActionDefenseThrow);
BIND_ACTION(DefenseThrowQuick, ActionDefenseThrowQuick);
BIND_ACTION(DefenseThrowRelay, ActionDefenseThrowRelay);
BIND_ACTION(DefenseThrowFromBase, ActionDefenseThrowFromBase);

using namespace DefenseAction;

// Only keeps the values; nothing reaches the team's throw record until StartThrow runs.
void ActionDefenseThrowBase::Store(Ref<DefenseControllerSkelton> owner, const Vector3& targetPoint, RoleType receiver,
                                   int minFrame, ThrowBallBaseType throwTarget) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_ReceiverRole = receiver;
    m_MinFrame = minFrame;
    m_ThrowTarget = throwTarget;
}

void ActionDefenseThrowBase::StartThrow(ThrowMotionKind kind, bool endMove, bool writeBase) {
    SetMyStatus(GoalStatus::Active);
    // The same element serves every activation of this object, so it is reset before it is set up
    // again.
    m_ActElemThrow.Initialize();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner) owner->WarpDefenseBallInHand(false);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    // Without a character manager the reservation is still made, with a null receiver and the
    // target point.
    if (team) team->ReserveBallCatcher(characters ? characters->GetDefense(m_ReceiverRole) : nullptr, m_TargetPoint);
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->SetIsThrow(true);
    if (endMove) EndMove(owner);
    if (team) {
        // The arrival frame is written whatever the switches say; only the target base depends on
        // writeBase.
        team->ThrowInfo().SetMinFrame(m_MinFrame);
        if (writeBase) team->ThrowInfo().SetThrowBallBase(m_ThrowTarget);
    }
    m_ActElemThrow.Setup(owner, m_TargetPoint, kind);
    // The sub-goal is a member passed by address, so this action has to stay alive as long as the
    // element is in use. Setup comes first so that it is added with its owner, target and motion
    // in place.
    AddSubgoal(&m_ActElemThrow);
}

GoalStatus ActionDefenseThrowBase::Process(float stepTime) {
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

// Clears only the look target; the reservation and the throw flag remain for the ball in flight.
void ActionDefenseThrowBase::Terminate() {
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetCurrentLookAtTarget(nullptr);
}

void ActionDefenseThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver,
                               int minFrame, ThrowBallBaseType throwTarget, ThrowMotionKind throwMotKind) {
    Store(std::move(owner), targetPoint, receiver, minFrame, throwTarget);
    m_throwMotKind = throwMotKind;
}

void ActionDefenseThrow::Activate() {
    StartThrow(m_throwMotKind, true, true);
}

// Here the motion comes before the throw target, the reverse of ActionDefenseThrow::Setup.
void ActionDefenseThrowQuick::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver,
                                    int minFrame, ThrowMotionKind motKind, ThrowBallBaseType throwTarget) {
    Store(std::move(owner), targetPoint, receiver, minFrame, throwTarget);
    m_MotionKind = motKind;
}

void ActionDefenseThrowQuick::Activate() {
    // The motion ends the movement itself, or lets a reverse throw slide out of the run.
    StartThrow(m_MotionKind, false, true);
}

void ActionDefenseThrowRelay::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver,
                                    int minFrame, ThrowBallBaseType throwTarget, ThrowMotionKind throwMotionKind) {
    // The relay's state writes the record's target base itself.
    Store(std::move(owner), targetPoint, receiver, minFrame, throwTarget);
    m_ThrowMotionKind = throwMotionKind;
}

void ActionDefenseThrowRelay::Activate() {
    // Passing false for writeBase keeps the stored throw target out of the record, so this start
    // does not overwrite the base already written there.
    StartThrow(m_ThrowMotionKind, true, false);
}

ThrowMotionKind ActionDefenseThrowFromBase::MotionOfSide(ThrowSide side) {
    switch (side) {
        case ThrowSide::Center: return ThrowMotionKind::QuickCenter;
        case ThrowSide::DominantHand: return ThrowMotionKind::QuickDominantHand;
        // Takes the non-dominant side and also any value outside the named ones, so a motion is
        // always returned.
        default: return ThrowMotionKind::QuickNonDominantHand;
    }
}

// The frame is the last parameter here, while Store expects it before the throw target.
void ActionDefenseThrowFromBase::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, RoleType receiver,
                                       ThrowSide throwSide, ThrowBallBaseType throwTarget, int minFrame) {
    Store(std::move(owner), targetPoint, receiver, minFrame, throwTarget);
    m_ThrowSide = throwSide;
}

void ActionDefenseThrowFromBase::Activate() {
    // The side is turned into a motion only now, at activation; Setup keeps the side itself.
    StartThrow(MotionOfSide(m_ThrowSide), true, true);
}

}  // namespace Korvex::AI
