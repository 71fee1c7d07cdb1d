/*
 * Moves a fielder to a point, with a run side on his body and, if asked, the ball as his look
 * target. Activate sets these up and starts the run unless he is already there; Process ends it
 * through Finish. Finish settles the body and the move, while Terminate also takes back the
 * rotation flag and the look target.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseRunToTarget.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseRunToTarget, ActionDefenseRunToTarget);

using namespace DefenseAction;

namespace {
/// Closer than this to the target, in metres on the ground, the run is over before it starts.
constexpr float kArrivedDistance = 0.1f;
}  // namespace

void ActionDefenseRunToTarget::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, float speed,
                                     RunSide runSide, LookTarget lookTarget) {
    // The owner is copied and not moved, because the speed lookup below still needs him.
    SetOwner(owner);
    m_TargetPoint = targetPoint;
    // A speed of 5 stays 5, while -1 becomes the owner's running speed. With no owner to ask, the
    // value is stored as given.
    m_RunningSpeed = speed > 0.0f || !owner ? speed : owner->RunningSpeed();
    m_RunSide = runSide;
    m_LookTarget = lookTarget;
}

void ActionDefenseRunToTarget::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    m_LookTransform = m_LookTarget == LookTarget::Ball ? BallObject() : nullptr;
    // With no look target this passes null, which clears one left on the owner from before.
    owner->SetCurrentLookAtTarget(m_LookTransform);
    owner->SetIsRotationFollowedMove(true);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetForceRun(true);
        body->SetRunSide(m_RunSide);
    }
    // Height does not count here. At 0.05 m he completes without running; at 0.5 m the run starts.
    if (InGameExtension::HorizontalLength(owner->CurrentPosition(), m_TargetPoint) < kArrivedDistance) {
        SetMyStatus(GoalStatus::Completed);
        EndMove(owner);
        return;
    }
    RunTo(owner, m_TargetPoint, m_RunningSpeed);
}

GoalStatus ActionDefenseRunToTarget::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (IsActive() && owner) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        // Four balls end the run wherever he is. Without a score manager, only his own stop ends
        // it.
        if (!owner->IsMoving() || (score && score->IsFourBall())) Finish();
    }
    return MyStatus();
}

void ActionDefenseRunToTarget::Finish() {
    SetMyStatus(GoalStatus::Completed);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetForceRun(false);
        body->SetRunSide(RunSide::Center);
    }
    EndMove(owner);
}

void ActionDefenseRunToTarget::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    // Repeats the body reset from Finish, which does not run when he was at the target from the
    // start or when the run is broken off.
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetForceRun(false);
        body->SetRunSide(RunSide::Center);
    }
    m_LookTransform = nullptr;
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
