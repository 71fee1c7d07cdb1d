/*
 * Sends the fielder after the ball's present position on every Chase tick until its predicted path
 * allows a pick-up, then commits to that point and frame. CheckPickUp makes this decision and sets
 * the catch frame that WaitForTouchBall waits for. After the touch he slows down, and the action
 * completes when he stands still. The ball is fetched in Activate and let go in Terminate, so it
 * is held only while the action runs.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseChaseBall.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_ACTION(DefenseChaseBall, ActionDefenseChaseBall);

using namespace DefenseAction;

void ActionDefenseChaseBall::Setup(Ref<DefenseControllerSkelton> owner, RoleType missThrower) {
    SetOwner(std::move(owner));
    m_MissThrower = missThrower;
    m_CatchFrame = 0;
}

void ActionDefenseChaseBall::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::Chase;
    m_Ball = FieldBall();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner) {
        owner->SetIsRotationFollowedMove(true);
        if (const Ref<UnitMoveCharacter> mover = owner->UnitMove()) mover->InputMove();
        owner->SetCurrentLookAtTarget(BallObject());
    }
    // Only a fielding role from Pitcher through Right is recorded as the one who threw badly; for
    // other values the umpire's entry stays as it was.
    if (m_MissThrower >= RoleType::Pitcher && m_MissThrower <= RoleType::Right) {
        if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->ThrowErrorRole = m_MissThrower;
    }
}

bool ActionDefenseChaseBall::CheckPickUp() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner || !m_Ball) return false;
    const Vector3 velocity = Velocity(owner);
    const float s = velocity.Length();
    // Without any speed no pick-up is planned; he has to be steered into motion first.
    if (s == 0.0f) return false;
    const int n = MotionDefine::CatchFrame(CatchMotionKind::RunCatchCenterLow);
    const Vector3 p = m_Ball->GetFuturePosition(n);
    // The ball must have come down to a height he can reach at that point by the time the motion
    // catches.
    if (owner->CatchableHeightAt(p) < p.y) return false;
    const int f = PathPlanner::SimulateFrameRunToTarget(InGameExtension::HorizontalLength(owner->CurrentPosition(), p),
                                                        s, owner->RunningSpeed(), kRunAcceleration);
    // The ball gets there in n frames and he needs f. With n = 12 and f = 15 he would be late, so
    // the chase goes on and the next tick tries again with a new prediction; f = 12 is just in
    // time.
    if (n < f) return false;
    RunTo(owner, p, owner->RunningSpeed());
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetCatchParam(CatchHeight::Low, CatchSide::Center);
        body->PlayCatch();
    }
    // The motion starts on this tick, so its catch moment lies n frames ahead, the same n the
    // ball's position was predicted for.
    m_CatchFrame = CurrentFrame() + n;
    return true;
}

GoalStatus ActionDefenseChaseBall::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return MyStatus();
    switch (m_Step) {
        case Step::Chase:
            if (m_Ball) {
                if (const Ref<UnitMoveCharacter> mover = owner->UnitMove()) {
                    mover->Input(m_Ball->GetRealPosition() - owner->CurrentPosition());
                }
            }
            if (CheckPickUp()) m_Step = Step::WaitForTouchBall;
            break;
        case Step::WaitForTouchBall:
            if (HasCome(m_CatchFrame)) {
                TouchBall(owner, CatchErrorType::None, BattedBallCatchType::Normal);
                m_Step = Step::PickUp;
                // Slowing down starts only after the touch, as an earlier start would break the
                // arrival time that CheckPickUp counted on.
                Decelerate(owner, kRunAcceleration);
            }
            break;
        case Step::PickUp:
            if (!owner->IsMoving()) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

void ActionDefenseChaseBall::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (owner) {
        owner->SetIsRotationFollowedMove(false);
        owner->SetCurrentLookAtTarget(nullptr);
    }
    m_Ball = nullptr;
}

}  // namespace Korvex::AI
