/*
 * Turns a fielder's head and body after the ball at a set interval. Activate brakes him if he
 * still moves and renews the timer; Process asks the timer and, when it fires, lets UpdateLookAt
 * follow the ball or release the head. Process does not set a completed status.
 */
#include "src/match/ai/actions/defense/movement/ActionDefenseWatch.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseWatch, ActionDefenseWatch);

using namespace DefenseAction;

namespace {
/// Nearer than this to the ball (squared metres) the head stops following it.
constexpr float kCloseToBallSqr = 4.0f;
// The square of 0.01 m/s, to be compared with a squared speed.
constexpr float kStandingSpeedSqr = 0.0001f;
}  // namespace

bool ActionDefenseWatch::TimeChecker::Check(float timeSlice) {
    m_Timer -= timeSlice;
    if (m_Timer > 0.0f) return false;
    // The timer begins at 0, so the first check fires. With a full time of 0.5 and slices of 0.2
    // it then fires on each third check, after 0.3, 0.1 and -0.1; the overshoot is dropped, not
    // carried over.
    m_Timer = m_DefaultTime;
    return true;
}

void ActionDefenseWatch::Setup(Ref<DefenseControllerSkelton> owner) {
    SetOwner(std::move(owner));
}

void ActionDefenseWatch::Activate() {
    SetMyStatus(GoalStatus::Active);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner && (owner->IsMoving() || Velocity(owner).SqrLength() > kStandingSpeedSqr)) {
        Decelerate(owner, kRunAcceleration);
    }
    m_TimeCheckerLookAt = TimeChecker(LOOKAT_UPDATE_TIME);
}

GoalStatus ActionDefenseWatch::Process(float stepTime) {
    ActivateIfInactive();
    if (m_TimeCheckerLookAt.Check(stepTime)) UpdateLookAt();
    return MyStatus();
}

void ActionDefenseWatch::UpdateLookAt() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = FieldBall();
    // There is nothing to follow without a ball on the field, or when he is the one who has it.
    if (!field || !field->IsExistBall() || !ball || ball->Owner().Get() == owner.Get()) {
        owner->SetCurrentLookAtTarget(nullptr);
        return;
    }
    const Vector3 ballPosition = ball->GetRealPosition();
    // The limit is a radius of 2 m, height included: an offset of (1, 1, 1) gives 3 and releases
    // the head, (2, 1, 0) gives 5 and he follows.
    if ((ballPosition - owner->CurrentPosition()).SqrLength() < kCloseToBallSqr) {
        owner->SetCurrentLookAtTarget(nullptr);
        return;
    }
    owner->SetCurrentLookAtTarget(BallObject());
    // The head is given the ball object itself, but the body only a position of this moment, so
    // the turn has to be renewed with each look.
    owner->LookAtTargetGradually(ballPosition, RotateDirection::Default);
}

void ActionDefenseWatch::Terminate() {
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
