/*
 * Sorts a fielder into one job for the play, working only from his role, his catch data and the
 * state of ball and runners. OnEnter splits by role: the pitcher, the outfielders, then the other
 * infielders, who decide differently when no ball was batted. After a batted ball a catch outranks
 * a relay, a relay outranks covering a base, and neutral is what remains. Most requests go to the
 * thinking entry at the owner's defense index, while a base cover is recorded by base and role in
 * the shared work, where the base-cover states look it up.
 */
#include "src/match/ai/defense/common/StateDefenseThinkFirst.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefThinkFirst, StateDefenseThinkFirst);

namespace {

using Kind = CatchData::CatchKind;

/// The relay man is chosen by where the ball will be two seconds on.
constexpr int kRelayLookAheadFrame = 120;

// With no valid game manager or no settings the answer is no bunt, so the ordinary cover
// assignments apply.
bool IsBuntOrdered() {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->BuntMode;
}

// Looks the runner up by the base he held when the play began, not by where he is now; Home stands
// for the batter. A runner already out counts as absent.
bool StartedAliveOn(BaseType base) {
    const Ref<RunnerControllerSkelton> runner = InGameCharacterManager::I()->GetRunnerBeginningOccupyBase(base);
    return runner && runner->IsAlive();
}

// False covers two cases, no top runner at all and one who began on second; exists tells them
// apart.
bool TopRunnerStartedOffSecond(bool& exists) {
    const Ref<RunnerControllerSkelton> top = InGameCharacterManager::I()->GetTopRunner();
    exists = static_cast<bool>(top);
    return top && top->BeginningOccupation() != BaseType::Second;
}

}  // namespace

// Reads the catch data rather than m_ToComeBacker, so the answer does not depend on OnEnter having
// run.
bool StateDefenseThinkFirst::SelectWhetherToReactComeBacker() const {
    return DWork().GetCatchData(Owner()->DefenseIndex()).Kind() == Kind::ComeBacker;
}

void StateDefenseThinkFirst::OnEnter() {
    const bool isBatted = InGameUmpire::I()->IsBatted;
    const RoleType role = Owner()->Role();
    if (role == RoleType::Pitcher) {
        DecideAsPitcher(isBatted);
        return;
    }
    // The pitcher has already been dealt with, so this range test leaves catcher, first, second,
    // third and short. It relies on those roles lying next to each other in RoleType; a role
    // inserted between them would be treated as an infielder.
    if (role < RoleType::Catcher || role > RoleType::Short) {
        // Outfielders: the catch or nothing.
        DefenseThinking& thinking = DWork().GetThinking(Owner()->DefenseIndex());
        if (DWork().GetCatchData(Owner()->DefenseIndex()).Kind() != Kind::None) {
            thinking.SetRequestForCatch(true);
        } else {
            thinking.SetRequestForNeutral(true);
        }
        return;
    }
    if (isBatted) {
        DecideAsInfielder();
    } else {
        DecideWithoutBattedBall();
    }
}

void StateDefenseThinkFirst::DecideAsPitcher(bool isBatted) {
    DefenseThinking& thinking = DWork().GetThinking(Owner()->DefenseIndex());
    if (!isBatted) {
        thinking.SetRequestForNeutral(true);
        NoComeBackerMotion();
        return;
    }
    const Kind kind = DWork().GetCatchData(Owner()->DefenseIndex()).Kind();
    BaseType base = BaseType::Home;
    // A come-backer files no request: the flag alone reports it through CheckToComeBacker. It is
    // also the one outcome that leaves out NoComeBackerMotion, so a new branch here has to choose
    // between the two.
    if (kind == Kind::ComeBacker) {
        m_ToComeBacker = true;
    } else if (kind != Kind::None) {
        NoComeBackerMotion();
        thinking.SetRequestForCatch(true);
    } else if (CheckToBaseCover(base)) {
        CoverWithRequest(base);
        NoComeBackerMotion();
    } else {
        NoComeBackerMotion();
        thinking.SetRequestForNeutral(true);
    }
}

void StateDefenseThinkFirst::DecideAsInfielder() {
    DefenseWork& work = DWork();
    DefenseThinking& thinking = work.GetThinking(Owner()->DefenseIndex());
    const RoleType role = Owner()->Role();
    if (work.GetCatchData(Owner()->DefenseIndex()).Kind() != Kind::None) {
        if (role == RoleType::Second || role == RoleType::Short) {
            CatchData& second = work.GetCatchData(DefenseIndex::Second);
            CatchData& shortstop = work.GetCatchData(DefenseIndex::Short);
            // Both go for it: the later of the two gives way.
            if (second.Kind() != Kind::None && shortstop.Kind() != Kind::None) {
                // With catch frames 41 for second and 55 for short, the shortstop's catch data is
                // finished and the second baseman keeps the ball. Equal frames finish neither.
                if (second.CatchFrame() < shortstop.CatchFrame()) {
                    shortstop.Finish();
                } else if (shortstop.CatchFrame() < second.CatchFrame()) {
                    second.Finish();
                }
            }
        }
        thinking.SetRequestForCatch(true);
        return;
    }
    BaseType base = BaseType::Home;
    // The relay is tested before the cover because the second baseman and the shortstop could
    // qualify for both, and the relay must win. For the other roles CheckToRelay is false and the
    // cover is tested directly.
    if (CheckToRelay()) {
        thinking.SetRequestForRelay(true);
    } else if (CheckToBaseCover(base)) {
        CoverWithRequest(base);
    } else {
        thinking.SetRequestForNeutral(true);
    }
}

// Fixed assignments for a play without a batted ball. A base is guarded when a live runner began
// on it or on the base before it, so with a lone runner on first the first baseman covers first,
// the shortstop covers second and the third baseman files nothing. The second baseman stays
// neutral because second is the shortstop's here.
void StateDefenseThinkFirst::DecideWithoutBattedBall() {
    DefenseThinking& thinking = DWork().GetThinking(Owner()->DefenseIndex());
    switch (Owner()->Role()) {
        case RoleType::Catcher: thinking.SetRequestForKillRunner(true); break;
        case RoleType::First:
            if (StartedAliveOn(BaseType::First) || StartedAliveOn(BaseType::Home)) CoverWithRequest(BaseType::First);
            break;
        case RoleType::Second: thinking.SetRequestForNeutral(true); break;
        case RoleType::Third:
            if (StartedAliveOn(BaseType::Third) || StartedAliveOn(BaseType::Second)) CoverWithRequest(BaseType::Third);
            break;
        case RoleType::Short:
            if (StartedAliveOn(BaseType::Second) || StartedAliveOn(BaseType::First)) CoverWithRequest(BaseType::Second);
            break;
        default: break;
    }
}

// Files the cover together with a request mark. StateDefenseBaseCoverMove clears the mark when it
// starts the run, while the assignment itself stays readable by role.
void StateDefenseThinkFirst::CoverWithRequest(BaseType base) {
    DWork().SetBaseCoverRole(base, Owner()->Role(), true);
}

void StateDefenseThinkFirst::NoComeBackerMotion() {
    if (const Ref<DefenseAvatarSkelton> body = Owner()->MyAvatarDefense()) body->NoPlayCatchComeBacker();
}

// Works in two stages: the role and the bunt order propose a base, then
// CheckIsOwnerFittingForCover may reject it. Since base is Home both on failure and for a covering
// catcher, callers must go by the return value.
bool StateDefenseThinkFirst::CheckToBaseCover(BaseType& base) const {
    base = BaseType::Home;
    const bool bunt = IsBuntOrdered();
    std::optional<BaseType> proposal;
    bool topExists = false;
    switch (Owner()->Role()) {
        case RoleType::Pitcher:
            if (bunt) {
                const Ref<RunnerControllerSkelton> top = InGameCharacterManager::I()->GetTopRunner();
                // On a bunt the pitcher looks to third only when the lead runner began on second.
                if (top && top->BeginningOccupation() == BaseType::Second) proposal = BaseType::Third;
            } else {
                const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
                // Only the sign of x matters: a ball travelling toward positive x, the first-base
                // side, draws the first baseman away, so the pitcher offers to cover first.
                const Vector3 velocity = InGameExtension::SetY(ball->Velocity(), 0.0f).Normalized();
                if (velocity.x > 0.0f) proposal = BaseType::First;
            }
            break;
        case RoleType::Catcher:
            // On a bunt the catcher leaves home unless a squeeze is possible, when home must stay
            // guarded.
            if (!bunt || InGameManager::CanSqueezeSituation()) proposal = BaseType::Home;
            break;
        case RoleType::First:
            if (!bunt) proposal = BaseType::First;
            break;
        // On a bunt the first baseman proposes no base, so the second baseman takes first in his
        // place and the shortstop is left with second.
        case RoleType::Second: proposal = bunt ? BaseType::First : BaseType::Second; break;
        case RoleType::Third: {
            // On a bunt the third baseman gives up his base unless the lead runner began on second
            // and so threatens third, or there is no lead runner.
            const bool charges = TopRunnerStartedOffSecond(topExists);
            if (!(bunt && charges)) proposal = BaseType::Third;
            break;
        }
        case RoleType::Short: proposal = BaseType::Second; break;
        default: break;
    }
    if (!proposal || !CheckIsOwnerFittingForCover(*proposal)) return false;
    base = *proposal;
    return true;
}

bool StateDefenseThinkFirst::CheckToRelay() const {
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
    if (ball->IsOutOfTheParkFoul()) return false;
    // As long as one infielder may still reach the ball, nobody goes out as relay man.
    if (!InGameAIMaster::I()->IsAllInfielderGiveUpToCatch()) return false;
    const Vector3 ahead = ball->GetFuturePosition(kRelayLookAheadFrame);
    // The two tests split the field at x = 0 without overlap, so one man goes: -3 sends the
    // shortstop, 3 the second baseman, and exactly 0 the shortstop.
    switch (Owner()->Role()) {
        case RoleType::Short: return ahead.x <= 0.0f;
        case RoleType::Second: return ahead.x > 0.0f;
        default: return false;
    }
}

bool StateDefenseThinkFirst::CheckIsOwnerFittingForCover(BaseType base) const {
    const Ref<DefenseControllerSkelton> cover = InGameAIMaster::I()->GetBaseCover(base);
    if (!cover) return true;
    const PassInfo& pass = DWork().PassInfo();
    // Once a fixed pass is bound for this base its present coverer is kept, even if the owner is
    // nearer, so the receiver does not change under the throw.
    if (pass.IsPassFixed() && pass.TargetBase() == base) return false;
    const Vector3 point = InGameFieldManager::I()->GetBasePoint(base);
    // A tie leaves the base with its present coverer: 40 frames against 40 is refused, 39 against
    // 40 accepted.
    return StateDefenseUtil::GetFielderRunFrame(Owner(), point) < StateDefenseUtil::GetFielderRunFrame(cover, point);
}

}  // namespace Korvex::AI
