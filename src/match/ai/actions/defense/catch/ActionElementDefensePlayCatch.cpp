/*
 * Plays a catch motion so that the catch within it falls on the frame at which the ball arrives.
 * Setup stores the ball's frame and the choice of motion, Activate turns them into a start and an
 * end frame and picks the running or the standing player, and Process steps from one frame to the
 * next. The two players hold no state and reach the body through the owner they are handed.
 */
#include "src/match/ai/actions/defense/catch/ActionElementDefensePlayCatch.h"

#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

using namespace DefenseAction;

void ActionElementDefensePlayCatch::RunCatchPlayer::OnCatchActivate(const Ref<DefenseControllerSkelton>& owner) const {
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetForceRun(true);
}

void ActionElementDefensePlayCatch::RunCatchPlayer::OnCatchIn(const Ref<DefenseControllerSkelton>& owner) const {
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (!body) return;
    body->SetForceRun(false);
    // An idling body is put into the run first, so that the running catch does not start from a
    // standing pose.
    if (body->IsPlayingIdle()) body->ForcePlayRun();
    body->PlayCatch();
}

void ActionElementDefensePlayCatch::CatchWithStopPlayer::OnCatchActivate(
    const Ref<DefenseControllerSkelton>& owner) const {
    const Ref<DefenseAvatarSkelton> body = Body(owner);
    if (!body) return;
    body->PlayIdle();
    body->PlayCatchIn();
}

void ActionElementDefensePlayCatch::CatchWithStopPlayer::OnCatchIn(const Ref<DefenseControllerSkelton>& owner) const {
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->PlayCatchOut();
}

void ActionElementDefensePlayCatch::Setup(Ref<DefenseControllerSkelton> owner, int ballCatchFrame,
                                          CatchMotionKind motKind, CatchHeight catchHeight, CatchSide catchSide) {
    SetOwner(std::move(owner));
    m_FrameBallCatch = ballCatchFrame;
    m_CatchMotionKind = motKind;
    m_CatchHeight = catchHeight;
    m_CatchSide = catchSide;
}

void ActionElementDefensePlayCatch::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::WaitIn;
    // Both motion frames count from the start of the motion. With the ball due at frame 100, a
    // catch on motion frame 12 and an end on motion frame 40, the motion starts at 88 and ends at
    // 128.
    m_FramePlayCatchMotion = m_FrameBallCatch - MotionDefine::CatchFrame(m_CatchMotionKind);
    m_FrameEndCatchMotion = m_FramePlayCatchMotion + MotionDefine::CatchEndFrame(m_CatchMotionKind);
    const Ref<DefenseControllerSkelton> owner = Owner();
    // Height and side must reach the body before the player is called, because the standing player
    // already plays its catch-in from OnCatchActivate.
    if (const Ref<DefenseAvatarSkelton> body = Body(owner)) body->SetCatchParam(m_CatchHeight, m_CatchSide);
    const bool standing = m_CatchMotionKind == CatchMotionKind::CatchStopHigh ||
                          m_CatchMotionKind == CatchMotionKind::CatchStopMiddle ||
                          m_CatchMotionKind == CatchMotionKind::CatchStopLow;
    // The pointer refers to a member of this same object, so a plain copy of an activated element
    // would still point into the one it was copied from.
    m_IPlay = standing ? static_cast<const IPlayCatchMotion*>(&m_CatchWithStopPlayer) : &m_RunCatchPlayer;
    m_IPlay->OnCatchActivate(owner);
}

GoalStatus ActionElementDefensePlayCatch::Process(float) {
    ActivateIfInactive();
    if (!IsActive()) return MyStatus();
    const Ref<DefenseControllerSkelton> owner = Owner();
    // A call takes one step at most, so even if all three frames have already passed, it needs
    // three calls to complete.
    switch (m_Step) {
        case Step::WaitIn:
            if (HasCome(m_FramePlayCatchMotion)) {
                m_Step = Step::WaitCatch;
                m_IPlay->OnCatchIn(owner);
            }
            break;
        case Step::WaitCatch:
            if (HasCome(m_FrameBallCatch)) {
                m_IPlay->OnCatchOut(owner);
                m_Step = Step::WaitComplete;
            }
            break;
        case Step::WaitComplete:
            if (HasCome(m_FrameEndCatchMotion)) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

}  // namespace Korvex::AI
