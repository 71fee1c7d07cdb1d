/*
 * Plays a catch and a throw as one continuous motion timed around the frame at which the ball
 * arrives. Activate derives the start and end frames and sends the fielder to his standing point,
 * or lets him take his stance at once if he is near it. Process moves through Moving,
 * WaitForCatch, Catching and Throwing, at most one step per call. The next throw is announced to
 * the team, the shot manager and the receiver in the same call that touches the ball.
 */
#include "src/match/ai/actions/defense/throw/ActionDefenseAssistThrow.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/ai/tree/Message.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseAssistThrow, ActionDefenseAssistThrow);

using namespace DefenseAction;

void ActionDefenseAssistThrow::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, Vector3 myPosition,
                                     int ballCatchFrame, RoleType receiver, ThrowBallBaseType throwTarget,
                                     Vector3 throwTargetPoint) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_MyPosition = myPosition;
    m_BallCatchFrame = ballCatchFrame;
    m_ReceiverRole = receiver;
    m_ThrowTarget = throwTarget;
    m_ThrowTargetPoint = throwTargetPoint;
}

void ActionDefenseAssistThrow::Activate() {
    SetMyStatus(GoalStatus::Active);
    // Both frames are counted from the ball's arrival. If the motion catches 10 frames in and the
    // throw part takes 8, a ball due at frame 200 gives a start at 190 and an end at 208.
    m_PlayFrame = m_BallCatchFrame - MotionDefine::CatchFrame(CatchMotionKind::Assist);
    m_EndFrame = m_BallCatchFrame + MotionDefine::ThrowFrame(ThrowMotionKind::Assist);
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    owner->SetCurrentLookAtTarget(BallObject());
    // The limit is a squared distance, so 0.16 means 0.4 on the ground; exactly 0.4 still counts
    // as near.
    if (InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), m_MyPosition) <= STANCE_DISTANCE_SQR) {
        TakeStance();
        m_Step = Step::WaitForCatch;
    } else {
        RunTo(owner, m_MyPosition, owner->RunningSpeed());
        m_Step = Step::Moving;
    }
}

// Called from Activate when he starts near the point, and from Process when his run has ended.
void ActionDefenseAssistThrow::TakeStance() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    EndMove(owner);
    // Puts him exactly on the standing point, closing the gap of up to 0.4 that Activate accepts.
    // It comes before the turn so that he faces the target from his final place.
    owner->SetPosition(m_MyPosition);
    owner->LookAtTarget(m_TargetPoint);
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
        body->SetCatchParam(CatchHeight::High, CatchSide::Center);
        body->PlayCatchIn();
    }
}

GoalStatus ActionDefenseAssistThrow::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return MyStatus();
    switch (m_Step) {
        case Step::Moving:
            // The start frame is not looked at while he runs, so a late arrival delays the motion
            // rather than playing it on the move.
            if (!owner->IsMoving()) {
                TakeStance();
                m_Step = Step::WaitForCatch;
            }
            break;
        case Step::WaitForCatch:
            if (HasCome(m_PlayFrame)) {
                owner->SetCurrentLookAtTarget(nullptr);
                if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayAssistThrow();
                m_Step = Step::Catching;
            }
            break;
        case Step::Catching:
            if (HasCome(m_BallCatchFrame)) {
                // The touch comes first, so that the ball is his before the throw is set up.
                TouchBall(owner, CatchErrorType::None, BattedBallCatchType::Normal);
                m_Step = Step::Throwing;
                owner->WarpDefenseBallInHand(false);
                const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
                const Ref<DefenseControllerSkelton> receiver =
                    characters ? characters->GetDefense(m_ReceiverRole) : nullptr;
                if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) {
                    // The receiver may be null here if there is no character manager; the target
                    // point is passed on all the same.
                    team->ReserveBallCatcher(receiver, m_ThrowTargetPoint);
                    team->ThrowInfo().SetThrowBallBase(m_ThrowTarget);
                }
                if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->SetIsThrow(true);
                owner->LookAtTargetGradually(
                    owner->CurrentPosition() + GroundDirection(owner->CurrentPosition(), m_ThrowTargetPoint),
                    RotateDirection::Default);
                // Sent last, when the reservation, the target base and the throw flag are already
                // in place for the receiver.
                if (receiver) receiver->SendMessageToAI(Message(MessageID::StartThrow));
            }
            break;
        case Step::Throwing:
            if (HasCome(m_EndFrame)) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

// Undoes the rotation mode that Activate switched on and that stays on through all four steps.
void ActionDefenseAssistThrow::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

}  // namespace Korvex::AI
