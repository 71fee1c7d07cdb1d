/*
 * Puts a fielder at a random spot, faces him toward his target and lets a run subgoal take him
 * there at a reduced speed. Setup only stores the owner and the point; Activate does the placing
 * and queues the subgoal, and Process takes over the subgoal's status as its own. Terminate starts
 * the turn into his final facing.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseChangeStaging.h"

#include "engine/math/Random.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseChangeStaging, ActionDefenseChangeStaging);

using namespace DefenseAction;

namespace {
/// Of his running speed, for the walk onto the field.
constexpr float kStagingSpeedRate = 0.6f;
}  // namespace

void ActionDefenseChangeStaging::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
}

void ActionDefenseChangeStaging::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    // Where he comes from is only for show: the general generator, never the match's seeded streams.
    const float r1 = Engine::Random::Range(0.0f, 1.0f);
    const float r2 = Engine::Random::Range(0.0f, 1.0f);
    // This gives x from -14 to -10 and z from 0 to 5; two draws of 0.5 put him at (-12, 0, 2.5).
    owner->SetPosition(Vector3(4.0f * r1 - 14.0f, 0.0f, 5.0f * r2));
    // The direction depends on where he stands, so this has to come after the new position is set.
    owner->LookAtTarget(m_TargetPoint);
    if (const Ref<GameCharacterAvatar> body = owner->MyAvatar()) body->ApplyCurrentRotation();
    EndMove(owner);
    m_ActRunToTarget.Initialize();
    // A running speed of 8 gives 4.8 here. A product of 0 or less would not hold him still: the
    // run would replace it with his full running speed.
    m_ActRunToTarget.Setup(owner, m_TargetPoint, kStagingSpeedRate * owner->RunningSpeed(), RunSide::Center,
                           ActionDefenseRunToTarget::LookTarget::None);
    AddSubgoal(&m_ActRunToTarget);
}

GoalStatus ActionDefenseChangeStaging::Process(float stepTime) {
    ActivateIfInactive();
    SetMyStatus(ProcessSubgoals(stepTime));
    return MyStatus();
}

void ActionDefenseChangeStaging::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    if (owner->MyRole() == RoleType::Catcher) {
        // The point one unit further along z only supplies a direction, so the catcher faces along
        // +z wherever he stands.
        owner->LookAtTargetGradually(owner->CurrentPosition() + Vector3(0.0f, 0.0f, 1.0f), RotateDirection::Default);
    } else if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        owner->LookAtTargetGradually(field->GetBasePoint(BaseType::Home), RotateDirection::Default);
    }
}

}  // namespace Korvex::AI
