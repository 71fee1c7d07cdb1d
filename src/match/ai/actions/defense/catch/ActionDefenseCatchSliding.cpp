/*
 * Brings a fielder to the spot where a slide begins and plays the slide so that its catch moment
 * meets the ball. Two points are kept apart: he runs to m_PointToMove and merely faces
 * m_PointOnCatch. Activate sets the frames, and Process passes through run, slide and end as each
 * of them comes.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchSliding.h"

#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchSliding, ActionDefenseCatchSliding);

using namespace DefenseAction;

void ActionDefenseCatchSliding::Setup(Ref<DefenseControllerSkelton> owner, Vector3 pointToMove, Vector3 pointOnCatch,
                                      int ballCatchFrame, CatchErrorType errorType) {
    SetOwner(std::move(owner));
    m_PointToMove = pointToMove;
    m_PointOnCatch = pointOnCatch;
    m_BallCatchFrame = ballCatchFrame;
    m_ErrorType = errorType;
}

void ActionDefenseCatchSliding::Activate() {
    SetMyStatus(GoalStatus::Active);
    m_Step = Step::Run;
    const int catchFrame = MotionDefine::CatchFrame(CatchMotionKind::SlidingCenter);
    // This frame must be known before the move below is planned. A catch at frame 90, with the
    // catch 15 frames into a 50-frame motion, gives a start at 75 and an end at 125.
    m_PlayCatchFrame = m_BallCatchFrame - catchFrame;
    m_EndFrame = m_BallCatchFrame + MotionDefine::CatchEndFrame(CatchMotionKind::SlidingCenter) - catchFrame;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(true);
    // The run is timed to the start of the slide rather than to the catch; in that example he has
    // until frame 75.
    ReachAndDecelerate(owner, m_PointToMove, FramesUntil(m_PlayCatchFrame));
}

GoalStatus ActionDefenseCatchSliding::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::Run:
            if (HasCome(m_PlayCatchFrame)) {
                m_Step = Step::Sliding;
                if (const Ref<DefenseAvatarSkelton> body = Body(owner)) {
                    // A slide has a single form, low and centred, so no side is worked out as for
                    // the dive or leap.
                    body->SetCatchParam(CatchHeight::Low, CatchSide::Center);
                    body->PlaySlidingCatch();
                }
                EndMove(owner);
                // During the run his rotation followed the movement, so he is turned to the catch
                // point after the move has ended.
                if (owner) owner->LookAtTarget(m_PointOnCatch);
            }
            break;
        case Step::Sliding:
            if (HasCome(m_BallCatchFrame)) {
                m_Step = Step::End;
                TouchBall(owner, m_ErrorType, BattedBallCatchType::Sliding);
            }
            break;
        case Step::End:
            if (HasCome(m_EndFrame)) SetMyStatus(GoalStatus::Completed);
            break;
    }
    return MyStatus();
}

void ActionDefenseCatchSliding::Terminate() {
    // The rotation mode is the one lasting setting Activate made on the owner directly, so it is
    // what gets reset.
    if (const Ref<DefenseControllerSkelton> owner = Owner()) owner->SetIsRotationFollowedMove(false);
}

}  // namespace Korvex::AI
