/*
 * Times two pitcher reactions to a batted ball against the shared frame counter: catching one hit
 * back at him, and turning round after one that passes. Setup takes the frame at which the ball
 * arrives, Activate counts back from it to the frame on which the motion must start, and Process
 * waits for that frame, plays the motion and completes on a precomputed end frame. The frames are
 * absolute, so a late activation shortens the wait rather than shifting the catch. Terminate
 * clears what the reaction left on display.
 */
#include "src/match/ai/actions/pitcher/ActionPitcherComeBacker.h"

#include <limits>

#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_ACTION(PitcherReactToComeBacker, ActionPitcherReactToComeBacker);
BIND_ACTION(PitcherTurnRound, ActionPitcherTurnRound);

namespace {

constexpr const char* kTurnRoundFace = "P_TurnRound";

// Shared by the normal end of the turn and by Terminate, so the face is also restored when the
// turn is cut short.
void ResetFace(const Ref<PitcherControllerSkelton>& owner) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (owner && characters) characters->ResetFaceAnim(owner->MyAvatar());
}

}  // namespace

void ActionPitcherReactToComeBacker::Setup(Ref<PitcherControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame,
                                           CatchMotionKind motKind, CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_BallCatchFrame = ballCatchFrame;
    m_MotionKind = motKind;
    m_ErrorType = errorType;
}

void ActionPitcherReactToComeBacker::Activate() {
    // If the glove meets the ball on frame 12 of a motion that ends on frame 30, and the ball
    // arrives at 100, the motion starts at 88 and ends at 118.
    m_StartMotionFrame = m_BallCatchFrame - MotionDefine::CatchFrame(m_MotionKind);
    m_EndMotionFrame =
        m_BallCatchFrame + MotionDefine::CatchEndFrame(m_MotionKind) - MotionDefine::CatchFrame(m_MotionKind);
    SetMyStatus(GoalStatus::Active);
    m_DoCatch = false;
    m_Step = Step::Wait;
}

GoalStatus ActionPitcherReactToComeBacker::Process(float) {
    ActivateIfInactive();
    const Ref<PitcherControllerSkelton> owner = Owner();
    const int frame = DefenseState::FrameCounter();
    switch (m_Step) {
        case Step::Wait:
            // Reaching or passing the frame both count, so a start frame already gone by plays the
            // motion at once. The touch is handled on a later call at the earliest, because each
            // call runs one step.
            if (frame >= m_StartMotionFrame) {
                if (owner) {
                    if (const Ref<DefenseAvatarSkelton> avatar = owner->MyAvatarDefense()) {
                        avatar->PlayCatchComeBacker(m_MotionKind);
                    }
                }
                m_Step = Step::Play;
            }
            break;
        case Step::Play:
            // The flag makes the touch happen once per activation, though this branch runs on each
            // call until the motion ends. It is set even without an owner, since completion below
            // depends on it.
            if (!m_DoCatch && frame >= m_BallCatchFrame) {
                m_DoCatch = true;
                if (owner) {
                    owner->OnTouchBall(m_ErrorType, false, BattedBallCatchType::Normal,
                                       m_ErrorType == CatchErrorType::Fumble);
                }
            }
            if (m_DoCatch && frame >= m_EndMotionFrame) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

void ActionPitcherReactToComeBacker::Terminate() {
    // A catch set up without an error leaves the icon alone.
    if (m_ErrorType == CatchErrorType::None) return;
    if (const Ref<InGameControlManager> controls = InGameControlManager::I()) controls->HideCatchErrorIcon();
}

void ActionPitcherTurnRound::Setup(Ref<PitcherControllerSkelton> owner, CatchSide side, CatchHeight height,
                                   int ballPassedFrame) {
    SetOwner(std::move(owner));
    m_CatchSide = side;
    m_CatchHeight = height;
    m_BallPassedFrame = ballPassedFrame;
    // The parameter was moved from above, so the pitcher has to be fetched back through Owner().
    if (const Ref<PitcherControllerSkelton> pitcher = Owner())
        pitcher->LookAtTarget(DefenseState::BasePoint(BaseType::Home));
}

void ActionPitcherTurnRound::Activate() {
    // With the ball passing at 100, a start offset of 8 and a turn of 40 frames, the motion plays
    // at 92 and the wait ends at 132.
    const int start = MotionDefine::GetTurnRoundStartFrame(m_CatchSide, m_CatchHeight);
    m_PlayFrame = m_BallPassedFrame - start;
    m_WaitFrame = m_BallPassedFrame + MotionDefine::GetTurnRoundFrame(m_CatchSide, m_CatchHeight) - start;
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::Wait;
}

GoalStatus ActionPitcherTurnRound::Process(float) {
    ActivateIfInactive();
    const Ref<PitcherControllerSkelton> owner = Owner();
    const int frame = DefenseState::FrameCounter();
    switch (m_Step) {
        case Step::Wait:
            if (frame >= m_PlayFrame) {
                if (owner) {
                    if (const Ref<DefenseAvatarSkelton> avatar = owner->MyAvatarDefense()) {
                        avatar->PlayTurnRound(m_CatchSide, m_CatchHeight);
                        // The face controller is assigned before the face clip is asked for.
                        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
                            avatar->SetFaceAnim(characters->FaceAC());
                        }
                        avatar->SetFaceAnimPlay(kTurnRoundFace, -std::numeric_limits<float>::infinity());
                    }
                }
                m_Step = Step::Play;
            }
            break;
        case Step::Play:
            if (frame >= m_WaitFrame) {
                if (owner) {
                    // He looks for the ball where it is now, at the end of the turn, not where it
                    // passed him.
                    if (const Ref<BattingBallBehaviour> ball = DefenseState::Ball()) {
                        owner->LookAtTargetGradually(ball->GetRealPosition(), RotateDirection::Default);
                    }
                }
                ResetFace(owner);
                SetMyStatus(GoalStatus::Completed);
            }
            break;
    }
    return MyStatus();
}

void ActionPitcherTurnRound::Terminate() {
    ResetFace(Owner());
}

}  // namespace Korvex::AI
