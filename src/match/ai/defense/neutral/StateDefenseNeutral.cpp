/*
 * Drives a fielder who has no fixed part in the play: he stands by, runs behind a throw, or fields
 * the ball and picks a target for it. The states talk through two shared places: the fielder's own
 * DefenseThinking, which holds requests and the throw target, and the defence's common work data,
 * which holds base covers and the current pass. A state clears its request on entry, and its Check
 * methods report when a change is due. In the catch state the order matters: the catch message
 * comes first, then the choice of target, then the choice of receiver.
 */
#include "src/match/ai/defense/neutral/StateDefenseNeutral.h"

#include <limits>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/base/ActionDefenseBackupThrow.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseDecelerate.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseHaveNothingToDo.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseRunStop.h"
#include "src/match/ai/actions/defense/movement/ActionDefenseWatch.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/NodeID.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_NODE(DefNeutral, StateDefenseNeutral);
BIND_NODE(DefNeutralIdle, StateDefenseNeutralIdle);
BIND_NODE(DefNeutralBackup, StateDefenseNeutralBackup);
BIND_NODE(DefNeutralCatch, StateDefenseNeutralCatch);

using namespace DefenseState;

namespace {

/// Squared distance from home plate within which a ball held brings the outfielders back.
constexpr float kWalkBackDistanceSqr = 1600.0f;
/// How far behind the base a backup stands.
constexpr float kBackupDistance = 8.0f;

// With no umpire present this reads as no steal, so callers need no null check of their own.
bool IsStealOccured() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->IsStealOccured();
}

}  // namespace

DefenseThinking& StateDefenseNeutralIdle::Thinking() const {
    return ThinkingOf(Owner());
}

bool StateDefenseNeutralIdle::CheckToBackup() const {
    return Thinking().RequestForBackup();
}

// Reads the cover request kept for his role, the kind that CheckToBaseCoverOnError and
// ForceBaseCover lead to when they pass true to SetBaseCoverRole.
bool StateDefenseNeutralIdle::CheckToBaseCover() const {
    return DWork().IsRequestBaseCoverRole(Owner()->MyRole());
}

// Runs 0, 1, then 2 for an outfielder or 3 for the others, and ends in 4. Steps 0 and 1 wait until
// the current action may be left, so stopping and watching do not cut each other off. Step 4 is
// the resting step, the one in which errors are looked at.
void StateDefenseNeutralIdle::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    switch (m_Step) {
        case 0:
            if (!owner->CanTransAction()) return;
            Start<ActionDefenseRunStop>(owner);
            m_Step = 1;
            return;
        case 1:
            if (!owner->CanTransAction()) return;
            Start<ActionDefenseWatch>(owner);
            m_Step = InGameExtension::IsOutfield(owner->MyRole()) ? 2 : 3;
            return;
        case 2: {
            // Back to his place once the ball is held near the infield.
            const Ref<BattingBallBehaviour> ball = Ball();
            // The limit is a square, so no root is needed: 1600 stands for 40 units. A ball held
            // at 30 units gives 900 and sends him back, while one at exactly 40 keeps him waiting.
            if (!ball || !ball->IsCatchedOnce() ||
                InGameExtension::HorizontalMagnitudeSqr(ball->GetRealPosition()) >= kWalkBackDistanceSqr) {
                return;
            }
            Start<ActionDefenseHaveNothingToDo>(owner, true);
            m_Step = 4;
            return;
        }
        case 3:
            Start<ActionDefenseHaveNothingToDo>(owner, false);
            m_Step = 4;
            return;
        default: {
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            // A fielder already asked to catch must not take a base as well, so a pending catch
            // request ends the step here.
            if (!umpire || !umpire->IsErrorOccured() || Thinking().RequestForCatch()) return;
            if (const std::optional<BaseType> base = CheckToBaseCoverOnError()) {
                DWork().SetBaseCoverRole(*base, owner->MyRole(), true);
            }
            return;
        }
    }
}

// Proposes one base by role and returns it if he would get there sooner than its present cover.
// Second baseman and shortstop both propose second, and the outfielders get no base.
std::optional<BaseType> StateDefenseNeutralIdle::CheckToBaseCoverOnError() const {
    const Ref<DefenseControllerSkelton> owner = Owner();
    BaseType base = BaseType::Home;
    switch (owner->MyRole()) {
        case RoleType::Pitcher: {
            // During a steal the pitcher takes no base at all; otherwise he proposes whichever of
            // the four is nearest to him.
            if (IsStealOccured()) return std::nullopt;
            float nearest = std::numeric_limits<float>::max();
            for (const BaseType candidate : {BaseType::Home, BaseType::First, BaseType::Second, BaseType::Third}) {
                const float distance =
                    InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), BasePoint(candidate));
                if (distance < nearest) {
                    nearest = distance;
                    base = candidate;
                }
            }
            break;
        }
        case RoleType::Catcher: base = BaseType::Home; break;
        case RoleType::First: base = BaseType::First; break;
        case RoleType::Second:
        case RoleType::Short: base = BaseType::Second; break;
        case RoleType::Third: base = BaseType::Third; break;
        default: return std::nullopt;
    }
    if (!IsFitForCover(base)) return std::nullopt;
    return base;
}

// An uncovered base is free to take. A covered one changes hands only for a strictly shorter run,
// so on equal frames, 40 against 40, the present cover keeps it.
bool StateDefenseNeutralIdle::IsFitForCover(BaseType base) const {
    const Ref<DefenseControllerSkelton> cover = BaseCover(base);
    if (!cover) return true;
    const PassInfo& pass = DWork().PassInfo();
    // A throw already fixed on this base counts on its present cover, so the cover is not
    // exchanged under it.
    if (pass.IsPassFixed() && pass.TargetBase() == base) return false;
    const Vector3 point = BasePoint(base);
    return StateDefenseUtil::GetFielderRunFrame(Owner(), point) < StateDefenseUtil::GetFielderRunFrame(cover, point);
}

DefenseThinking& StateDefenseNeutralBackup::Thinking() const {
    return ThinkingOf(Owner());
}

bool StateDefenseNeutralBackup::CheckToBackup() const {
    return Thinking().RequestForBackup();
}

// The role is entered in the pass data before he runs, because OnUpdate stops him as soon as
// another role stands there. The target base is copied so that later messages are judged against
// the throw he set out for.
void StateDefenseNeutralBackup::OnEnter() {
    m_Step = 0;
    m_ToIdle = false;
    Thinking().SetRequestForBackup(false);
    PassInfo& pass = DWork().PassInfo();
    pass.SetBackupRole(Owner()->MyRole());
    m_TargetBase = pass.TargetBase();
    Backup();
}

void StateDefenseNeutralBackup::Backup() {
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    // Without a valid throw there is no line to stand on. The step stays 0, which keeps OnUpdate
    // idle until the state is left.
    if (!team || !team->IsValidThrowInfo()) {
        m_ToIdle = true;
        return;
    }
    const Vector3 thrower = team->ThrowInfo().Thrower()->CurrentPosition();
    const Vector3 base = BasePoint(m_TargetBase);
    // The direction runs from thrower to base and is carried on past it. With the thrower 50 units
    // from the base, the backup point lies 58 units from him on the same line.
    const Vector3 point = base + InGameExtension::HorizontalDirection(thrower, base) * kBackupDistance;
    Start<ActionDefenseBackupThrow>(Owner(), point, m_TargetBase);
    m_Step = 1;
}

void StateDefenseNeutralBackup::OnUpdate() {
    if (m_Step != 1) return;
    const Ref<DefenseControllerSkelton> owner = Owner();
    // Two things end the run: his action is over, or another fielder has taken the backup role.
    // Step 2 then keeps the standby action from being started again on every update.
    if (owner->IsDoingAction() && DWork().PassInfo().BackupRole() == owner->MyRole()) return;
    m_Step = 2;
    Start<ActionDefenseHaveNothingToDo>(owner, false);
}

bool StateDefenseNeutralBackup::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::BallCatched) return false;
    const Ref<DefenseControllerSkelton> cover = BaseCover(m_TargetBase);
    // The cover is tested first so that a base without one cannot match a message that names no
    // fielder. Catches by others are consumed too, but they leave him where he is.
    if (cover && msg.TargetDefense == cover) m_ToIdle = true;
    return true;
}

DefenseThinking& StateDefenseNeutralCatch::Thinking() const {
    return ThinkingOf(Owner());
}

bool StateDefenseNeutralCatch::CheckToCatch() const {
    return Thinking().RequestForCatch();
}

void StateDefenseNeutralCatch::OnEnter() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    m_Step = 0;
    m_Dest = 0;
    Thinking().SetRequestForCatch(false);
    const CatchData& plan = PlanOf(owner);
    // A fielder whom the re-selection left without a plan gives up his base but has nothing to catch.
    if (plan.CatchFrame() != kNoFrame) {
        const Ref<BattingBallBehaviour> ball = Ball();
        // The plan holds an absolute frame while the ball is asked for frames ahead: a catch
        // planned for 530 at counter 500 asks for the velocity 30 frames from now. That velocity
        // helps decide the catch height.
        const Vector3 velocity = ball ? ball->GetFutureVelocity(plan.CatchFrame() - FrameCounter()) : Vector3::Zero;
        Start<ActionDefenseCatch>(owner, plan.CatchPoint(), plan.PositionOnCatch(), plan.CatchFrame(),
                                  StateDefenseUtil::DecideCatchHeight(velocity, plan.CatchPoint()),
                                  CatchErrorType::None);
    }
    // The test is whether a base is present, not which one, so a fielder who covers home hands it
    // over like any other.
    if (const std::optional<BaseType> base = DWork().GetRoleCoverBase(owner->MyRole())) ForceBaseCover(owner, *base);
}

// When nobody qualifies it returns false and leaves the assignments as they were.
bool StateDefenseNeutralCatch::ForceBaseCover(const Ref<DefenseControllerSkelton>& owner, BaseType base) {
    const Vector3 point = BasePoint(base);
    Ref<DefenseControllerSkelton> nearest;
    float best = 0.0f;
    for (const Ref<DefenseControllerSkelton>& fielder : Fielders()) {
        if (!fielder || fielder == owner || !InGameExtension::IsInfield(fielder->MyRole())) continue;
        // Men who already cover a base are passed over, since moving one would open another base.
        if (DWork().GetRoleCoverBase(fielder->MyRole())) continue;
        const float distance = InGameExtension::HorizontalLengthSqr(fielder->CurrentPosition(), point);
        if (!nearest || distance < best) {
            nearest = fielder;
            best = distance;
        }
    }
    if (!nearest) return false;
    DWork().SetBaseCoverRole(base, nearest->MyRole(), true);
    return true;
}

// His own catch arms the throw decision in OnUpdate; a catch by somebody else just slows him down.
bool StateDefenseNeutralCatch::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::BallCatched) return false;
    if (msg.TargetDefense == Owner()) {
        m_Step = 1;
    } else {
        Start<ActionDefenseDecelerate>(Owner(), 1.0f);
    }
    return true;
}

// The target is chosen once, in step 1. Step 2 comes an update later at the earliest and looks for
// a receiver again each time until one is found.
void StateDefenseNeutralCatch::OnUpdate() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    if (!owner->CanTransAction()) return;
    if (m_Step == 1) {
        ThinkThrow();
        m_Step = 2;
    } else if (m_Step == 2) {
        DefenseThinking& thinking = Thinking();
        const Ref<DefenseControllerSkelton> receiver = GetDefenseToThrow(thinking.TargetPoint());
        // Nine is the square of 3 units: nearer than that to the target point he does not go over
        // to throwing. The receiver's index is stored in the same update that turns CheckToThrow
        // true.
        if (receiver &&
            InGameExtension::HorizontalLengthSqr(owner->CurrentPosition(), thinking.TargetPoint()) >= 9.0f) {
            m_Dest = 1;
            thinking.SetTargetDefenseIndex(receiver->DefenseIndex());
        }
    }
}

// Fills in the target point, target base and throw base that OnUpdate and GetDefenseToThrow read
// afterwards.
void StateDefenseNeutralCatch::ThinkThrow() {
    const Ref<DefenseControllerSkelton> owner = Owner();
    DefenseThinking& thinking = Thinking();
    const Ref<DefenseControllerSkelton> relay = RelayMan();
    BaseType base = BaseType::Home;
    Vector3 point;
    Ref<RunnerControllerSkelton> runner = StateDefenseUtil::PickupTargetForOutfielder(owner, base, point);
    // A steal overrides the target picked above. Third is looked at before second, so with runners
    // on both the one on third is played.
    if (IsStealOccured()) {
        for (const BaseType stolen : {BaseType::Third, BaseType::Second}) {
            if (const Ref<RunnerControllerSkelton> on = RunnerOn(stolen)) {
                runner = on;
                base = stolen;
                point = BasePoint(stolen);
                break;
            }
        }
    }
    thinking.SetTargetRunnerBase(std::nullopt);
    const Vector3 position = owner->CurrentPosition();
    if (!runner) {
        thinking.SetTargetBase(BaseType::Second);
        if (IsOutfieldPoint(position) && relay) {
            thinking.SetTargetPoint(relay->CurrentPosition());
            thinking.SetTargetThrowBaseType(ThrowBallBaseType::Relay);
            return;
        }
        // A throw to second needs somebody there, so a cover is named before the base becomes the
        // target.
        if (DWork().GetBaseCoverRole(BaseType::Second) == RoleType::Unassigned) ForceBaseCover(owner, BaseType::Second);
        thinking.SetTargetPoint(BasePoint(BaseType::Second));
        thinking.SetTargetThrowBaseType(ThrowBallBaseType::Second);
        return;
    }
    thinking.SetTargetPoint(point);
    thinking.SetTargetBase(base);
    thinking.SetTargetThrowBaseType(InGameUtility::ConvertBaseTypeToThrowBaseType(base));
    // A long throw from the outfield goes through the relay man.
    const float limit = CharacterDefine::DistanceThreshouldForRelay();
    // Only the point and the throw base switch to the relay man; the target base set above stays
    // the real goal. Both sides are squared: a limit of 50 would be compared as 2500.
    if (!IsInfieldPoint(position) && InGameExtension::HorizontalLengthSqr(position, point) >= limit * limit && relay) {
        thinking.SetTargetPoint(relay->CurrentPosition());
        thinking.SetTargetThrowBaseType(ThrowBallBaseType::Relay);
    }
}

// For a relay throw this is the relay man, or null if there is none, and the caller then keeps
// waiting. Otherwise it is the base cover with the fewest frames to the point, whichever base he
// holds; on a tie the earlier base in the list wins.
Ref<DefenseControllerSkelton> StateDefenseNeutralCatch::GetDefenseToThrow(const Vector3& point) {
    if (Thinking().TargetThrowBaseType() == ThrowBallBaseType::Relay) return RelayMan();
    Ref<DefenseControllerSkelton> best;
    int bestFrames = 0;
    for (const BaseType base : {BaseType::Home, BaseType::First, BaseType::Second, BaseType::Third}) {
        const Ref<DefenseControllerSkelton> cover = BaseCover(base);
        if (!cover) continue;
        const int frames = FramesToPoint(cover, point);
        if (!best || frames < bestFrames) {
            best = cover;
            bestFrames = frames;
        }
    }
    return best;
}

}  // namespace Korvex::AI
