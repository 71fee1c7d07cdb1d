/*
 * Answers questions about a room's match, each under the one lock that guards the rooms. Two calls
 * look once and return, while WaitFor sleeps on the condition variable that is notified as
 * referees are read and reaped.
 */
#include <algorithm>
#include <mutex>
#include <optional>

#include "server/referee/RefereesImpl.h"

namespace Korvex::Server {

RefereedMatch Referees::Match(const std::vector<uint8_t>& sessionKey) const {
    const std::scoped_lock lock(m_Impl->lock);
    return m_Impl->MatchOf(sessionKey);
}

std::optional<milliseconds> Referees::RelayTime(const std::vector<uint8_t>& sessionKey) const {
    const std::scoped_lock lock(m_Impl->lock);
    const auto found = m_Impl->rooms.find(sessionKey);
    if (found == m_Impl->rooms.end() || found->second.forTest || !found->second.first) return std::nullopt;
    return milliseconds(std::max<int64_t>(0, Impl::HeardAt(found->second, m_Impl->RelayNow())));
}

RefereedMatch Referees::WaitFor(const std::vector<uint8_t>& sessionKey,
                                const std::function<bool(const RefereedMatch&)>& ready, milliseconds within) {
    std::unique_lock lock(m_Impl->lock);
    if (const auto found = m_Impl->rooms.find(sessionKey); found != m_Impl->rooms.end()) {
        // What the relay has carried until now counts.
        m_Impl->QueueClock(found->second, m_Impl->RelayNow());
        m_Impl->Wake();
    }
    RefereedMatch match;
    // The wait releases the lock while it sleeps. The match is copied afresh at each check, so
    // what is returned is the state last judged, also when the time runs out.
    m_Impl->changed.wait_for(lock, within, [&] {
        match = m_Impl->MatchOf(sessionKey);
        return match.set || match.lost || !match.running || ready(match);
    });
    return match;
}

}  // namespace Korvex::Server
