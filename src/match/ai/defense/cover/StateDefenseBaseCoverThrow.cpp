/*
 * Sends the ball on from a covered base, or tags a runner there, and reports to the parent with
 * StateEnd when done. The throw state first lets a reaction delay pass, then asks ThinkThrow
 * whether a throw is worth making, asking again at intervals until one starts. The target base
 * comes from the owner's DefenseThinking and must be set before the state is entered. The tag
 * state starts its action on entry and only waits for it to finish.
 */
#include "src/match/ai/defense/cover/StateDefenseBaseCoverThrow.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/defense/catch/StateDefenseCatchThrow.h"
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_NODE(DefBaseCoverThrow, StateDefenseBaseCoverThrow);
BIND_NODE(DefBaseCoverTouchRunner, StateDefenseBaseCoverTouchRunner);

using namespace DefenseState;

void StateDefenseBaseCoverThrow::OnEnter() {
    m_Step = Step::MotionDelay;
    m_CheckTimer = 0;
}

void StateDefenseBaseCoverThrow::OnUpdate() {
    switch (m_Step) {
        case Step::MotionDelay:
            ++m_CheckTimer;
            // The delay comes from the fielder himself, counted in updates. The timer is cleared
            // afterwards because the Wait step counts with it too.
            if (m_CheckTimer < Owner()->GetThrowReactionRate()) return;
            m_CheckTimer = 0;
            m_Step = ThinkThrow() ? Step::Throw : Step::Wait;
            return;
        case Step::Wait:
            ++m_CheckTimer;
            // A refusal is looked at again on the 24th update after it, since runners and receiver
            // may have moved in the meantime.
            if (m_CheckTimer < CHECK_FREQUENCY) return;
            m_CheckTimer = 0;
            if (ThinkThrow()) m_Step = Step::Throw;
            return;
        case Step::Throw:
            // The end is held back until the throwing action is over.
            if (!Owner()->IsDoingAction()) SendMessageToParent(Message(MessageID::StateEnd));
            return;
    }
}

// Returns true only when a throw has been started and announced. False means either try again
// later or, with nobody covering the target base, that StateEnd has already been sent.
bool StateDefenseBaseCoverThrow::ThinkThrow() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    // With the game about to end on this play, the catcher throws on only when the forced runners can still make
    // every missing out.
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (owner->MyRole() == RoleType::Catcher && score && score->CheckTemporaryWalkOff()) {
        const int forced = umpire ? umpire->CountRunnersStatusForce() : 0;
        // With one out, two are missing: one forced runner is too few and the catcher holds the
        // ball, two let him go on. Without an umpire the count is 0, so he holds.
        if (forced < 3 - score->BallCount().outCount) return false;
    }

    const BaseType base = ThinkingOf(owner).TargetBase();
    const Ref<DefenseControllerSkelton> receiver = BaseCover(base);
    if (!receiver) {
        SendMessageToParent(Message(MessageID::StateEnd));
        return false;
    }
    const Vector3 aim = InGameExtension::SetY(BasePoint(base), MotionDefine::CatchHeightMid());
    const Ref<UnitMoveCharacter> move = owner->UnitMove();
    const Vector3 facing = move ? move->Direction() : Vector3::Zero;
    // The throwing side follows from where the body faces, the direction to the target and the
    // throwing hand; the motion is then picked to suit that side.
    const ThrowSide side =
        MotionDefine::GetThrowSide(facing, InGameExtension::HorizontalDirection(owner->CurrentPosition(), aim),
                                   owner->IsCurrentLeftHandPitching(), false);
    const ThrowMotionKind motion = StateDefenseUtil::SelectThrowMotionBaseCover(owner, side);

    int minFrame = 0;
    const ThrowCatchMotionKind catchMotion =
        base == BaseType::First ? ThrowCatchMotionKind::Force : ThrowCatchMotionKind::Normal;
    // Receiving while standing is tried first, and the run is tested only when that fails. The
    // frame count left by the last test made goes into the throw below.
    if (!StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, motion, catchMotion, aim, minFrame) &&
        !StateDefenseUtil::CanReceiveThrowWithRun(owner, receiver, motion, aim, minFrame)) {
        return false;
    }

    const ThrowBallBaseType throwBase = InGameUtility::ConvertBaseTypeToThrowBaseType(base);
    Start<ActionDefenseThrowFromBase>(owner, aim, receiver->MyRole(), side, throwBase, minFrame);
    // The same point is given twice because this throw has no error to move it off its target. The
    // speed is the fielder's throwing value scaled by the chosen motion.
    AnnounceThrow(owner, receiver, aim, aim, throwBase, ThrowErrorType::None,
                  owner->Throwing() * MotionDefine::ThrowThrowingScaling(motion), base);
    StateDefenseCatchThrow::RequestThrowBackup(owner, base);
    return true;
}

void StateDefenseBaseCoverTouchRunner::OnEnter() {
    // When no tag can be started there is no action to wait for, so the state ends at once instead
    // of leaving it to OnUpdate.
    if (!StartTagOfThinkingRunner(Owner())) SendMessageToParent(Message(MessageID::StateEnd));
}

void StateDefenseBaseCoverTouchRunner::OnUpdate() {
    if (Owner()->CanTransAction()) SendMessageToParent(Message(MessageID::StateEnd));
}

}  // namespace Korvex::AI
