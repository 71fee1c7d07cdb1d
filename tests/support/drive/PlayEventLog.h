#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "src/match/rules/events/InGameEventManager.h"

namespace Testing::Drive {

/// Folds every play event of a match into a hash, in the order the match event bus raises them: its kind, the frame
/// of the play it came in (counted from the last next-play event) and its values, read from the rules only: the
/// players by id, bases, calls, the pitch's kind and course, the ball's path at contact, catches and fumbles, throws,
/// and the count, outs and score as each play ends. Nothing of the display, the cameras or the wall clock goes in.
/// Call `Observe` after every frame: it watches the bus of the match that is loaded.
class PlayEventLog {
public:
    PlayEventLog() = default;
    PlayEventLog(const PlayEventLog&) = delete;
    PlayEventLog& operator=(const PlayEventLog&) = delete;
    ~PlayEventLog();

    /// Starts watching the current bus, if it is not watched already.
    void Observe();

    /// The hash of every event so far.
    uint64_t Hash() const { return m_Hash; }
    /// How many events went into it.
    int64_t Count() const { return m_Count; }

    /// One raised event. The bus calls it through the watch; tests may call it directly.
    void Raised(Korvex::InGameEventManager::EventType type,
                const std::shared_ptr<Korvex::InGameEventManager::EventArgs>& args);
    /// One throw, as the team's throw information describes it.
    void Thrown(const Engine::Ref<Korvex::DefenseControllerSkelton>& thrower);

private:
    void Begin(int kind);
    void Put(int64_t value);
    /// A count, flag, id or kind, widened to 64 bits.
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    void Put(T value) {
        Put(static_cast<int64_t>(value));
    }
    void Put(float value);
    void Put(const Korvex::Vector3& value);

    Engine::Ref<Korvex::InGameEventManager> m_Bus;
    uint64_t m_Hash = 14695981039346656037ULL;
    int64_t m_Count = 0;
    int64_t m_PlayStart = -1;
};

}  // namespace Testing::Drive
