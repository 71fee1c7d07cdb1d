#include "src/pvp/referee/RefereeTape.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "src/match/online/IMatchSync.h"
#include "src/pvp/NetGameState.h"

namespace Korvex {

namespace {

/// The barrier's state of a member's status, where the packet says that he waits at a barrier (`Wait`) or lets both
/// pass it (`Go`): the clients keep the statuses of the barriers' states only, and drop those of any other state as
/// they come, so that one of those holds nobody up and paces nothing.
std::optional<int32_t> BarrierStatus(const Network::Packet& packet, IMatchSync::SynchronizeStatus status) {
    if (packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || !packet.Body) return std::nullopt;
    const auto& sync = static_cast<const Network::SynchronizeScene&>(*packet.Body);
    if (sync.MyStatus != static_cast<int32_t>(status) || !NetGameState::IsBarrierState(sync.StateId)) {
        return std::nullopt;
    }
    return sync.StateId;
}

}  // namespace

bool RefereeTape::IsMatchPacket(Network::PacketType type) {
    const auto value = static_cast<uint8_t>(type);
    return (value >= 32 && value < 100) || type == Network::PacketType::STEAL;
}

RefereeTape::RefereeTape(std::vector<Frame> frames) {
    for (Frame& frame : frames) Add(std::move(frame));
    m_Ended = true;
}

RefereeTape::RefereeTape() = default;

void RefereeTape::Add(Frame frame) {
    if (m_Ended) return;
    // The relay tapes in order of time, to the millisecond: another packet of the same millisecond may still come.
    m_Clock = std::max(m_Clock, frame.ms - 1);
    if (!frame.packet.Body || !IsMatchPacket(frame.packet.Type)) return;
    // A member lets both pass a barrier once the other has said that he waits there: a Go of a barrier that the other
    // has not said so of since the last is no barrier's Go, however it was meant, and goes to the match as any other
    // packet does, as it goes to the other member's client, which keeps it for when it comes to that barrier.
    bool barrierGo = false;
    if (const std::optional<int32_t> go = BarrierStatus(frame.packet, IMatchSync::SynchronizeStatus::Go)) {
        barrierGo = frame.from >= 1 && frame.from <= 2 && m_WaitsSinceGo[frame.from == 1 ? 2 : 1].contains(*go);
        if (barrierGo) {
            for (std::set<int32_t>& waits : m_WaitsSinceGo) waits.clear();
        }
    } else if (const std::optional<int32_t> wait = BarrierStatus(frame.packet, IMatchSync::SynchronizeStatus::Wait);
               wait && frame.from >= 1 && frame.from <= 2) {
        m_WaitsSinceGo[frame.from].insert(*wait);
    }
    m_Frames.push_back(std::move(frame));
    m_BarrierGo.push_back(barrierGo);
}

void RefereeTape::SetClock(int64_t ms) {
    m_Clock = std::max(m_Clock, ms);
}

std::optional<size_t> RefereeTape::NextGoIndex() const {
    m_GoSearch = std::max(m_GoSearch, m_Next);
    // Nothing after a leave comes to the match played before it.
    const size_t end = m_AwayFrom && !m_Resumed ? *m_AwayFrom : m_Frames.size();
    while (m_GoSearch < end) {
        if (m_BarrierGo[m_GoSearch]) return m_GoSearch;
        ++m_GoSearch;
    }
    return std::nullopt;
}

std::optional<int64_t> RefereeTape::NextGoMs() const {
    const std::optional<size_t> go = NextGoIndex();
    return go ? std::optional(m_Frames[*go].ms) : std::nullopt;
}

bool RefereeTape::MayRun(double frameEnd) const {
    if (m_AwayFrom && !m_Resumed) {
        // The match that the returning member took up again is being set up: it needs nothing of the relay yet.
        if (m_Back) return true;
        // Away, once everything before the leave has been played, the match waits for his return.
        if (m_Next >= *m_AwayFrom && !m_Ended) return false;
    }
    if (m_Ended || IsGoAhead()) return true;
    if (m_GoMs < 0) return false;
    // Every packet due by the frame's end has been carried, and so added: the relay's time has passed it.
    return (frameEnd - m_GoAt) * 1000.0 <= static_cast<double>(m_Clock - m_GoMs);
}

void RefereeTape::NoteDispute(std::vector<uint8_t> agrees, bool earlier) {
    m_LastDispute = {.number = ++m_Disputes, .agrees = std::move(agrees), .earlier = earlier};
    m_DisputeAfterGo = m_AfterGo;
    m_DisputeMs = m_Next > 0 ? m_Frames[m_Next - 1].ms : m_Clock;
    if (m_DisputeWatcher) m_DisputeWatcher(m_LastDispute);
}

std::array<std::optional<int64_t>, 3> RefereeTape::WentOn() const {
    std::array<std::optional<int64_t>, 3> went{};
    const std::optional<size_t> go = NextGoIndex();
    for (size_t n = m_AfterGo; n < m_Frames.size(); ++n) {
        const Frame& frame = m_Frames[n];
        if (frame.from < 1 || frame.from > 2 || went[frame.from]) continue;
        const Network::PacketType type = frame.packet.Type;
        bool past = false;
        if (type == Network::PacketType::SYNCHRONIZE_SCENE) {
            const auto& sync = static_cast<const Network::SynchronizeScene&>(*frame.packet.Body);
            past = NetGameState::IsBarrierState(sync.StateId) &&
                   (sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Wait) ||
                    sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go));
        }
        // Past the Go, whatever else he sends of the match is of the next play; but not his status of this one, which
        // may reach the relay after a Go sent early, nor a chat or a cheer, which he may send at any time.
        past = past || (go && n > *go && type != Network::PacketType::MATCH_STATUS &&
                        type != Network::PacketType::CHAT && type != Network::PacketType::CHEERING);
        if (past) went[frame.from] = frame.ms;
    }
    return went;
}

std::optional<int> RefereeTape::NextVerdictSeed() {
    // The verdict of a dispute follows it on the server's side: a live room's may not have come yet. A member who
    // holds a discussion asks the verdict and waits for it before he says anything more of the match (his wait at the
    // next barrier, its Go, or a packet of the next play), and the server gives the referee the seed before it answers
    // him. So a verdict given before the later of the two members' first words past the play is this dispute's: at
    // least one of them was still holding its discussion. Both words come with no verdict given by then, or with one
    // given after, and nobody asked one of this dispute: the members went on from the play as it stood, unseeded. A
    // Go alone tells nothing: a member may send it before the other has even asked. The verdict's time tells it
    // however far the referee runs behind the relay; a verdict whose time is not known is taken by this dispute.
    for (;;) {
        const bool more = !m_Ended && m_WaitForInput;
        const std::array<std::optional<int64_t>, 3> went = WentOn();
        const bool both = went[1] && went[2];
        std::optional<int64_t> latest;
        for (const std::optional<int64_t>& word : went) {
            if (word) latest = std::max(latest.value_or(*word), *word);
        }
        if (m_NextVerdict < m_Verdicts.size()) {
            const Verdict& next = m_Verdicts[m_NextVerdict];
            if (both && next.ms && *latest < *next.ms) return std::nullopt;
            // A member who has said nothing past the play by the relay's time will say it later still, after the
            // verdict's time.
            if (!next.ms || !more || (latest && *next.ms <= *latest) || (!both && *next.ms <= m_Clock)) {
                const int seed = next.seed;
                m_LastDispute.verdict = static_cast<int>(++m_NextVerdict);
                if (m_RulingWatcher) m_RulingWatcher(m_LastDispute);
                return seed;
            }
        } else if (both) {
            return std::nullopt;
        } else if (!more) {
            SetLost(Engine::Format("the server gave no verdict of dispute {0}",
                                   std::max(static_cast<size_t>(m_Disputes), m_NextVerdict + 1)));
            return std::nullopt;
        }
        if (!m_WaitForInput()) m_Ended = true;
    }
}

void RefereeTape::AwaitedAtBarrier(int32_t sentState, int32_t awaitedState, uint8_t goSender, double now) {
    m_Awaited = true;
    // The match leaves a barrier in the frame whose Go it took, and comes to another only in a later one.
    if (m_GoMs < 0 || now <= m_GoAt) return;
    if (m_Barrier && m_Barrier->sentState == sentState && m_Barrier->awaitedState == awaitedState) return;
    // The relay's time that the match's own game time stands for: the members came to the barrier as far after the
    // last Go as the match did.
    const auto since = static_cast<int64_t>((now - m_GoAt) * 1000.0);
    m_Barrier = Barrier{.sentState = sentState,
                        .awaitedState = awaitedState,
                        .goSender = goSender,
                        .ms = m_GoMs + std::max<int64_t>(since, 0)};
}

std::vector<uint8_t> RefereeTape::WaitingFor() const {
    if (m_AwayFrom && !m_Resumed) {
        // While a member is away only the one who stayed can be waited for: where the match, having played all that
        // came before the leave, had long waited for him, the other gave up waiting for him, as a client does at its
        // time-out, and left. The one away is waited for by nobody: the other plays alone, sending nothing.
        if (m_Back || m_Next < *m_AwayFrom) return {};
        std::vector<uint8_t> waiting = WaitingBeforeLeave();
        std::erase(waiting, m_Away);
        return waiting;
    }
    return WaitingBeforeLeave();
}

bool RefereeTape::GaveUpOnOther() const {
    return m_AwayFrom && !m_Resumed && !WaitingFor().empty();
}

size_t RefereeTape::PlayedEnd() const {
    return m_AwayFrom && !m_Resumed ? *m_AwayFrom : m_Frames.size();
}

std::vector<uint8_t> RefereeTape::WaitingBeforeLeave() const {
    // A member who never told his view of the play is waited for whatever Go may lie ahead: the match cannot go on
    // to it without his view.
    if (const std::optional<uint8_t> silent = ViewNeverCame()) return {*silent};
    if (IsGoAhead()) return {};
    if (!m_Barrier) return m_GoMs < 0 ? WaitingAtFirstBarrier() : WaitingWithinPitch();
    // After a disputed play whose verdict kept one member's view, the other's client waits for that member's record
    // of the play before it comes to the barrier: he is the one waited for, whoever says that he is there.
    if (const std::optional<uint8_t> owes = OwesRecord()) {
        return m_Clock >= m_DisputeMs + kRecordLostMs ? std::vector<uint8_t>{*owes} : std::vector<uint8_t>{};
    }
    // When each member first said, since the last Go, that he stands at this barrier: his Wait, or a Go of it.
    std::array<std::optional<int64_t>, 3> arrived{};
    for (size_t n = m_AfterGo; n < PlayedEnd(); ++n) {
        const Frame& frame = m_Frames[n];
        if (frame.packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || frame.from < 1 || frame.from > 2) continue;
        const auto& sync = static_cast<const Network::SynchronizeScene&>(*frame.packet.Body);
        const bool ours = sync.StateId == m_Barrier->sentState || sync.StateId == m_Barrier->awaitedState;
        const bool there = sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Wait) ||
                           sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
        if (ours && there && !arrived[frame.from]) arrived[frame.from] = frame.ms;
    }
    std::vector<uint8_t> waiting;
    int64_t since = m_Barrier->ms;
    if (arrived[1] && arrived[2]) {
        // Both are there, and the one who lets both pass never did.
        if (m_Barrier->goSender != 1 && m_Barrier->goSender != 2) return {};
        waiting.push_back(m_Barrier->goSender);
        since = std::max({since, *arrived[1], *arrived[2]});
    } else if (arrived[1] || arrived[2]) {
        const uint8_t there = arrived[1] ? 1 : 2;
        waiting.push_back(there == 1 ? 2 : 1);
        since = std::max(since, *arrived[there]);
    } else {
        return {};
    }
    return m_Clock >= since + kBarrierLostMs ? waiting : std::vector<uint8_t>{};
}

std::optional<uint8_t> RefereeTape::ViewNeverCame() const {
    if (!m_AwaitingViews) return std::nullopt;
    // The barrier whose Go the match took last: a Wait of it sent again says nothing of the play after it.
    const std::optional<int32_t> passed =
        m_AfterGo > 0 ? BarrierStatus(m_Frames[m_AfterGo - 1].packet, IMatchSync::SynchronizeStatus::Go) : std::nullopt;
    // Of what the match has been handed since that Go: each member's first view, and whether he said before it that he
    // waits at another barrier. A Go tells nothing of it: one may be sent early, and his view come after it.
    std::array<std::optional<int64_t>, 3> viewed{};
    std::array<bool, 3> wentOn{};
    for (size_t n = m_AfterGo; n < std::min(m_Next, PlayedEnd()); ++n) {
        const Frame& frame = m_Frames[n];
        if (frame.from < 1 || frame.from > 2 || viewed[frame.from]) continue;
        if (frame.packet.Type == Network::PacketType::MATCH_STATUS) {
            viewed[frame.from] = frame.ms;
            continue;
        }
        const std::optional<int32_t> wait = BarrierStatus(frame.packet, IMatchSync::SynchronizeStatus::Wait);
        if (wait && wait != passed) wentOn[frame.from] = true;
    }
    if (viewed[1].has_value() == viewed[2].has_value()) return std::nullopt;
    const uint8_t told = viewed[1] ? 1 : 2;
    const uint8_t silent = told == 1 ? 2 : 1;
    if (wentOn[silent]) return silent;
    // Silent since the latest of the other's view (which may come early), the match's own coming to wait for the views
    // and the last thing of his that the match was handed, for as long as the match's own game time stands for since
    // then: what the relay carried later is not the match's yet, however far ahead of it the relay's clock runs, as
    // where the referee plays the room again from its start.
    int64_t since = std::max(*viewed[told], m_ViewsAwaitedFrom);
    for (size_t n = std::min(m_Next, PlayedEnd()); n-- > m_AfterGo;) {
        if (m_Frames[n].from == silent) {
            since = std::max(since, m_Frames[n].ms);
            break;
        }
    }
    return m_PlayedTo >= since + kBarrierLostMs ? std::optional(silent) : std::nullopt;
}

std::optional<uint8_t> RefereeTape::OwesRecord() const {
    if (m_DisputeAfterGo != m_AfterGo || m_LastDispute.verdict == 0 || m_LastDispute.agrees.size() != 1) return {};
    const uint8_t kept = m_LastDispute.agrees.front();
    for (size_t n = m_AfterGo; n < PlayedEnd(); ++n) {
        if (m_Frames[n].from == kept && m_Frames[n].packet.Type == Network::PacketType::LAST_BATTING_RECORD) return {};
    }
    return kept;
}

std::vector<uint8_t> RefereeTape::WaitingAtFirstBarrier() const {
    // Before any Go the members meet at the match's first barrier, and the match waits there for its Go: who sends it
    // is not known yet, so only a member who never said that he was there is waited for.
    std::array<std::optional<int64_t>, 3> arrived{};
    for (size_t n = 0; n < PlayedEnd(); ++n) {
        const Frame& frame = m_Frames[n];
        if (frame.packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || frame.from < 1 || frame.from > 2) continue;
        const auto& sync = static_cast<const Network::SynchronizeScene&>(*frame.packet.Body);
        const bool there = sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Wait) ||
                           sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
        if (there && NetGameState::IsBarrierState(sync.StateId) && !arrived[frame.from]) arrived[frame.from] = frame.ms;
    }
    if (arrived[1].has_value() == arrived[2].has_value()) return {};
    const uint8_t there = arrived[1] ? 1 : 2;
    if (m_Clock < *arrived[there] + kBarrierLostMs) return {};
    return {static_cast<uint8_t>(there == 1 ? 2 : 1)};
}

std::vector<uint8_t> RefereeTape::WaitingWithinPitch() const {
    // The match has played everything that the relay carried since the last Go and waits within a pitch: for the
    // pitch of the member who began it, or for the batter's end of the pitch that the other threw. Each client sends
    // those at once, by itself, as the pitch goes.
    // Only each side's own part of the pitch counts, as the clients take no other: the batting side is the one that
    // let both pass at the barrier before it.
    if (m_Next < PlayedEnd() || (m_GoBatting != 1 && m_GoBatting != 2)) return {};
    const uint8_t batting = m_GoBatting;
    const uint8_t pitching = batting == 1 ? 2 : 1;
    for (size_t n = PlayedEnd(); n-- > m_AfterGo;) {
        const Frame& frame = m_Frames[n];
        const Network::PacketType type = frame.packet.Type;
        const bool ended = type == Network::PacketType::NOT_HIT || type == Network::PacketType::HIT;
        if (ended && frame.from == batting) return {};
        const bool pitch = type == Network::PacketType::PREPITCH || type == Network::PacketType::PITCH;
        if (!pitch || frame.from != pitching) continue;
        if (m_Clock < frame.ms + kBarrierLostMs) return {};
        return {type == Network::PacketType::PITCH ? batting : pitching};
    }
    return {};
}

void RefereeTape::Leave(uint8_t peer, int64_t ms) {
    // A second leave while one member is away ends the room: both have gone.
    if (m_Ended || m_AwayFrom || (peer != 1 && peer != 2)) return;
    SetClock(ms);
    m_AwayFrom = m_Frames.size();
    m_Away = peer;
}

void RefereeTape::Back(Return back) {
    if (m_Ended || !m_AwayFrom || m_Back || back.peer != m_Away || !back.situation) return;
    SetClock(back.ms);
    m_Back = true;
    m_Rejoining = true;
    m_Return = std::move(back);
}

void RefereeTape::Resume() {
    if (!m_Back || m_Resumed) return;
    m_Resumed = true;
    // What the relay carried after the leave and before the returning member's first packet reached nobody's match.
    size_t first = *m_AwayFrom;
    while (first < m_Frames.size() && m_Frames[first].from != m_Away) ++first;
    m_Next = std::max(m_Next, first);
    m_GoSearch = m_Next;
    m_AfterGo = m_Next;
    m_Barrier.reset();
    m_GoBatting = 0;
    m_Awaited = false;
    m_AwaitingViews = false;
    m_Away = 0;
    // His packets are paced from the first of them, as the members met again: the time away is no game time.
    m_Rebase = true;
}

void RefereeTape::SetLost(std::string why) {
    if (m_Lost.empty()) m_Lost = std::move(why);
}

void RefereeTape::Feed(double now, const std::function<void(const Network::Packet&)>& deliver) {
    const bool awaited = std::exchange(m_Awaited, false);
    bool goThisFrame = false;
    if (m_Rebase && m_Next < m_Frames.size()) {
        m_Rebase = false;
        m_GoMs = m_Frames[m_Next].ms;
        m_GoAt = now;
    }
    if (m_GoMs >= 0) m_PlayedTo = m_GoMs + static_cast<int64_t>((now - m_GoAt) * 1000.0);
    while (m_Next < m_Frames.size()) {
        if (m_AwayFrom && !m_Resumed && m_Next >= *m_AwayFrom) return;
        const Frame& frame = m_Frames[m_Next];
        if (m_BarrierGo[m_Next]) {
            // One barrier a frame: the match must take it, and come to its next, before the next Go is due. A match
            // that came to this Go's barrier and went on from it on a Go that it kept from before, as the member's
            // client does, takes it as it goes on.
            const int32_t state = *BarrierStatus(frame.packet, IMatchSync::SynchronizeStatus::Go);
            const bool passed = m_Barrier && (m_Barrier->sentState == state || m_Barrier->awaitedState == state);
            if ((!awaited && !passed) || goThisFrame) return;
            goThisFrame = true;
            m_GoMs = frame.ms;
            m_GoAt = now;
            m_AfterGo = m_Next + 1;
            m_GoBatting = m_Barrier ? m_Barrier->goSender : uint8_t{0};
            m_Barrier.reset();
            m_AwaitingViews = false;
            if (m_Resumed) m_Rejoining = false;
        } else if (m_GoMs >= 0 && static_cast<double>(frame.ms - m_GoMs) > (now - m_GoAt) * 1000.0) {
            return;
        }
        ++m_Next;
        deliver(frame.packet);
    }
}

}  // namespace Korvex
