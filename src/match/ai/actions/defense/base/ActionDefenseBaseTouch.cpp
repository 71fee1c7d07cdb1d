/*
 * Carries out a tag as a small state machine that moves on by at most one step per Process call.
 * Play turns the owner toward the runner, CanTouch tests the distance until the bodies meet or the
 * tag is given up, After lets the motion finish, and End reports completion. Touch is called only
 * from CanTouch, after owner and target were checked, and so uses both without a test of its own.
 * The wider collision set in Activate lasts until Terminate.
 */
#include "src/match/ai/actions/defense/base/ActionDefenseBaseTouch.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseBaseTouch, ActionDefenseBaseTouch);

using namespace DefenseAction;

void ActionDefenseBaseTouch::Setup(Ref<DefenseControllerSkelton> owner, Ref<RunnerControllerSkelton> target) {
    SetOwner(std::move(owner));
    m_Target = std::move(target);
}

void ActionDefenseBaseTouch::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Timer = 0;
    m_Step = Step::Play;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    EndMove(owner);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayBaseTouchIn();
    owner->SetCollisionExpanding(COLLISION_EXPANDING);
    m_LookAt = nullptr;
    // The runner's right toe is the preferred point to face; without one, his whole object serves
    // instead.
    if (m_Target) {
        const Ref<SceneObject> toe = m_Target->RightToeTransform();
        m_LookAt = toe ? toe : Ref<SceneObject>(&m_Target->Object());
    }
}

GoalStatus ActionDefenseBaseTouch::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::Play:
            ++m_Timer;
            if (owner && m_LookAt) owner->LookAtTargetGradually(m_LookAt->Position(), RotateDirection::Default);
            // The timer counts Process calls: the fifth call switches to CanTouch, and the first
            // distance test happens on the sixth.
            if (m_Timer >= EnableTouchFrame) {
                m_Step = Step::CanTouch;
                m_Timer = 0;
            }
            break;
        case Step::CanTouch: {
            if (owner && m_LookAt) owner->LookAtTargetGradually(m_LookAt->Position(), RotateDirection::Default);
            if (!owner || !m_Target) {
                m_Step = Step::End;
                break;
            }
            const float reach = m_Target->BodyRadius() + owner->BodyRadius();
            // Squares are compared, so no root is needed, and height is ignored: radii of 0.5 and
            // 0.4 allow a tag up to a squared distance of 0.81. This test comes first, so a runner
            // within reach is touched even while he stands on a base.
            if (InGameExtension::HorizontalLengthSqr(m_Target->CurrentPosition(), owner->CurrentPosition()) <=
                reach * reach) {
                Touch();
            } else if ((m_Target->IsOnBase() && !m_Target->IsRunning()) || !m_Target->IsAlive()) {
                // Giving up goes straight to End, so neither the finishing motion nor its 60-frame
                // wait takes place.
                m_Step = Step::End;
            }
            break;
        }
        case Step::After:
            ++m_Timer;
            if (m_Timer >= AfterTime) m_Step = Step::End;
            break;
        case Step::End: SetMyStatus(GoalStatus::Completed); break;
    }
    return MyStatus();
}

void ActionDefenseBaseTouch::Touch() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    owner->OnTouchRunner(m_Target);
    BaseCatchTouchOutKind kind = BaseCatchTouchOutKind::None;
    // Only a catcher picks between the safe and out motions; for other roles the kind stays None.
    if (owner->MyRole() == RoleType::Catcher) {
        if (m_Target->IsOnBase()) {
            kind = BaseCatchTouchOutKind::Safe;
        } else {
            m_Target->HomeSlidingOut();
            kind = BaseCatchTouchOutKind::Out;
        }
        owner->LookAtTargetGradually(owner->CurrentPosition() + Vector3(-1.0f, 0.0f, -1.0f), RotateDirection::Default);
    }
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayBaseTouchOut(kind);
    m_Step = Step::After;
}

void ActionDefenseBaseTouch::Terminate() {
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetCollisionExpanding(0.0f);
    // With the target cleared, an activation without a new Setup runs through Play and then ends
    // in CanTouch.
    m_Target = nullptr;
    m_LookAt = nullptr;
}

}  // namespace Korvex::AI
