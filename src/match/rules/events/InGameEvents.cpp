/*
 * Turns queued match events into calls on InGameEventManager, the event bus. A Setup method stores
 * what the event is about and Raise later hands those values to the matching bus handler, so Setup
 * has to come before Raise. EventJudgeBaseTouchOut stores no runner but looks him up when raised,
 * so its verdict follows the state at that moment. EventUmpire picks its handler from the call
 * type and then resets itself, ready to be set up again. When there is no bus, a raised event is
 * dropped without an error.
 */
#include "src/match/rules/events/InGameEvents.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

// An empty reference gives "none", so ToString also works on an event that has not been set up or
// has been cleared.
std::string NameOf(const Ref<GameCharacterController>& character) {
    return character ? std::string(character->Object().Name()) : std::string("none");
}

// Without an umpire this is false, so force outs are still judged. A foul already called turns off
// both force checks.
bool IsJudgedFoul() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->JudgeFoul;
}

}  // namespace

void EventBaseTouch::Setup(Ref<RunnerControllerSkelton> target, BaseType targetBase) {
    m_Target = target;
    m_TargetBase = targetBase;
}

void EventBaseTouch::Raise() {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBaseTouch(m_Target, m_TargetBase);
}

std::string EventBaseTouch::ToString() const {
    return Format("EventBaseTouch runner={0} base={1}", NameOf(m_Target), EnumName(m_TargetBase));
}

void EventCatch::Setup(Ref<DefenseControllerSkelton> target, bool isFlyOut, BattedBallCatchType catchType) {
    m_Target = target;
    m_IsFlyOut = isFlyOut;
    m_CatchType = catchType;
}

void EventCatch::Raise() {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnCatch(m_Target, m_IsFlyOut, m_CatchType);
}

std::string EventCatch::ToString() const {
    return Format("EventCatch fielder={0} fly={1} type={2}", NameOf(m_Target), m_IsFlyOut, EnumName(m_CatchType));
}

// The fumble position, velocity, catch type and too-hot flag keep their defaults, and Raise still
// passes them on. They carry meaning only when the fumble flag is true.
void EventCatchError::SetupTunnel(Ref<DefenseControllerSkelton> target) {
    m_Target = target;
    m_Fumble = false;
}

void EventCatchError::SetupFumble(Ref<DefenseControllerSkelton> target, Vector3 fumblePosition, Vector3 fumbleVelocity,
                                  BattedBallCatchType catchType, bool isTooHotHit) {
    m_Target = target;
    m_Fumble = true;
    m_FumblePosition = fumblePosition;
    m_FumbleVelocity = fumbleVelocity;
    m_CatchType = catchType;
    m_IsTooHotHit = isTooHotHit;
}

void EventCatchError::Raise() {
    if (const Ref<InGameEventManager> bus = InGameEventManager::I())
        bus->OnCatchError(m_Target, m_Fumble, m_FumblePosition, m_FumbleVelocity, m_CatchType, m_IsTooHotHit);
}

std::string EventCatchError::ToString() const {
    return Format("EventCatchError fielder={0} fumble={1} type={2}", NameOf(m_Target), m_Fumble, EnumName(m_CatchType));
}

void EventJudgeBaseTouchOut::Setup(BaseType baseType, bool isThrowCatch) {
    m_TargetBase = baseType;
    m_IsThrowCatch = isThrowCatch;
}

// At most one verdict comes out, since a check that finds its runner ends the method. With the
// ball on second, the runner who began on first is tried, then the one who began on second, and
// last whoever occupies second now.
void EventJudgeBaseTouchOut::Raise() {
    // A runner forced to advance is judged before one who must return to the same base.
    if (JudgeBaseTouchOutInDefaultAdvance(m_TargetBase)) return;
    if (JudgeBaseTouchOutInDefaultBack(m_TargetBase)) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(m_TargetBase);
    // Neither force applied, so a live runner standing on the base is called safe. The closing
    // false fills the argument that EventUmpire takes from m_TryTouch.
    if (runner && runner->IsAlive() && runner->IsOnBase()) {
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnSafe(runner, m_TargetBase, false);
    }
}

bool EventJudgeBaseTouchOut::JudgeBaseTouchOutInDefaultAdvance(BaseType type) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    // The lookup goes by where the runner began, not where he is now, because the duty to advance
    // comes from the starting base.
    const Ref<RunnerControllerSkelton> runner =
        characters->GetRunnerBeginningOccupyBase(InGameExtension::Previous(type));
    if (!runner || !runner->IsAlive() || IsJudgedFoul() || runner->IsAcquittedAdvanceDuty()) return false;
    // Returning true means a runner was judged, not that the out was delivered: without a bus it
    // is still true and Raise goes no further.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBaseTouchOut(runner, type, m_IsThrowCatch);
    return true;
}

bool EventJudgeBaseTouchOut::JudgeBaseTouchOutInDefaultBack(BaseType type) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    const Ref<RunnerControllerSkelton> runner = characters->GetRunnerBeginningOccupyBase(type);
    // The mirror of the advance check: the base itself is looked up, and the runner is out while
    // he still owes a return to it.
    if (!runner || !runner->IsAlive() || IsJudgedFoul() || runner->IsAcquittedBackDuty()) return false;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBaseTouchOut(runner, type, m_IsThrowCatch);
    return true;
}

std::string EventJudgeBaseTouchOut::ToString() const {
    return Format("EventJudgeBaseTouchOut base={0} throwCatch={1}", EnumName(m_TargetBase), m_IsThrowCatch);
}

// Setting the type to Unknown is what makes IsActive false. Resetting the target keeps an idle
// event from referring to the last runner called.
void EventUmpire::Clear() {
    m_Type = UmpireCallType::Unknown;
    m_Target = nullptr;
    m_TargetBase = BaseType::Home;
    m_TryTouch = false;
}

void EventUmpire::Setup(UmpireCallType type, Ref<RunnerControllerSkelton> target, BaseType baseType, bool tryTouch) {
    m_Type = type;
    m_Target = target;
    m_TargetBase = baseType;
    m_TryTouch = tryTouch;
}

void EventUmpire::Raise() {
    // Execute has to come first because Clear wipes the values it reads. The type also stays set
    // while the handlers run, so IsActive holds until they return.
    Execute();
    Clear();
}

void EventUmpire::Execute() const {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    if (!bus) return;
    switch (m_Type) {
        case UmpireCallType::Unknown: break;
        // The last two flags are opposites, so an out is reported either as a tag or as not a tag,
        // never both.
        case UmpireCallType::Out: bus->OnOut(m_Target, false, !m_TryTouch, m_TryTouch); break;
        case UmpireCallType::Safe: bus->OnSafe(m_Target, m_TargetBase, m_TryTouch); break;
        case UmpireCallType::Foul: bus->OnFoul(); break;
        case UmpireCallType::Homerun: bus->OnHomerun(); break;
        case UmpireCallType::TouchGround: bus->OnTouchGround(); break;
        case UmpireCallType::Flyout: bus->OnFlyOut(); break;
        case UmpireCallType::InfieldFly: bus->OnInfieldFly(); break;
        // This call and the next differ only in the last argument, the one EventJudgeBaseTouchOut
        // fills from m_IsThrowCatch.
        case UmpireCallType::BaseTouchOut: bus->OnBaseTouchOut(m_Target, m_TargetBase, true); break;
        case UmpireCallType::BaseTouchOutWithRun: bus->OnBaseTouchOut(m_Target, m_TargetBase, false); break;
        case UmpireCallType::HomeIn: bus->OnHomeIn(m_Target); break;
        case UmpireCallType::Entitled2B: bus->OnEntitled2B(); break;
        case UmpireCallType::BallDead: bus->OnBallDead(); break;
        // BaseTouch has no handler here, so it is logged like an unknown value. Raise still clears
        // the event afterwards.
        case UmpireCallType::BaseTouch:
        default: Engine::Log::Error("Invalid call type : " + std::string(EnumName(m_Type))); break;
    }
}

std::string EventUmpire::ToString() const {
    return Format("EventUmpire type={0} runner={1} base={2} tryTouch={3}", EnumName(m_Type), NameOf(m_Target),
                  EnumName(m_TargetBase), m_TryTouch);
}

}  // namespace Korvex
