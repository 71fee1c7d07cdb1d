/*
 * Builds the list of fielders who may go for a batted ball, then lets each one work out a catch
 * plan over several fixed steps. Select picks the normal or the bunt pickup, which fills
 * m_ListContainer from a fixed pool, and SelectInternal walks that list in order. Strategies and
 * the Decline path both report through the ready flag of the plans on the blackboard. List order
 * matters, because a reserve outfielder looks at what the infielders decided before him. Clear
 * belongs between plays: it alone lowers m_IsEndSelection, which Select leaves as it was until the
 * new selection finishes.
 */
#include "src/match/ai/defense/CatcherSelector.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

REGISTER(CatcherSelector)

using namespace InGameExtension;

namespace {

/// Candidates thought through in one fixed step: at most ceil(n / 6) of them.
constexpr int kCandidatesPerStepDivisor = 6;

// The result can be null when no fielder holds the role, so callers test it before use.
Ref<DefenseControllerSkelton> Fielder(RoleType role) {
    return InGameCharacterManager::I()->GetDefense(role);
}

DefenseWork& Work() {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork();
}

// Plans are indexed by DefenseIndex, not by RoleType, hence the conversion.
CatchData& PlanOf(RoleType role) {
    return Work().GetCatchData(KTool::ConvertRoleToDI(role));
}

bool IsCaughtOrLoose(const Ref<BattingBallBehaviour>& ball) {
    return ball->IsCatchedOnce() || ball->IsFumble();
}

/// The fielder is strictly nearer the point than each of the rivals who are on the field.
bool IsNearestOf(const Ref<DefenseControllerSkelton>& fielder, const Vector3& point,
                 std::initializer_list<RoleType> rivals) {
    // Squared distances are enough for a comparison and spare the square root. The fielder himself
    // must not be null; both callers make sure of it.
    const float mine = HorizontalLengthSqr(fielder->CurrentPosition(), point);
    for (const RoleType rival : rivals) {
        const Ref<DefenseControllerSkelton> other = Fielder(rival);
        // A tie counts against the fielder: with 9 against 9 the result is false. A rival who is
        // absent is passed over.
        if (other && !(mine < HorizontalLengthSqr(other->CurrentPosition(), point))) return false;
    }
    return true;
}

}  // namespace

void CatcherSelector::CatchThinkingContainer::Think(Ref<DefenseControllerSkelton> target) {
    if (!target) return;
    CatchData& plan = Work().GetCatchData(target->DefenseIndex());
    plan.SetIsReady(true);
    for (ThinkingCatchBase* thinking : m_listThinking) {
        // The first strategy to return true ends the search, so the order of the AddThinking calls
        // is a priority order and later strategies run only when all earlier ones said no.
        if (thinking->Think(target)) break;
    }
    // Some strategies clear the plan on their way; it is decided all the same.
    plan.SetIsReady(true);
}

// The queue holds raw pointers into this object's own m_Containers array, so they are valid only
// while the selector stays at its address.
CatcherSelector::CatcherSelector() {
    for (CatchThinkingContainer& container : m_Containers) m_CacheThinkingQueue.push_back(&container);
}

const DiamondCountData& CatcherSelector::diamondCountData() const {
    // The offense's record lives as long as the blackboard that owns this selector; its contents change, not it.
    if (!_diamondCountData) _diamondCountData = &InGameAIMaster::I()->GetBlackboard()->OffenseWork().DiamondCount();
    return *_diamondCountData;
}

void CatcherSelector::Select(bool isImpact) {
    if (isImpact) {
        if (InGameUmpire::I()->IsBatterBunt()) {
            PickupCandidatesOnBunt();
        } else {
            PickupCandidates();
        }
        // A routine left from an earlier selection must not run on beside the new one, since both
        // would walk the same m_ListContainer.
        m_Selecting.Stop();
        m_Selecting = StartRoutine(SelectInternal());
        return;
    }
    // With nothing to field, no container is taken and no routine starts; all plans become ready
    // and the selection ends within this call.
    DefenseWork& work = Work();
    for (int i = 0; i < DefenseWork::CatchDataNum; ++i)
        work.GetCatchData(static_cast<DefenseIndex>(i)).SetIsReady(true);
    m_IsEndSelection = true;
}

void CatcherSelector::Clear() {
    // A selection still under way would go on with the emptied list, or end the next play's selection early.
    m_Selecting.Stop();
    ReturnContainers();
    m_IsEndSelection = false;
}

// Each container is either in the free queue or in m_ListContainer, never in both. Emptying the
// list here brings the queue back to its full nine.
void CatcherSelector::ReturnContainers() {
    for (CatchThinkingContainer* container : m_ListContainer) {
        container->Init();
        m_CacheThinkingQueue.push_back(container);
    }
    m_ListContainer.clear();
}

CatcherSelector::CatchThinkingContainer* CatcherSelector::TakeContainer(RoleType role) {
    // The queue must not be empty here. The largest pickup takes 1 pitcher, 1 catcher, 4
    // infielders and 3 outfielders, which is exactly the pool of 9, so both pickups return all
    // containers first.
    CatchThinkingContainer* container = m_CacheThinkingQueue.front();
    m_CacheThinkingQueue.pop_front();
    container->Init();
    container->SetTargetRole(role);
    m_ListContainer.push_back(container);
    return container;
}

// Ready means that the thinking about this fielder is over, not that he goes for the ball.
void CatcherSelector::Decline(RoleType role) {
    PlanOf(role).SetIsReady(true);
}

void CatcherSelector::PickupCandidates() {
    ReturnContainers();
    {
        // The pitcher is never declined here: even when the infielder check fails, he keeps a
        // container with the one strategy added before it.
        CatchThinkingContainer* pitcher = TakeContainer(RoleType::Pitcher);
        pitcher->AddThinking(&m_ThinkingComeBacker);
        if (CheckToCatchInfielder(RoleType::Pitcher)) {
            pitcher->AddThinking(&m_ThinkingFly);
            pitcher->AddThinking(&m_ThinkingFastestInfielder);
            pitcher->AddThinking(&m_ThinkingPickUp);
        }
    }
    if (CheckToCatchInfielder(RoleType::Catcher)) {
        CatchThinkingContainer* catcher = TakeContainer(RoleType::Catcher);
        catcher->AddThinking(&m_ThinkingFly);
        catcher->AddThinking(&m_ThinkingFoul);
        catcher->AddThinking(&m_ThinkingFastestInfielder);
        catcher->AddThinking(&m_ThinkingPickUp);
    } else {
        Decline(RoleType::Catcher);
    }
    for (const RoleType role : Infielders) {
        if (!CheckToCatchInfielder(role)) {
            Decline(role);
            continue;
        }
        CatchThinkingContainer* container = TakeContainer(role);
        container->AddThinking(&m_ThinkingFly);
        container->AddThinking(&m_ThinkingFoul);
        container->AddThinking(&m_ThinkingRightBeside);
        container->AddThinking(&m_ThinkingFlyJump);
        container->AddThinking(&m_ThinkingVerticalJump);
        container->AddThinking(&m_ThinkingFastestInfielder);
        container->AddThinking(&m_ThinkingPickUp);
    }
    for (const RoleType role : Outfielders) {
        // A ball that comes to rest inside the infield's edge is the infielders'; but when every one of them only
        // tries for it on its way past, it would be nobody's. The outfielders on its side then come in for it.
        const bool inReserve = !CheckToCatchOutfielder(role);
        // CheckToCatchOutfielder fails for a caught or loose ball, for a wrong direction, or for a
        // ball ending in the infield without touching the fence. Testing the first two again
        // leaves only the third as a reason for reserve.
        if (inReserve && (IsCaughtOrLoose(MatchBall::Current()) || !CheckToCatchByBallDirection(role))) {
            Decline(role);
            continue;
        }
        CatchThinkingContainer* container = TakeContainer(role);
        container->SetOnlyIfInfieldGivesUp(inReserve);
        container->AddThinking(&m_ThinkingSliding);
        container->AddThinking(&m_ThinkingFly);
        container->AddThinking(&m_ThinkingFlyJump);
        container->AddThinking(&m_ThinkingFoul);
        container->AddThinking(&m_ThinkingRightBeside);
        container->AddThinking(&m_ThinkingFastestOutfielder);
        container->AddThinking(&m_ThinkingPickUp);
    }
}

void CatcherSelector::PickupCandidatesOnBunt() {
    ReturnContainers();
    if (CheckToCatchInfielderOnBunt(RoleType::Pitcher)) {
        CatchThinkingContainer* pitcher = TakeContainer(RoleType::Pitcher);
        pitcher->AddThinking(&m_ThinkingFly);
        pitcher->AddThinking(&m_ThinkingFastestInfielder);
        pitcher->AddThinking(&m_ThinkingPickUp);
    } else {
        Decline(RoleType::Pitcher);
    }
    // Second and Short fall to the default case of the bunt check, so they are always declined;
    // they are listed so that their plans still become ready.
    std::array<RoleType, 5> infield = {RoleType::Catcher, RoleType::First, RoleType::Second, RoleType::Third,
                                       RoleType::Short};
    for (const RoleType role : infield) {
        if (!CheckToCatchInfielderOnBunt(role)) {
            Decline(role);
            continue;
        }
        CatchThinkingContainer* container = TakeContainer(role);
        container->AddThinking(&m_ThinkingFly);
        container->AddThinking(&m_ThinkingFoul);
        container->AddThinking(&m_ThinkingFastestInfielder);
        container->AddThinking(&m_ThinkingPickUp);
    }
    for (const RoleType role : Outfielders) Decline(role);
}

bool CatcherSelector::CheckToCatchInfielder(RoleType role) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (IsCaughtOrLoose(ball)) return false;
    const Ref<DefenseControllerSkelton> fielder = Fielder(role);
    if (!fielder) return false;
    // The reaction rate serves as a number of frames: it is the look-ahead for the ball's position
    // and is compared with the frame of the best fly catch.
    const int reaction = fielder->GetReactionRate(false);
    const Vector3 ahead = ball->GetFuturePosition(reaction);
    // Without a fly catch point, or with one that comes no later than his reaction, the ball is
    // judged by where it will be once he can move.
    if (!ball->IsExistBestFlyCatchPoint() || ball->BestFlyCatchFrame() <= reaction) {
        // The catcher skips both the distance and the direction test below.
        if (role == RoleType::Catcher) return true;
        // The ball is past him by the time he can move.
        if (HorizontalMagnitudeSqr(fielder->CurrentPosition()) < HorizontalMagnitudeSqr(ahead)) return false;
        return CheckToCatchByBallDirection(role);
    }
    const Vector3 fall = ball->PredictionFallPoint();
    // For a fly, each role must be strictly nearer the fall point than the neighbours named in its
    // case. The pitcher alone needs no direction test here.
    switch (role) {
        case RoleType::Pitcher: return IsNearestOf(fielder, fall, {RoleType::Second, RoleType::Short});
        case RoleType::Catcher:
            return IsNearestOf(fielder, fall, {RoleType::First, RoleType::Third}) && CheckToCatchByBallDirection(role);
        case RoleType::First: return IsNearestOf(fielder, fall, {RoleType::Right}) && CheckToCatchByBallDirection(role);
        case RoleType::Second:
            return IsNearestOf(fielder, fall, {RoleType::Right, RoleType::Center}) && CheckToCatchByBallDirection(role);
        case RoleType::Third: return IsNearestOf(fielder, fall, {RoleType::Left}) && CheckToCatchByBallDirection(role);
        case RoleType::Short:
            return IsNearestOf(fielder, fall, {RoleType::Center, RoleType::Left}) && CheckToCatchByBallDirection(role);
        default: return false;
    }
}

bool CatcherSelector::CheckToCatchOutfielder(RoleType role) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (IsCaughtOrLoose(ball) || !CheckToCatchByBallDirection(role)) return false;
    // A ball due to go foul is accepted before the infield test, wherever it comes to rest.
    if (ball->IsScheduledToFoul()) return true;
    return !InGameFieldManager::I()->IsInfield(ball->GetLastPosition()) || ball->IsHitFence();
}

bool CatcherSelector::CheckToCatchByBallDirection(RoleType role) {
    const Vector3 first = SetY(MatchBall::Current()->HitFirstDir(), 0.0f).Normalized();
    // This is the cosine of the angle between the hit and the z axis, so a larger value means a
    // straighter ball: "c >" keeps a role to a narrow cone and "c <" to the wide side.
    const float c = Vector3::Dot(first, Vector3(0.0f, 0.0f, 1.0f));
    const float x = first.x;
    // The ranges overlap, so several roles can pass. A ball 20 degrees off on the positive x side
    // has c of about 0.94: Pitcher, Second and Right pass, while First (below 0.906) and Short
    // (above 0.996) do not. An x of exactly 0 belongs to the Third, Short and Left side.
    switch (role) {
        case RoleType::Pitcher: return c > ConstUtil::Cos30;
        case RoleType::First: return x > 0.0f && c < ConstUtil::Cos25;
        case RoleType::Second: return x > 0.0f ? c > ConstUtil::Cos45 : c > ConstUtil::Cos5;
        // A runner on first narrows Third's share. At 28 degrees c is about 0.883, which passes
        // below Cos25 (0.906) with first empty but not below Cos30 (0.866) with it occupied.
        case RoleType::Third: return x <= 0.0f && c < (diamondCountData().first ? ConstUtil::Cos30 : ConstUtil::Cos25);
        case RoleType::Short: return x <= 0.0f ? c > ConstUtil::Cos45 : c > ConstUtil::Cos5;
        case RoleType::Left: return x <= 0.0f;
        case RoleType::Right: return x > 0.0f;
        default: return true;
    }
}

bool CatcherSelector::CheckToCatchInfielderOnBunt(RoleType role) {
    const Ref<BattingBallBehaviour> ball = MatchBall::Current();
    if (IsCaughtOrLoose(ball)) return false;
    // Unlike the direction check for normal hits, this uses the ball's velocity at the time of the
    // call, not its first direction.
    const Vector3 velocity = SetY(ball->Velocity(), 0.0f).Normalized();
    switch (role) {
        case RoleType::Pitcher: return true;
        case RoleType::Catcher: {
            // Outside a squeeze situation the catcher always qualifies; in one he must be strictly
            // nearest to the fall point among the four roles compared.
            if (!InGameManager::CanSqueezeSituation()) return true;
            const Ref<DefenseControllerSkelton> catcher = Fielder(RoleType::Catcher);
            return catcher && IsNearestOf(catcher, ball->PredictionFallPoint(),
                                          {RoleType::Pitcher, RoleType::First, RoleType::Third});
        }
        case RoleType::First: return velocity.x > 0.0f;
        case RoleType::Third: return velocity.x <= 0.0f;
        default: return false;
    }
}

Routine CatcherSelector::SelectInternal() {
    // Waiting first means that no candidate thinks inside the Select call itself.
    co_await Engine::FixedStep();
    const int count = static_cast<int>(m_ListContainer.size());
    // Integer division rounded up: 6 candidates give 1 a step, 7 to 9 give 2. With none it is 0,
    // but then the loop never runs.
    const int perStep = (count + kCandidatesPerStepDivisor - 1) / kCandidatesPerStepDivisor;
    int thought = 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    for (int i = 0; i < count; ++i) {
        // The count was taken before the first wait, so the list must not shrink while the routine
        // lives; Clear therefore stops it before emptying the list.
        CatchThinkingContainer* container = m_ListContainer[static_cast<size_t>(i)];
        // The infielders think before the outfielders: their plans are decided by now.
        if (container->OnlyIfInfieldGivesUp() && !InGameAIMaster::I()->IsAllInfielderGiveUpToCatch()) {
            Decline(container->TargetRole());
        } else {
            container->Think(characters->GetDefense(container->TargetRole()));
        }
        // With 9 candidates the routine waits after the 2nd, 4th, 6th and 8th and finishes right
        // after the 9th. With 6 it also waits after the last one, so the end flag rises a step
        // later.
        if (++thought == perStep) {
            thought = 0;
            co_await Engine::FixedStep();
        }
    }
    m_IsEndSelection = true;
}

}  // namespace Korvex::AI
