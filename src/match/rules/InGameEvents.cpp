/*
 * Carries moments of play to the InGameEventManager. An event is filled by its Setup method, and
 * Raise then hands the stored values to the bus, or does nothing when no bus exists. The base
 * touch-out event decides something first: it looks for a runner forced to the touched base, then
 * for one who has to return to it, and reports a safe runner there only when neither is out.
 * ToString describes an event and changes nothing.
 */
#include "src/match/rules/InGameEvents.h"

#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex {

namespace {

std::string NameOf(const Ref<GameCharacterController>& character) {
    // A null character prints as "none", so ToString also works on an event that was given no
    // character.
    return character ? std::string(character->Object().Name()) : std::string("none");
}

bool IsJudgedFoul() {
    // Without an umpire the play counts as not foul, so outs are still judged.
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

void EventCatchError::SetupTunnel(Ref<DefenseControllerSkelton> target) {
    m_Target = target;
    // A tunnel sets only the fielder and this flag. Raise still passes the position, velocity,
    // catch type and too-hot flag, which keep whatever they held, so they have meaning for a
    // fumble alone.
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

void EventJudgeBaseTouchOut::Raise() {
    // A runner forced to advance is judged before one who must return to the same base.
    if (JudgeBaseTouchOutInDefaultAdvance(m_TargetBase)) return;
    // Each judgement returns true once it has decided an out, so one touch gives at most one out.
    if (JudgeBaseTouchOutInDefaultBack(m_TargetBase)) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(m_TargetBase);
    if (runner && runner->IsAlive() && runner->IsOnBase()) {
        if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnSafe(runner, m_TargetBase, false);
    }
}

bool EventJudgeBaseTouchOut::JudgeBaseTouchOutInDefaultAdvance(BaseType type) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    // The runner is found by the base he began on, one before the touched base: for a touch at
    // Second the lookup uses Previous(Second).
    const Ref<RunnerControllerSkelton> runner =
        characters->GetRunnerBeginningOccupyBase(InGameExtension::Previous(type));
    if (!runner || !runner->IsAlive() || IsJudgedFoul() || runner->IsAcquittedAdvanceDuty()) return false;
    // The result is true even when no bus takes the call, so the later checks are skipped all the
    // same.
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBaseTouchOut(runner, type, m_IsThrowCatch);
    return true;
}

bool EventJudgeBaseTouchOut::JudgeBaseTouchOutInDefaultBack(BaseType type) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return false;
    const Ref<RunnerControllerSkelton> runner = characters->GetRunnerBeginningOccupyBase(type);
    // Here the base he began on is the touched base itself, so the duty tested is the one to go
    // back, not the one to advance.
    if (!runner || !runner->IsAlive() || IsJudgedFoul() || runner->IsAcquittedBackDuty()) return false;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBaseTouchOut(runner, type, m_IsThrowCatch);
    return true;
}

std::string EventJudgeBaseTouchOut::ToString() const {
    return Format("EventJudgeBaseTouchOut base={0} throwCatch={1}", EnumName(m_TargetBase), m_IsThrowCatch);
}

}  // namespace Korvex
