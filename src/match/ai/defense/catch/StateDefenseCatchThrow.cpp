/*
 * Runs a fielder's throw from the ball in his glove to the end of the throw action. OnUpdate
 * counts out his reaction, then lets the infielder or outfielder decision pick motion, aim and
 * receiver and start the action. The target comes from the owner's DefenseThinking, which has to
 * be filled before entry because this state only reads it. Wait and Feint lead to Throw through
 * Decide, and a refused decision leaves the step as it was for another try. The three counting
 * steps share m_CheckTimer, so it goes back to zero whenever one of them runs out.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchThrow.h"

#include <algorithm>

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrowFeint.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_NODE(DefCatchThrow, StateDefenseCatchThrow);

using namespace DefenseState;

DefenseThinking& StateDefenseCatchThrow::Thinking() const {
    return ThinkingOf(Owner());
}

void StateDefenseCatchThrow::OnEnter() {
    m_Step = Step::MotionDelay;
    m_CheckTimer = 0;
    // ThinkFeintInfielder starts the feint action itself, so a true result skips the reaction
    // delay and goes straight to counting the feint's frames.
    if (InGameExtension::IsInfield(Owner()->MyRole()) && ThinkFeintInfielder()) m_Step = Step::Feint;
}

// Later tries pass false for isFirst, so an infielder who had to wait or faked first draws no
// throw error.
bool StateDefenseCatchThrow::Decide() {
    if (InGameExtension::IsInfield(Owner()->MyRole())) return ThinkThrowInfielder(false);
    return ThinkThrowOutfielder();
}

void StateDefenseCatchThrow::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case Step::MotionDelay: {
            ++m_CheckTimer;
            // The timer is raised before the test, so a rate of 10 ends the delay on the tenth
            // update, and a rate of 0, 1 or below on the first.
            if (m_CheckTimer < std::max(0, owner->GetThrowReactionRate())) return;
            // Set before any decision is made, so each early return below leaves the state
            // waiting, with the next decision 24 updates away.
            m_Step = Step::Wait;
            m_CheckTimer = 0;
            // Straight out of the catch motion the throw may be made in the same turn of the body.
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            // Stays false for the fielder whom the umpire holds as the catch-error role. For
            // others it depends on the avatar still playing its catch.
            bool isFirst = false;
            if (!umpire || umpire->CatchErrorRole() != owner->MyRole()) {
                const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense();
                isFirst = body && body->IsPlayingCatch();
            }
            if (InGameExtension::IsInfield(owner->MyRole())) {
                // Asked again although OnEnter was refused, because the runners have moved on
                // during the delay and the answer depends on their positions.
                if (ThinkFeintInfielder()) {
                    m_Step = Step::Feint;
                    return;
                }
                if (!ThinkThrowInfielder(isFirst)) return;
                m_Step = Step::Throw;
            } else if (ThinkThrowOutfielder()) {
                m_Step = Step::Throw;
            }
            return;
        }
        case Step::Wait:
            ++m_CheckTimer;
            if (m_CheckTimer < CHECK_FREQUENCY) return;
            m_CheckTimer = 0;
            if (Decide()) m_Step = Step::Throw;
            return;
        case Step::Feint:
            ++m_CheckTimer;
            if (m_CheckTimer < MotionDefine::ThrowFeintFrame()) return;
            m_CheckTimer = 0;
            // A refusal keeps the step at Feint, so the next decision comes after another full
            // feint length and not after CHECK_FREQUENCY.
            if (Decide()) m_Step = Step::Throw;
            return;
        case Step::Throw:
            if (!owner->IsDoingAction()) SendMessageToParent(Message(MessageID::StateEnd));
            return;
    }
}

bool StateDefenseCatchThrow::ThinkFeintInfielder() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A feint only makes sense when the real play is at first. It is also ruled out with two outs
    // and on a squeeze or bunt.
    if (Thinking().TargetBase() != BaseType::First) return false;
    if (score && score->Out() == 2) return false;
    if (umpire && (umpire->IsSqueezeOccured() || umpire->IsBatterBunt())) return false;
    const Ref<RunnerControllerSkelton> lead = TopRunner();
    // A lead runner who began at home leaves nobody ahead of the batter to hold. CheckToExecFeint
    // comes last because it has to compute a throw and a run.
    if (!lead || lead->BeginningOccupation() == BaseType::Home || !CheckToExecFeint()) return false;
    Start<ActionDefenseThrowFeint>(Owner(), lead->CurrentPosition(), false);
    return true;
}

// Tells whether the batter is slow enough that the throw to first still beats him after a fake
// one.
bool StateDefenseCatchThrow::CheckToExecFeint() {
    const Ref<RunnerControllerSkelton> batter = BatterRunner();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!batter || !batter->IsAlive() || batter->IsGettingBase() || !shots) return false;
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Vector3 first = BasePoint(BaseType::First);
    const int64_t flight = shots->CalculateFrameOfThrowingFor(owner->Throwing(), owner->CurrentPosition(), first,
                                                              owner->isLaserBeam(), true);
    const int64_t runner = StateDefenseUtil::GetRunnerRunFrame(batter, first);
    // The comparison is strict: with a flight of 60 frames and a feint of 30, the sum is 60 + 30 +
    // 180 = 270, so the batter must still need at least 271 frames.
    return flight + MotionDefine::ThrowFeintFrame() + MARGIN_FEINT_FRAME < runner;
}

// Works in a fixed order: motion, possible error, receiver, then whether he can take the ball. No
// action starts before the last check has passed, so returning false leaves the fielder free to
// decide again.
bool StateDefenseCatchThrow::ThinkThrowInfielder(bool isFirst) {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    const Vector3 aim = InGameExtension::SetY(thinking.TargetPoint(), MotionDefine::CatchHeightMid());
    const BaseType base = thinking.TargetBase();
    const CatchData& plan = PlanOf(owner);
    const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense();
    const CatchSide catchSide = body ? body->CatchSide : CatchSide::Center;
    const ThrowMotionKind motion = StateDefenseUtil::SelectThrowMotionInfielder(
        owner, base, aim, catchSide, isFirst, plan.Kind(), plan.IsDiving(), plan.IsJumping());

    // A separate copy, so that the planned aim survives for the fallback below and for the
    // announcement.
    Vector3 real = aim;
    ThrowErrorType error = ThrowErrorType::None;
    // Only ground distance counts: a target 12 m across and 10 m deep gives 144 + 100 = 244, which
    // is above 225 and may draw an error.
    if (isFirst && InGameExtension::HorizontalLengthSqr(aim, owner->CurrentPosition()) > NO_THROW_ERROR_LENGTH_SQR) {
        error = StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(owner, real, motion);
    }
    // A throw to a force at first or a tag at the plate is kept low.
    if ((base == BaseType::Home || base == BaseType::First) && error == ThrowErrorType::None) {
        real.y -= MotionDefine::CatchHeightLow();
    }

    // Without a fielder at the base there is nobody to throw to yet.
    const Ref<DefenseControllerSkelton> receiver = Fielder(DWork().GetBaseCoverRole(base));
    if (!receiver) return false;
    int minFrame = 0;
    const ThrowCatchMotionKind catchMotion =
        base == BaseType::First ? ThrowCatchMotionKind::Force : ThrowCatchMotionKind::Normal;
    // A receiver who can take the throw standing is preferred. Failing that, the error and the
    // changed aim are dropped and the throw is tried again for a receiver on the run.
    if (!StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, motion, catchMotion, real, minFrame)) {
        error = ThrowErrorType::None;
        // A pitcher waits for the batter-runner to be halfway before he throws to first.
        const Ref<RunnerControllerSkelton> batter = BatterRunner();
        if (base == BaseType::First && owner->MyRole() == RoleType::Pitcher && batter && !batter->IsGettingBase() &&
            batter->GetProgress() < 50.0f) {
            // Progress of 49.9 still holds the ball, 50.0 lets it go. A receiver already able to
            // stand and catch never gets to this test.
            return false;
        }
        real = aim;
        if (!StateDefenseUtil::CanReceiveThrowWithRun(owner, receiver, motion, real, minFrame)) return false;
    }

    Start<ActionDefenseThrowQuick>(owner, real, receiver->MyRole(), minFrame, motion, thinking.TargetThrowBaseType());
    AnnounceThrow(owner, receiver, aim, real, thinking.TargetThrowBaseType(), error,
                  owner->Throwing() * MotionDefine::ThrowThrowingScaling(motion), base);
    // A throw target that converts to no base asks for no backup. The request follows the
    // announcement, since for second base it reads the throw's real position from the team master.
    if (const std::optional<BaseType> backed =
            InGameUtility::ConvertThrowBallBaseTypeToBaseType(thinking.TargetThrowBaseType())) {
        RequestThrowBackup(owner, *backed);
    }
    return true;
}

bool StateDefenseCatchThrow::ThinkThrowOutfielder() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    const Ref<DefenseAvatarSkelton> body = owner->MyAvatarDefense();
    // The assist throw is already playing, so the step may move to Throw without starting a second
    // action.
    if (body && body->IsPlayingAssistThrow()) return true;

    DefenseThinking& thinking = Thinking();
    // The fielder named by index is the receiver of a relay. For a throw to a base he is only the
    // fallback when nobody covers it.
    Ref<DefenseControllerSkelton> receiver = FielderAt(thinking.TargetDefenseIndex());
    if (thinking.TargetThrowBaseType() != ThrowBallBaseType::Relay) {
        if (const Ref<DefenseControllerSkelton> cover = BaseCover(thinking.TargetBase())) receiver = cover;
    }
    // An outfielder always throws; only a missing receiver holds the ball until the next decision.
    if (!receiver) return false;
    const Vector3 aim = InGameExtension::SetY(thinking.TargetPoint(), MotionDefine::CatchHeightMid());
    const ThrowMotionKind motion = StateDefenseUtil::SelectThrowMotionOutfielder(owner, aim);
    Start<ActionDefenseThrow>(owner, aim, receiver->MyRole(), 0, thinking.TargetThrowBaseType(), motion);
    AnnounceThrow(owner, receiver, aim, aim, thinking.TargetThrowBaseType(), ThrowErrorType::None,
                  owner->Throwing() * MotionDefine::ThrowThrowingScaling(motion), thinking.TargetBase());

    if (thinking.TargetThrowBaseType() == ThrowBallBaseType::First) {
        // The catcher is about to leave home to back up first, so the pitcher takes over the plate
        // unless he already has a base to cover.
        if (!DWork().GetRoleCoverBase(RoleType::Pitcher)) {
            DWork().SetBaseCoverRole(BaseType::Home, RoleType::Pitcher, true);
        }
        Send(Fielder(RoleType::Catcher), MessageID::RequestThrowBackup);
    } else {
        Send(Fielder(RoleType::Pitcher), MessageID::RequestThrowBackup);
    }
    return true;
}

void StateDefenseCatchThrow::RequestThrowBackup(const Ref<DefenseControllerSkelton>& thrower, BaseType baseType) {
    RoleType backup = RoleType::Unassigned;
    switch (baseType) {
        case BaseType::Third: backup = RoleType::Left; break;
        case BaseType::Second: {
            const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
            const Vector3 real = team ? team->ThrowInfo().RealPosition() : Vector3::Zero;
            const Vector3 line = InGameExtension::HorizontalDirection(thrower->CurrentPosition(), real);
            // Within 15 degrees of the z axis the centre fielder stands behind the throw. A line
            // of 1 across and 5 deep has z of about 0.98, above the cosine of about 0.97, and
            // picks Center; one of -3 and 5 has about 0.86 and picks Left.
            if (line.z >= ConstUtil::Cos15) {
                backup = RoleType::Center;
            } else {
                backup = line.x < 0.0f ? RoleType::Left : RoleType::Right;
            }
            break;
        }
        case BaseType::First: backup = RoleType::Right; break;
        // Leaves before the Send below, which would otherwise look up the Unassigned role.
        case BaseType::Home: return;
    }
    Send(Fielder(backup), MessageID::RequestThrowBackup);
}

}  // namespace Korvex::AI
