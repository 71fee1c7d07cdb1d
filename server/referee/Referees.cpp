#include "server/referee/Referees.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace Korvex::Server {
namespace {

using Key = std::vector<uint8_t>;

struct Room {
    RefereedMatch match;
    bool begun = false;
    bool ended = false;
};

}  // namespace

class Referees::Impl {
public:
    Impl(std::filesystem::path program, std::filesystem::path contentDir, size_t mostRunning)
        : program(std::move(program)), contentDir(std::move(contentDir)), mostRunning(mostRunning) {}

    RefereedMatch MatchOf(const Key& key) const {
        const auto found = rooms.find(key);
        if (found != rooms.end()) return found->second.match;
        return {.lost = true, .why = program.empty() ? "the server runs no referee" : "no referee began for this room"};
    }

    const std::filesystem::path program;
    const std::filesystem::path contentDir;
    const size_t mostRunning;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::map<Key, Room> rooms;
};

Referees::Referees(std::filesystem::path program, std::filesystem::path contentDir, size_t mostRunning)
    : m_Impl(std::make_unique<Impl>(std::move(program), std::move(contentDir), mostRunning)) {}

Referees::~Referees() = default;

void Referees::Begin(const Start& start) {
    const std::scoped_lock lock(m_Impl->lock);
    Room& room = m_Impl->rooms[start.sessionKey];
    room.begun = true;
    if (m_Impl->program.empty()) {
        room.match = {.lost = true, .why = "the server runs no referee"};
    } else {
        Engine::Unimplemented();
        room.match = {.lost = true, .why = "the server cannot run its referee yet"};
    }
    m_Impl->changed.notify_all();
}

void Referees::Carried(const std::vector<uint8_t>&, const TapedPacket&) {}

void Referees::Verdict(const std::vector<uint8_t>&, int, int) {}

void Referees::End(const std::vector<uint8_t>& sessionKey) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end()) return;
    found->second.ended = true;
    found->second.match.running = false;
    m_Impl->changed.notify_all();
}

void Referees::Lose(const std::vector<uint8_t>& sessionKey, const std::string& why) {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end() || found->second.match.lost || found->second.match.set) return;
    found->second.match.running = false;
    found->second.match.lost = true;
    found->second.match.why = why;
    m_Impl->changed.notify_all();
}

RefereedMatch Referees::Match(const std::vector<uint8_t>& sessionKey) const {
    const std::scoped_lock lock(m_Impl->lock);
    return m_Impl->MatchOf(sessionKey);
}

RefereedMatch Referees::WaitFor(const std::vector<uint8_t>& sessionKey,
                                const std::function<bool(const RefereedMatch&)>& ready,
                                std::chrono::milliseconds within) {
    std::unique_lock lock(m_Impl->lock);
    RefereedMatch match;
    m_Impl->changed.wait_for(lock, within, [&] {
        match = m_Impl->MatchOf(sessionKey);
        return match.set || match.lost || !match.running || ready(match);
    });
    return match;
}

void Referees::SetForTest(const std::vector<uint8_t>& sessionKey, RefereedMatch match) {
    const std::scoped_lock lock(m_Impl->lock);
    Room& room = m_Impl->rooms[sessionKey];
    room.begun = true;
    room.match = std::move(match);
    m_Impl->changed.notify_all();
}

}  // namespace Korvex::Server
