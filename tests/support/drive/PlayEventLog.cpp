/*
 * Turns the events and throws of a match into one running 64-bit hash. `Observe` hangs two
 * callbacks on the bus, which lead to `Raised` and `Thrown`. Both go through `Begin`, which writes
 * the kind and the frame within the play, and then add their own values. Every `Put` overload ends
 * in the 64-bit one, which alone changes `m_Hash`, so the order, number and width of the values
 * all shape the result.
 */
#include "tests/support/drive/PlayEventLog.h"

#include <bit>

#include "engine/scene/Time.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Testing::Drive {

using Engine::Ref;
using Korvex::InGameEventManager;
using Type = InGameEventManager::EventType;

namespace {

/// The kind of a throw, after the bus's own event kinds.
constexpr int kThrowKind = InGameEventManager::kEventTypeCount;

// A null character, or one without player data, gives -1, so the value still takes its place in
// the hash.
int64_t PlayerId(const Korvex::GameCharacterController* character) {
    return character && character->MyData() ? static_cast<int64_t>(character->MyData()->Id()) : -1;
}

}  // namespace

// The callbacks hold a bare `this`, so the watch is emptied before the log goes away; otherwise
// the bus would call into a dead object.
PlayEventLog::~PlayEventLog() {
    if (m_Bus) m_Bus->SetWatch({});
}

// Does nothing while the bus is the same as last time, which makes a call in every frame cheap. A
// new bus restarts the play's frame count, but the hash and the event count run on.
void PlayEventLog::Observe() {
    const Ref<InGameEventManager> bus = InGameEventManager::I();
    if (!bus || bus == m_Bus) return;
    m_Bus = bus;
    m_PlayStart = Engine::Time::FrameCount();
    bus->SetWatch(
        {[this](Type type, const std::shared_ptr<InGameEventManager::EventArgs>& args) { Raised(type, args); },
         [this](const Ref<Korvex::DefenseControllerSkelton>& thrower) { Thrown(thrower); }});
}

void PlayEventLog::Begin(int kind) {
    // Still negative only if no bus was ever observed, as when `Raised` is called directly: the
    // first event then counts as frame 0 of its play.
    if (m_PlayStart < 0) m_PlayStart = Engine::Time::FrameCount();
    ++m_Count;
    Put(kind);
    Put(static_cast<int64_t>(Engine::Time::FrameCount()) - m_PlayStart);
}

// An FNV-1a step for each of the eight bytes, lowest first. Shifting the value, not reading its
// memory, makes the result independent of the machine's byte order: 258 feeds 2, 1 and six zeros.
void PlayEventLog::Put(int64_t value) {
    for (int shift = 0; shift < 64; shift += 8) {
        m_Hash ^= static_cast<uint8_t>(static_cast<uint64_t>(value) >> shift);
        m_Hash *= 1099511628211ULL;
    }
}

// Hashes the exact bits, without rounding: 0.0 and -0.0 count as different, and so does a change
// in the last bit.
void PlayEventLog::Put(float value) {
    Put(std::bit_cast<uint32_t>(value));
}

void PlayEventLog::Put(const Korvex::Vector3& value) {
    Put(value.x);
    Put(value.y);
    Put(value.z);
}

void PlayEventLog::Raised(Type type, const std::shared_ptr<InGameEventManager::EventArgs>& args) {
    Begin(static_cast<int>(type));
    const auto pitch = [this] {
        const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
        Put(shots ? static_cast<int>(shots->LastSelectPitchType()) : -1);
        Put(shots ? static_cast<int>(shots->LastPitchCourseDirection()) : -1);
    };
    const auto ball = [this] {
        const Ref<Korvex::BattingBallBehaviour> current = Korvex::MatchBall::Current();
        // One -1 stands in for the whole path when there is no ball.
        if (!current || !current->GetBall()) return Put(-1);
        Put(current->GetLastPosition());
        Put(current->Velocity());
    };
    // May be null: `dynamic_cast` then yields null too, and the event leaves only its kind and
    // frame, plus whatever its case adds outside the cast.
    const InGameEventManager::EventArgs* record = args.get();
    switch (type) {
        case Type::Impact:
            pitch();
            ball();
            break;
        case Type::JudgeStrike:
        case Type::JudgeBall: pitch(); break;
        case Type::BaseTouch:
            if (const auto* touch = dynamic_cast<const InGameEventManager::EventArgsBaseTouch*>(record)) {
                Put(PlayerId(touch->Runner.Get()));
                Put(touch->BaseType);
            }
            break;
        case Type::Out:
            if (const auto* out = dynamic_cast<const InGameEventManager::EventArgsOut*>(record)) {
                Put(PlayerId(out->Runner.Get()));
                // Three flags in one value, one bit each: a force out with `TryTouch` set and no
                // infield fly gives 2 + 4 = 6.
                Put(static_cast<int64_t>(out->InfieldFly) | static_cast<int64_t>(out->IsForceOut) << 1 |
                    static_cast<int64_t>(out->TryTouch) << 2);
            }
            break;
        case Type::Safe:
            if (const auto* safe = dynamic_cast<const InGameEventManager::EventArgsSafe*>(record)) {
                Put(PlayerId(safe->Runner.Get()));
                Put(safe->BaseType);
                Put(safe->TryTouch);
            }
            break;
        case Type::HomeIn:
            if (const auto* home = dynamic_cast<const InGameEventManager::EventArgsHomeIn*>(record)) {
                Put(PlayerId(home->Runner.Get()));
            }
            break;
        case Type::BaseTouchOut:
            if (const auto* out = dynamic_cast<const InGameEventManager::EventArgsBaseTouchOut*>(record)) {
                Put(PlayerId(out->Runner.Get()));
                Put(out->BaseType);
                Put(out->IsThrowCatch);
            }
            break;
        case Type::Catch:
            if (const auto* caught = dynamic_cast<const InGameEventManager::EventArgsCatch*>(record)) {
                Put(PlayerId(caught->BallCatcher.Get()));
                Put(caught->IsFlyCatch);
                Put(caught->CatchType);
            }
            ball();
            break;
        case Type::CatchError:
            if (const auto* error = dynamic_cast<const InGameEventManager::EventArgsCatchError*>(record)) {
                Put(PlayerId(error->BallCatcher.Get()));
                Put(static_cast<int64_t>(error->Fumble) | static_cast<int64_t>(error->IsTooHotHit) << 1);
                Put(error->FumblePosition);
                Put(error->FumbleVelocity);
                Put(error->CatchType);
            }
            break;
        case Type::AddScore:
            if (const auto* score = dynamic_cast<const InGameEventManager::EventArgsAddScore*>(record)) {
                Put(score->Count);
                Put(score->IsDispScoreUI);
            }
            break;
        case Type::NextPlay:
            if (const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I()) {
                Put(book->Ball());
                Put(book->Strike());
                Put(book->Out());
                Put(book->CurrentTurn());
                Put(book->AwayScore());
                Put(book->HomeScore());
            }
            // Comes after `Begin`, so this event is still counted from the old play's start. With
            // a start at 1000 and this event at 1300, it records 300, and an event at 1310 records
            // 10.
            m_PlayStart = Engine::Time::FrameCount();
            break;
        default: break;
    }
}

void PlayEventLog::Thrown(const Ref<Korvex::DefenseControllerSkelton>& thrower) {
    Begin(kThrowKind);
    Put(PlayerId(thrower.Get()));
    if (const Ref<Korvex::InGameTeamMaster> team = Korvex::InGameTeamMaster::I()) {
        const Korvex::ThrowballInfo& info = team->ThrowInfo();
        Put(info.ThrowBallBase());
        Put(info.ErrorType());
    }
    // Without a ball nothing is added here, unlike the -1 in `Raised`.
    if (const Ref<Korvex::BattingBallBehaviour> current = Korvex::MatchBall::Current(); current && current->GetBall()) {
        Put(current->GetLastPosition());
        Put(current->Velocity());
    }
}

}  // namespace Testing::Drive
