#include "src/match/ai/actions/batter/ActionBatterHit.h"

#include "engine/animation/Animator.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"

namespace Korvex::AI {

BIND_ACTION(BatterHit, ActionBatterHit);

namespace {

// The follow-through turns the body back toward first base once it is over.
constexpr float kRestoreAngle = 45.0f;

// A zero step, so that the new animation state applies at once.
void ApplyNow(BatterControllerSkelton& owner) {
    if (const Ref<Engine::Animator> animator = owner.MyAnimator()) animator->Step(0.0f);
}

void EndFollowThrough(const Ref<BatterControllerSkelton>& owner) {
    if (!owner) return;
    owner->RestoreRotation(kRestoreAngle);
    owner->OnEndImpactMotion();
}

}  // namespace

void ActionElementBatterImpact::Activate() {
    ActionElementMotionMove::Activate();
    const Ref<BatterControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetFollow();
    if (const Ref<BatterAvatarSkelton> avatar = owner->BatterAvatar()) avatar->PlayImpact(owner->IsFollow());
    ApplyNow(*owner);
}

void ActionElementBatterImpact::Terminate() {
    EndFollowThrough(Owner());
}

void ActionElementBatterBuntImpact::Activate() {
    ActionElementMotionMove::Activate();
    const Ref<BatterControllerSkelton> owner = Owner();
    if (!owner) return;
    if (const Ref<BatterAvatarSkelton> avatar = owner->BatterAvatar()) avatar->PlayBunt(m_IsPowerful);
    ApplyNow(*owner);
}

void ActionElementBatterBuntImpact::Terminate() {
    EndFollowThrough(Owner());
}

ActionBatterHit::ActionBatterHit() : ActionEntity(ActionID::BatterHit) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (const GameParameterConfigData* row =
            data ? data->GetGameParameterConfigData(ConfigParameter::BatterRunnerAcceleration) : nullptr) {
        m_BuntAcceleration = row->param2;
    }
}

void ActionBatterHit::Activate() {
    m_Step = Step::Impact;
    SetMyStatus(GoalStatus::Active);
    RemoveAllSubgoals();
    m_ActionImpact.Initialize();
    m_ActionBuntImpact.Initialize();
    if (m_IsBunt) {
        m_ActionBuntImpact.Setup(Owner(), m_IsPowerful);
        m_TargetAct = &m_ActionBuntImpact;
    } else {
        m_ActionImpact.Setup(Owner());
        m_TargetAct = &m_ActionImpact;
    }
    AddSubgoal(m_TargetAct);
}

GoalStatus ActionBatterHit::Process(float stepTime) {
    ActivateIfInactive();
    if (m_Step == Step::Impact && ProcessSubgoals(stepTime) == GoalStatus::Completed) {
        const Ref<BatterControllerSkelton> owner = Owner();
        if (owner) {
            const Vector3 target = StateRunnerUtil::FirstRunThroughPoint();
            float acceleration = owner->Acceleration();
            if (m_IsBunt) acceleration *= m_BuntAcceleration;
            const Ref<UnitMoveCharacter> mover = owner->UnitMove();
            const Vector3 velocity = mover ? mover->Velocity() : Vector3(0.0f, 0.0f, 0.0f);
            const Path path = PathPlanner::MakePathRunToTarget(target, owner->CurrentPosition(), velocity,
                                                               owner->RunningSpeed(), acceleration);
            if (mover) mover->SetPath(path);
        }
        m_Step = Step::RunTo;
    }
    return MyStatus();
}

bool ActionBatterHit::HandleMessage(const Message& msg) {
    if (m_TargetAct && m_TargetAct->IsActive()) return m_TargetAct->HandleMessage(msg);
    return ActionEntity::HandleMessage(msg);
}

}  // namespace Korvex::AI
