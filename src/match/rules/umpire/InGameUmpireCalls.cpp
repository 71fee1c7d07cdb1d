// The umpire's reserved calls and his questions about the situation.

#include <cstdlib>

#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/InGameEvents.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

// Reserves the umpire's calls as events and answers questions about the play and the score. The
// Call methods all go through ReserveUmpireCall, which takes an idle EventUmpire from a pool,
// fills it and hands it to the event manager. Initialize fills that pool with eight entries. The
// questions read the score manager's bases, outs and scores, or flags that other umpire methods
// set during the play and ResetOnePlay clears. Those that use the score manager, apart from
// IsExistRunnerRealtime, need it to exist, because they dereference it unchecked.
void InGameUmpire::Initialize() {
    m_ListEventUmpire.clear();
    m_ListEventUmpire.reserve(8);
    m_EventUmpireNum = 8;
    m_ListSafeCalledBase.reserve(4);
    m_HomeInRequestRunners.reserve(4);
    for (int i = 0; i < m_EventUmpireNum; ++i) m_ListEventUmpire.push_back(std::make_shared<EventUmpire>());
}

// This call and the next six concern no particular runner, so they pass a null target; Home as the
// base and false for the touch are fixed arguments.
void InGameUmpire::CallTouchGround() {
    ReserveUmpireCall(false, UmpireCallType::TouchGround, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallFoul() {
    ReserveUmpireCall(false, UmpireCallType::Foul, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallHomerun() {
    ReserveUmpireCall(false, UmpireCallType::Homerun, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallEntitled2B() {
    ReserveUmpireCall(false, UmpireCallType::Entitled2B, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallBallDead() {
    ReserveUmpireCall(false, UmpireCallType::BallDead, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallFlyOut() {
    ReserveUmpireCall(false, UmpireCallType::Flyout, nullptr, BaseType::Home, false);
}
void InGameUmpire::CallInfieldFly() {
    ReserveUmpireCall(false, UmpireCallType::InfieldFly, nullptr, BaseType::Home, false);
}

// The occupied base serves only to detect a tag play at home. The event itself carries Home as its
// base whatever the runner occupies, unlike CallSafe, which passes the occupied base on.
void InGameUmpire::CallOut(Ref<RunnerControllerSkelton> target, BaseType currentOccupationbaseType, bool isTouch) {
    // A tag on a runner between third and home.
    if (currentOccupationbaseType == BaseType::Third && isTouch) m_IsHomeTouchPlayOccured = true;
    ReserveUmpireCall(false, UmpireCallType::Out, target, BaseType::Home, isTouch);
}

void InGameUmpire::CallSafe(Ref<RunnerControllerSkelton> target, BaseType currentOccupationbaseType, bool tryTouch) {
    // Set for a safe call as well as an out, because ThinkFlyEnd must wait for the catcher after a
    // tag play at home whichever way it went. The flag lasts until ResetOnePlay.
    if (currentOccupationbaseType == BaseType::Third && tryTouch) m_IsHomeTouchPlayOccured = true;
    ReserveUmpireCall(false, UmpireCallType::Safe, target, currentOccupationbaseType, tryTouch);
}

void InGameUmpire::CallHomeIn(Ref<RunnerControllerSkelton> target) {
    ReserveUmpireCall(false, UmpireCallType::HomeIn, target, BaseType::Home, false);
}

// The first parameter is unnamed and has no effect. The trace comes before the Unknown check, so a
// call that is dropped still shows up in it.
void InGameUmpire::ReserveUmpireCall(bool, UmpireCallType type, Ref<RunnerControllerSkelton> target,
                                     BaseType targetBase, bool tryTouch) {
    if (PlayTrace::IsOn()) {
        PlayTrace::Note("call " + std::to_string(static_cast<int>(type)) + " base " +
                        std::to_string(static_cast<int>(targetBase)) + " runner " +
                        (target ? std::string(target->Object().Name()) : std::string("-")) + " touch " +
                        std::to_string(tryTouch));
    }
    if (type == UmpireCallType::Unknown) return;
    std::shared_ptr<EventUmpire> call;
    for (const auto& pooled : m_ListEventUmpire) {
        // An active entry still belongs to an earlier call and must not be overwritten. With all
        // eight active, a ninth call falls through to the allocation below.
        if (!pooled->IsActive()) {
            call = pooled;
            break;
        }
    }
    if (!call) {
        // Every call waits to be raised: the pool grows for the rest of the match.
        call = std::make_shared<EventUmpire>();
        m_ListEventUmpire.push_back(call);
    }
    call->Setup(type, target, targetBase, tryTouch);
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetEvent(call);
}

int InGameUmpire::ActiveEventUmpireCount() const {
    int count = 0;
    for (const auto& call : m_ListEventUmpire) count += call->IsActive() ? 1 : 0;
    return count;
}

void InGameUmpire::JudgeBaseTouchOut(BaseType type, bool isThrowCatch) {
    // Unlike the umpire calls, each judgement gets a fresh event, so it never takes an entry from
    // the pool.
    auto judgement = std::make_shared<EventJudgeBaseTouchOut>();
    judgement->Setup(type, isThrowCatch);
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->SetEvent(judgement);
}

void InGameUmpire::ExecSafe(BaseType targetBase) {
    // Only the first safe call of a play, with no force made, beyond first, on a ball an infielder fielded cleanly.
    if (m_ListSafeCalledBase.empty() && ForcedOutCount == 0 && targetBase != BaseType::First && !m_IsFieldersChoice &&
        InGameExtension::IsInfield(CatchedRoleType) && !IsPredictedInfieldHit &&
        !InGameExtension::IsDefense(ThrowErrorRole)) {
        m_IsFieldersChoice = true;
    }
    // Recorded after the test above, which needs the list as it stood before this call. A safe at
    // first followed by a safe at second therefore makes no fielder's choice, since the list
    // already holds first.
    m_ListSafeCalledBase.push_back(targetBase);
}

bool InGameUmpire::IsScoringPosition() const {
    const DiamondCountData& bases = InGameScoreManager::I()->DiamondCount();
    return bases.second || bases.third;
}

bool InGameUmpire::IsChance() const {
    // SubScore has no sign, so it does not matter which team leads: 5-2 gives 3 and passes, 6-2
    // gives 4 and fails.
    return IsScoringPosition() && SubScore() < 4;
}

bool InGameUmpire::IsSacrificeBunt() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const DiamondCountData& bases = book->DiamondCount();
    // A runner on third rules this out and is left to IsSqueeze, so for the same bases the two are
    // never both true.
    return book->OutBeforeHit() <= 1 && (bases.first || bases.second) && !bases.third;
}

bool InGameUmpire::IsSqueeze() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book->OutBeforeHit() <= 1 && book->DiamondCount().third;
}

bool InGameUmpire::TestExistRunnerOnSwingTiming(bool first, bool second, bool third) const {
    const DiamondCountData& bases = InGameScoreManager::I()->DiamondCount();
    // An exact match of all three bases, so false means the base must be empty. Asking for first
    // only fails when first and second are both occupied.
    return bases.first == first && bases.second == second && bases.third == third;
}

// Looks at the runners themselves instead of the score manager's bases, so it follows them while
// they move. Empty entries and runners no longer alive are skipped.
bool InGameUmpire::IsExistRunnerRealtime(BaseType type) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    for (const Ref<RunnerControllerSkelton>& runner : characters->CurrentRunners())
        if (runner && runner->IsAlive() && runner->CurrentOccupation() == type) return true;
    return false;
}

BattingResultType InGameUmpire::LastHitResult() const {
    return InGameScoreManager::I()->LastBatterRecord().Result;
}

bool InGameUmpire::IsErrorOccured() const {
    // A throwing error is present once ThrowErrorRole names a defensive role. IsErrorRecord
    // differs only in the question it puts to the catch error.
    return InGameExtension::IsDefense(ThrowErrorRole) || m_CatchErrorInfo.IsError();
}

bool InGameUmpire::IsErrorRecord() const {
    return InGameExtension::IsDefense(ThrowErrorRole) || m_CatchErrorInfo.IsErrorRecord();
}

bool InGameUmpire::IsCatchInFieldPlayer() const {
    switch (CatchedRoleType) {
        case RoleType::Pitcher:
        case RoleType::Catcher:
        case RoleType::First:
        case RoleType::Second:
        case RoleType::Third:
        case RoleType::Short: return true;
        // Outfielders and Unassigned, the value ResetOnePlay sets, both end up here.
        default: return false;
    }
}

bool InGameUmpire::IsLastHitIsHomerunProperty() const {
    using enum Korvex::BattedBallProperty;
    // Relies on the property stored by AggregateBattedBallProperty. ResetOnePlay does not clear
    // it.
    return m_BattedBallProperty == LeftHomerun || m_BattedBallProperty == CenterHomerun ||
           m_BattedBallProperty == RightHomerun;
}

bool InGameUmpire::IsScoreBothUnder10() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Ten itself still passes, which makes this the exact opposite of IsScoreEitherOver11: 10-10
    // is true here, 11-3 is true there.
    return book->AwayScore() <= 10 && book->HomeScore() <= 10;
}

bool InGameUmpire::IsScoreEitherOver11() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book->AwayScore() > 10 || book->HomeScore() > 10;
}

int InGameUmpire::SubScore() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return std::abs(book->AwayScore() - book->HomeScore());
}

}  // namespace Korvex
