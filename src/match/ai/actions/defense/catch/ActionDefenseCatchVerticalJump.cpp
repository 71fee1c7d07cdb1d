/*
 * Times a jump to a planned frame: the fielder runs to the action point or stops at once if it is
 * within reach, turns, jumps, and drifts toward the target point while in the air. Process goes
 * from Wait through GraduallyMove to End, with Play in between only when a catch frame was given.
 * Setup must supply the frames before Activate, which derives the end frame from them.
 * CheckInfieldHit stands apart from these steps and only raises a flag on the umpire.
 */
#include "src/match/ai/actions/defense/catch/ActionDefenseCatchVerticalJump.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/actions/defense/DefenseActionSupport.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_ACTION(DefenseCatchVerticalJump, ActionDefenseCatchVerticalJump);

using namespace DefenseAction;

namespace {
/// The drift toward the ball during the jump, in m/s.
constexpr float kDriftSpeed = 1.0f;
}  // namespace

void ActionDefenseCatchVerticalJump::Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint,
                                           Vector3 actionPoint, int playFrame, int catchFrame) {
    SetOwner(std::move(owner));
    m_TargetPoint = targetPoint;
    m_ActionPoint = actionPoint;
    m_PlayFrame = playFrame;
    m_CatchFrame = catchFrame;
}

void ActionDefenseCatchVerticalJump::FaceHome() {
    // Along the line from the ball's point toward home plate.
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    // The direction is subtracted from his own position, so he looks at a point right beside him
    // and the turn follows the bearing of the target point, not the spot where he stands.
    const Vector3 u = GroundDirection(m_TargetPoint);
    owner->LookAtTargetGradually(owner->CurrentPosition() - u, RotateDirection::Default);
}

void ActionDefenseCatchVerticalJump::Activate() {
    SetMyStatus(GoalStatus::Active);
    // Counted from the start of the jump, not from the catch, so the action lasts equally long
    // with and without a catch.
    m_EndFrame = m_PlayFrame + MotionDefine::CatchEndFrame(CatchMotionKind::VerticalJump);
    m_Step = Step::Wait;
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    const float reach = CharacterDefine::CatchableHorizontalDistance();
    if (InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), m_ActionPoint) < reach * reach) {
        EndMove(owner);
        FaceHome();
    } else {
        RunTo(owner, m_ActionPoint, owner->RunningSpeed());
    }
    owner->SetCurrentLookAtTarget(BallObject());
    owner->SetIsRotationFollowedMove(true);
}

GoalStatus ActionDefenseCatchVerticalJump::Process(float) {
    ActivateIfInactive();
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return MyStatus();
    switch (m_Step) {
        case Step::Wait:
            // The limit is a squared distance: 0.0001 means he has to be within 1 cm of the action
            // point.
            if (InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), m_ActionPoint) <
                JUMP_POS_STOP_DIST_SQR) {
                EndMove(owner);
                FaceHome();
            }
            // The frame decides, not the arrival: if he is still running, he stops and jumps from
            // where he is.
            if (HasCome(m_PlayFrame)) {
                EndMove(owner);
                const Ref<DefenseAvatarSkelton> body = Body(owner);
                if (body) body->ForcePlayIdle();
                owner->SetIsRotationFollowedMove(false);
                FaceHome();
                if (body) body->PlayJumpingCatch();
                m_Step = Step::GraduallyMove;
            }
            break;
        case Step::GraduallyMove:
            RunTo(owner, m_TargetPoint, kDriftSpeed);
            // A catch frame of -1 leads straight to End, so the ball is not touched; 0 counts as
            // no catch too. The drift goes on in both cases until the end frame stops it.
            m_Step = ExecCatch() ? Step::Play : Step::End;
            break;
        case Step::Play:
            if (HasCome(m_CatchFrame)) {
                TouchBall(owner, CatchErrorType::None, BattedBallCatchType::Normal);
                owner->SetCurrentLookAtTarget(nullptr);
                m_Step = Step::End;
            }
            break;
        case Step::End:
            if (HasCome(m_EndFrame)) {
                // Ends the drift that GraduallyMove started; Terminate does not stop the movement
                // itself.
                EndMove(owner);
                SetMyStatus(GoalStatus::Completed);
            }
            break;
    }
    return MyStatus();
}

void ActionDefenseCatchVerticalJump::Terminate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner) return;
    owner->SetIsRotationFollowedMove(false);
    owner->SetCurrentLookAtTarget(nullptr);
}

void ActionDefenseCatchVerticalJump::CheckInfieldHit() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    if (!owner || !master || !master->GetBlackboard()) return;
    const DefenseWork& work = master->GetBlackboard()->DefenseWork();
    for (const BaseType base : {BaseType::First, BaseType::Second, BaseType::Third, BaseType::Home}) {
        // Bases he does not cover are passed over, and the search ends at the first one he does.
        // The runner examined is the one who began the play on the base before it, so a fielder
        // covering third looks at the runner from second.
        if (work.GetBaseCoverRole(base) != owner->MyRole()) continue;
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<RunnerControllerSkelton> runner =
            characters ? characters->GetRunnerBeginningOccupyBase(InGameExtension::Previous(base)) : nullptr;
        if (runner && runner->IsAcquittedAdvanceDuty()) {
            if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->IsPredictedInfieldHit = true;
        }
        return;
    }
}

}  // namespace Korvex::AI
