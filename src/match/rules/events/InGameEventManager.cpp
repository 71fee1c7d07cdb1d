/*
 * Delivers match events to their handlers, either at once or from a queue. The On... methods all
 * end in the private Raise, which builds the event's record if someone wants it, shows it to the
 * watch and then calls the handler before returning. Queued objects wait in m_ListEvent until
 * UpdateMe calls their own Raise. OnFixedStep runs UpdateMe unless the bus is supervised, in which
 * case the supervisor has to call it. Initialize empties the handler table, so handlers must be
 * set after it.
 */
#include "src/match/rules/events/InGameEventManager.h"

#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UINormalBatting.h"

namespace Korvex {

REGISTER(InGameEventManager)

namespace {
// Room reserved in advance, not a limit: a ninth object still fits, at the price of moving the
// list's storage.
constexpr size_t kQueueCapacity = 8;
}

void InGameEventManager::Initialize() {
    m_ListEvent.clear();
    m_ListEvent.reserve(kQueueCapacity);
    // One empty callable per event type, so that the type's number can serve as its index. The
    // watch and the pitch flags are left as they are.
    m_Callbacks.assign(kEventTypeCount, EventCallback{});
}

void InGameEventManager::OnFixedStep() {
    // While the supervisor runs the play it steps the bus in its own order.
    if (!m_IsSupervised) UpdateMe();
}

void InGameEventManager::SetEventCallback(EventType eventType, EventCallback action) {
    const auto index = static_cast<size_t>(eventType);
    // Before Initialize the table is empty, so it is grown here first. The type must be one of the
    // enum's own values, because the index is not checked again after the growth.
    if (index >= m_Callbacks.size()) m_Callbacks.resize(kEventTypeCount);
    m_Callbacks[index] = std::move(action);
}

// A null object is accepted and takes a place in the queue; UpdateMe passes over it.
void InGameEventManager::SetEvent(std::shared_ptr<IInGameEvent> inGameEvent) {
    m_ListEvent.push_back(std::move(inGameEvent));
}

void InGameEventManager::Clear() {
    m_ListEvent.clear();
}

void InGameEventManager::UpdateMe() {
    if (m_ListEvent.empty()) return;
    // The count is taken before the first handler runs, which fixes what belongs to this step.
    // Reading the size in the loop condition instead would also raise events that handlers queue
    // meanwhile.
    const size_t count = m_ListEvent.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied out: a handler may queue more, which can move the list's storage.
        const std::shared_ptr<IInGameEvent> queued = m_ListEvent[i];
        if (queued) queued->Raise();
    }
    // With three objects queued and a handler that queues a fourth, the loop stops after index 2,
    // the size 4 exceeds 3, and the object at index 3 is logged and then cleared with the rest.
    if (m_ListEvent.size() > count) {
        Engine::Log::Error("FATAL : EVENT");
        for (size_t i = count; i < m_ListEvent.size(); ++i)
            Engine::Log::Error(m_ListEvent[i] ? m_ListEvent[i]->ToString() : std::string("null"));
    }
    m_ListEvent.clear();
}

// The common path of every event. `make` runs at most once, so the watch and the handler share the
// same record, and a change made to it by the one would be seen by the other.
template <class Make>
void InGameEventManager::Raise(EventType type, Make make) {
    const auto index = static_cast<size_t>(type);
    // The bounds test covers an event raised while the table is still empty, before Initialize or
    // the first SetEventCallback.
    const bool handled = index < m_Callbacks.size() && m_Callbacks[index];
    // With neither a handler nor a watch the event ends here, before a record is allocated.
    if (!handled && !m_Watch.raised) return;
    const std::shared_ptr<EventArgs> args = make();
    if (m_Watch.raised) m_Watch.raised(type, args);
    if (!handled) return;
    // Copied: the handler may replace itself.
    const EventCallback callback = m_Callbacks[index];
    callback(args);
}

// For types without values: the watch and the handler get a null pointer and must not read through
// it.
void InGameEventManager::Raise(EventType type) {
    Raise(type, [] { return std::shared_ptr<EventArgs>(); });
}

void InGameEventManager::OnImpact() {
    Raise(EventType::Impact);
}
void InGameEventManager::OnStealEtc() {
    Raise(EventType::StealEtc);
}

void InGameEventManager::OnBaseTouch(Ref<RunnerControllerSkelton> runner, BaseType baseType) {
    // Capturing by reference is enough in these builders, because Raise runs the builder before it
    // returns and does not keep it.
    Raise(EventType::BaseTouch, [&] {
        auto args = std::make_shared<EventArgsBaseTouch>();
        args->Runner = runner;
        args->BaseType = baseType;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnJudgeStrike() {
    Raise(EventType::JudgeStrike);
}
void InGameEventManager::OnJudgeBall() {
    Raise(EventType::JudgeBall);
}

void InGameEventManager::OnOut(Ref<RunnerControllerSkelton> target, bool infieldFly, bool isForceOut, bool tryTouch) {
    Raise(EventType::Out, [&] {
        auto args = std::make_shared<EventArgsOut>();
        args->Runner = target;
        args->InfieldFly = infieldFly;
        args->IsForceOut = isForceOut;
        args->TryTouch = tryTouch;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnSafe(Ref<RunnerControllerSkelton> target, BaseType baseType, bool tryTouch) {
    Raise(EventType::Safe, [&] {
        auto args = std::make_shared<EventArgsSafe>();
        args->Runner = target;
        args->BaseType = baseType;
        args->TryTouch = tryTouch;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnTouchGround() {
    Raise(EventType::TouchGround);
}
void InGameEventManager::OnFoul() {
    Raise(EventType::Foul);
}
void InGameEventManager::OnInfieldFly() {
    Raise(EventType::InfieldFly);
}
void InGameEventManager::OnHomerun() {
    Raise(EventType::Homerun);
}
void InGameEventManager::OnEntitled2B() {
    Raise(EventType::Entitle2B);
}
void InGameEventManager::OnFlyOut() {
    Raise(EventType::FlyOut);
}

void InGameEventManager::OnBaseTouchOut(Ref<RunnerControllerSkelton> target, BaseType type, bool isThrowCatch) {
    Raise(EventType::BaseTouchOut, [&] {
        auto args = std::make_shared<EventArgsBaseTouchOut>();
        args->Runner = target;
        args->BaseType = type;
        args->IsThrowCatch = isThrowCatch;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnHomeIn(Ref<RunnerControllerSkelton> target) {
    Raise(EventType::HomeIn, [&] {
        auto args = std::make_shared<EventArgsHomeIn>();
        args->Runner = target;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnNextPlay() {
    // Lowered before the event goes out, so that a handler which itself leads to Idle() already
    // finds the commentary allowed.
    isAlreadyIdleLive = false;
    Raise(EventType::NextPlay);
}

void InGameEventManager::OnCatch(Ref<DefenseControllerSkelton> ballCatcher, bool isFlyCatch,
                                 BattedBallCatchType catchType) {
    Raise(EventType::Catch, [&] {
        auto args = std::make_shared<EventArgsCatch>();
        args->BallCatcher = ballCatcher;
        args->IsFlyCatch = isFlyCatch;
        args->CatchType = catchType;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

// The position and velocity are passed on whatever `fumble` says, so a handler has to look at
// Fumble before it uses them.
void InGameEventManager::OnCatchError(Ref<DefenseControllerSkelton> ballCatcher, bool fumble, Vector3 fumblePosition,
                                      Vector3 fumbleVelocity, BattedBallCatchType catchType, bool isTooHotHit) {
    Raise(EventType::CatchError, [&] {
        auto args = std::make_shared<EventArgsCatchError>();
        args->BallCatcher = ballCatcher;
        args->Fumble = fumble;
        args->FumblePosition = fumblePosition;
        args->FumbleVelocity = fumbleVelocity;
        args->CatchType = catchType;
        args->IsTooHotHit = isTooHotHit;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

// Passes the count on unchanged and leaves m_IsAddScore alone; that flag has its own setter.
void InGameEventManager::OnAddScore(int32_t count, bool isDispScoreUI) {
    Raise(EventType::AddScore, [&] {
        auto args = std::make_shared<EventArgsAddScore>();
        args->Count = count;
        args->IsDispScoreUI = isDispScoreUI;
        return std::shared_ptr<EventArgs>(std::move(args));
    });
}

void InGameEventManager::OnBallDead() {
    Raise(EventType::BallDead);
}
void InGameEventManager::OnExecPitchingAction() {
    Raise(EventType::ExecPitchingAction);
}

void InGameEventManager::OnBattingSwing() {
    // The screen hears of the swing before the handler does. Without a screen the event is still
    // raised.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UINormalBatting> batting = ui->GetUINormalBatting()) batting->OnSwing();
    }
    Raise(EventType::BattingSwing);
}

}  // namespace Korvex
