/*
 * Sends a fielder along a spline to a point behind a base while the throw goes there. Setup stores
 * the goal, Activate turns it into way points and hands them to the mover with the running speed,
 * and Process completes the action once the owner has stopped moving. Activate changes state that
 * lives on the owner and his body (look-at target, rotation mode, forced run), so Terminate has to
 * put it back.
 */
#include "src/match/ai/actions/defense/base/ActionDefenseBackupThrow.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseBackupThrow, ActionDefenseBackupThrow);

using namespace DefenseAction;

namespace {
/// The tangent strength at the way point beside the first-base line.
constexpr float kHomeWayPointStrength = 2.0f;
}  // namespace

std::vector<BuildSplineData> ActionDefenseBackupThrow::WayPoints(const Vector3& position, const Vector3& targetPoint,
                                                                 BaseType targetBase, const Vector3& basePoint) {
    std::vector<BuildSplineData> points;
    BuildSplineData start;
    start.Position = position;
    start.Forward = GroundDirection(position, targetPoint);
    points.push_back(start);
    // Home gets a middle point, so that path has three points and bends through (4.5, 0, 0); for
    // the other bases the list holds just the start and the end.
    if (targetBase == BaseType::Home) {
        BuildSplineData around;
        around.Position = m_HomeWayPoint;
        around.Forward = Vector3::Back;
        around.SetStrength(kHomeWayPointStrength);
        points.push_back(around);
    }
    BuildSplineData end;
    end.Position = targetPoint;
    // The last tangent points from the target back to the base, so he comes in facing the play.
    end.Forward = GroundDirection(targetPoint, basePoint);
    points.push_back(end);
    return points;
}

void ActionDefenseBackupThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, BaseType targetBase) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_TargetBase = targetBase;
}

void ActionDefenseBackupThrow::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetCurrentLookAtTarget(BallObject());
    owner->SetIsRotationFollowedMove(true);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetForceRun(true);
        body->SetRunSide(RunSide::Center);
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // The base point feeds only the tangent at the end of the path, so the zero fallback changes
    // how he arrives, not where.
    const Vector3 basePoint = field ? field->GetBasePoint(m_TargetBase) : Vector3::Zero;
    m_ListBSD = WayPoints(owner->CurrentPosition(), m_TargetPoint, m_TargetBase, basePoint);
    if (const Ref<UnitMoveCharacter> mover = owner->UnitMove())
        mover->SetSplinePathConst(m_ListBSD, owner->RunningSpeed());
}

GoalStatus ActionDefenseBackupThrow::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // A null owner counts as arrived; otherwise an action activated without one would stay active.
    if (IsActive() && (!owner || !owner->IsMoving())) {
        SetMyStatus(GoalStatus::Completed);
        // Terminate drops the forced run again, which covers an action that ends before he
        // arrives.
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetForceRun(false);
        EndMove(owner);
    }
    return MyStatus();
}

void ActionDefenseBackupThrow::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetForceRun(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
