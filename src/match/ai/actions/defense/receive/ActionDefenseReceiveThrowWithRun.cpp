/*
 * Lets a fielder take a throw while running and then carry on to his base. Activate chooses the
 * catch motion and the kind of run, and works back from the catch frame to the frame at which the
 * motion must start. Process goes through WaitPlay, WaitCatch and End: start the motion, touch the
 * ball, report completion. A pitcher covering first has his own path, running straight for the
 * base and possibly catching a ball from behind. m_IsBackCatch carries that choice from Activate
 * to Process, where it stops him from being turned toward the ball.
 */
#include "src/match/ai/actions/defense/receive/ActionDefenseReceiveThrowWithRun.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameUtility.h"

namespace Korvex::AI {

BIND_ACTION(DefenseReceiveThrowWithRun, ActionDefenseReceiveThrowWithRun);

using namespace DefenseAction;

namespace {
/// Within this ground distance of the base point he stops on it, in metres.
constexpr float kOnBaseDistance = 0.1f;

// Without a field manager this gives the origin, and runs and distance checks then refer to that
// point.
Vector3 BasePoint(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBasePoint(base) : Vector3::Zero;
}

/// The body's twist toward the ball: negative when the ball lies to the left of where the body faces.
void TwistTowardBall(const Ref<DefenseControllerSkelton>& owner, const Ref<DefenseAvatarSkelton>& body) {
    const Ref<BattingBallBehaviour> ball = FieldBall();
    if (!ball || !body) return;
    const Vector3 d = GroundDirection(owner->CurrentPosition(), ball->GetRealPosition());
    // The cross product supplies both parts of the twist: its length is the amount and the sign of
    // its y the direction. For two unit vectors 30 degrees apart the length is 0.5. With no ball
    // or no body the function has already returned and the old twist stays.
    const Vector3 c = Vector3::Cross(body->BodyDirection(), d);
    body->SetBodyDirection(c.y > 0.0f ? -c.Length() : c.Length());
}
}  // namespace

void ActionDefenseReceiveThrowWithRun::Setup(Ref<DefenseControllerSkelton> owner, BaseType targetBase, int catchFrame,
                                             Vector3 catchPosition, CatchSide catchSide) {
    SetOwner(std::move(owner));
    m_TargetBase = targetBase;
    m_CatchFrame = catchFrame;
    m_CatchPosition = catchPosition;
    m_CatchSide = catchSide;
}

void ActionDefenseReceiveThrowWithRun::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_IsBackCatch = false;
    m_Step = Step::WaitPlay;
    const Ref<DefenseControllerSkelton> owner = Owner();
    CatchMotionKind motion = m_CatchSide == CatchSide::Center         ? CatchMotionKind::RunCatchCenterMiddle
                             : m_CatchSide == CatchSide::DominantHand ? CatchMotionKind::RunCatchDominantHandMiddle
                                                                      : CatchMotionKind::RunCatchNonDominantHandMiddle;
    if (owner) {
        owner->SetCurrentLookAtTarget(BallObject());
        owner->SetIsRotationFollowedMove(true);
        const Ref<BattingBallBehaviour> ball = FieldBall();
        const Vector3 a = GroundDirection(owner->CurrentPosition(), m_CatchPosition);
        const Vector3 b = ball ? GroundDirection(owner->CurrentPosition(), ball->GetRealPosition()) : Vector3::Zero;
        if (m_TargetBase == BaseType::First && owner->MyRole() == RoleType::Pitcher) {
            // With unit directions this holds when the ball lies more than 120 degrees off the way
            // to the catch point, a dot product below -0.5. Without a ball, b is the zero vector,
            // the product is 0 and the catch stays an ordinary one.
            if (Vector3::Dot(a, b) < ConstUtil::Cos120) {
                // The throw comes from behind the way he runs.
                motion = m_CatchSide == CatchSide::DominantHand ? CatchMotionKind::RunCatchDominantHandBack
                                                                : CatchMotionKind::RunCatchNonDominantHandBack;
                // Overwrites the side given to Setup, so it has to come after the motion was
                // picked from that side. A Center side has taken the non-dominant back motion by
                // then.
                m_CatchSide = CatchSide::Back;
                m_IsBackCatch = true;
            }
            RunTo(owner, BasePoint(BaseType::First), owner->RunningSpeed());
        } else {
            // The frames left until the catch set the pace: with the catch at frame 120 and the
            // match at 90, he has 30 frames to get there. The pitcher's run to first above ignores
            // this time.
            ReachAndDecelerate(owner, m_CatchPosition, m_CatchFrame - CurrentFrame());
        }
    }
    // The motion starts early so that its own catch moment falls on m_CatchFrame. If the motion
    // catches 12 frames in and the ball comes at frame 300, it starts at 288.
    m_CatchPlayFrame = m_CatchFrame - MotionDefine::CatchFrame(motion);
}

GoalStatus ActionDefenseReceiveThrowWithRun::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return MyStatus();
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    switch (m_Step) {
        case Step::WaitPlay:
            if (owner->CurrentLookAtTarget()) TwistTowardBall(owner, body);
            // The pitcher runs for the base and not for the catch point, so he can arrive before
            // the ball and has to be stopped here.
            if (m_TargetBase == BaseType::First && owner->MyRole() == RoleType::Pitcher &&
                InGameUtility::IsCloseEnough(owner->CurrentPosition(), BasePoint(BaseType::First), kOnBaseDistance)) {
                EndMove(owner);
            }
            if (HasCome(m_CatchPlayFrame)) {
                m_Step = Step::WaitCatch;
                if (body) {
                    body->SetCatchParam(CatchHeight::Middle, m_CatchSide);
                    body->PlayCatch();
                }
                // Separates his facing from his movement so that WaitCatch can turn him toward the
                // ball. In a back catch he keeps facing the way he runs until the ball is touched.
                if (!m_IsBackCatch) owner->SetIsRotationFollowedMove(false);
            }
            break;
        case Step::WaitCatch:
            if (!HasCome(m_CatchFrame)) {
                if (!m_IsBackCatch && owner->CurrentLookAtTarget()) {
                    if (const Ref<BattingBallBehaviour> ball = FieldBall()) {
                        const Vector3 d = GroundDirection(owner->CurrentPosition(), ball->GetRealPosition());
                        owner->LookAtTargetGradually(owner->CurrentPosition() + d, RotateDirection::Default);
                    }
                }
            } else if (!IsBallHeld()) {
                // Needs both the catch frame and a ball that is not held; until then the step
                // stays at WaitCatch.
                m_Step = Step::End;
                TouchThrownBall(owner);
                const Vector3 base = BasePoint(m_TargetBase);
                // The catch usually happens short of the base, so the run goes on from here; the
                // action does not wait for him to arrive.
                if (InGameUtility::IsCloseEnough(owner->CurrentPosition(), base, kOnBaseDistance)) {
                    EndMove(owner);
                } else {
                    RunTo(owner, base, owner->RunningSpeed());
                }
                owner->SetCurrentLookAtTarget(nullptr);
                owner->SetIsRotationFollowedMove(false);
                if (body) body->SetBodyDirection(0.0f);
            }
            break;
        // Completion is reported one call after the touch.
        case Step::End: SetMyStatus(GoalStatus::Completed); break;
    }
    return MyStatus();
}

}  // namespace Korvex::AI
