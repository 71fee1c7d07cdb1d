/*
 * Fakes a throw: the fielder plays the feint motion while turning to the target, or, as relay man,
 * merely turns away from it. Setup has to come first, since Activate reads the owner, point and
 * relay flag it stores; Process then activates the action if needed and reports completion once
 * the avatar idles.
 */
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseThrowFeint, ActionDefenseThrowFeint);

using namespace DefenseAction;

void ActionDefenseThrowFeint::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, bool fromRelay) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_FromRelay = fromRelay;
}

void ActionDefenseThrowFeint::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->WarpDefenseBallInHand(false);
    owner->SetCurrentLookAtTarget(nullptr);
    if (m_FromRelay) {
        // The relay man turns his back on the target.
        const Vector3 away = GroundDirection(m_TargetPoint, owner->CurrentPosition());
        // The direction runs from target to fielder: with the target at x = 10 and him at x = 4 it
        // is (-1, 0, 0), so he looks at x = 3.
        owner->LookAtTargetGradually(owner->CurrentPosition() + away, RotateDirection::Default);
    } else {
        if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayThrowFeint();
        owner->LookAtTargetGradually(m_TargetPoint, RotateDirection::Default);
    }
    EndMove(owner);
}

GoalStatus ActionDefenseThrowFeint::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseAvatarSkelton> body = Body(Owner());
    // A missing avatar counts as finished, or nothing would end the action.
    if (IsActive() && (!body || body->IsPlayingIdle())) SetMyStatus(GoalStatus::Completed);
    return MyStatus();
}

}  // namespace Korvex::AI
