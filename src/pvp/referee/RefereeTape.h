#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "src/pvp/net/Packet.h"

namespace Korvex {

struct BattleLoadDigestResponse;

/// What the relay carried of one room, both ways, played to a referee: a client that plays the match from the two
/// members' packets and sends nothing. The packets are handed over in the order in which the relay forwarded them,
/// paced as the members met:
///
/// - a barrier's Go waits until the referee's match stands at a barrier, as the member who received it did; a Go is a
///   barrier's only where the other member has said since the last that he waits at that barrier, as he has before
///   any client lets both pass it, and any other comes as the packets below do;
/// - any other packet comes once the referee's game time since the last Go it was handed is as long as the relay's
///   time between that Go and the packet, so that a packet of a pitch never arrives before the pitch's own barrier or
///   before the pitch has begun.
///
/// The lobby's packets and the relay's own are left out: the referee's match starts at its first barrier.
///
/// A tape is whole, as made from a finished room's packets, or live: its packets are added as the relay carries them,
/// with the relay's time up to which it has carried everything (`SetClock`), until the room has ended (`End`). A live
/// tape's referee may run a frame only where the whole tape would give the same match (`MayRun`), and waits for the
/// relay otherwise.
///
/// A member may leave the room and come back to it: the other then plays on alone against the computer, sending
/// nothing, and lets him in again once he is back (`Leave`, `Back`). The referee's match stops at the leave; what the
/// relay carries after it waits until the match that the returning member loaded from the server, where the other's
/// book then stood, is up again (`Resume`), and it comes to that match from his first packet since the leave.
class RefereeTape {
public:
    struct Frame {
        /// The sender's peer id: 1 the host, 2 the guest.
        uint8_t from = 0;
        /// The relay's milliseconds since the room's first packet.
        int64_t ms = 0;
        Network::Packet packet;
    };

    /// A play on which the two members' statuses differed.
    struct Dispute {
        /// 1, 2, ... in the order of the match.
        int number = 0;
        /// The peer ids of the members whose status was the referee's own.
        std::vector<uint8_t> agrees;
        /// The room's verdict, counted from 1 in the server's order, whose seed the referee took at the play; 0 for
        /// none.
        int verdict = 0;
        /// The members' last statuses were alike, and the referee's own: the other member first sent another one,
        /// which the member of `agrees` may have held and disputed.
        bool earlier = false;
    };

    /// The seed of one of the room's verdicts, as the server gave it, and when: the relay's milliseconds, as its
    /// packets count them; none where the server does not say.
    struct Verdict {
        int seed = 0;
        std::optional<int64_t> ms;
    };

    /// A member who came back to the room after a leave, and the match as the server handed it to him then.
    struct Return {
        uint8_t peer = 0;
        int64_t ms = 0;
        /// The pitches of the match that the member who stayed had reported by then.
        int pitches = 0;
        std::shared_ptr<BattleLoadDigestResponse> situation;
    };

    /// A whole tape: the room has ended.
    explicit RefereeTape(std::vector<Frame> frames);
    /// A live tape, empty so far.
    RefereeTape();

    /// Adds what the relay carried next; a live tape's packets come in the relay's order, up to the room's end. The
    /// relay has then carried every packet before the packet's millisecond.
    void Add(Frame frame);
    /// The relay has carried, and added, every packet up to `ms`.
    void SetClock(int64_t ms);
    /// The room has ended: nothing more will be added.
    void End() { m_Ended = true; }
    bool Ended() const { return m_Ended; }
    int64_t Clock() const { return m_Clock; }

    /// The relay lost member `peer` (1 the host, 2 the guest) at `ms` while the other stayed: what it carries from now
    /// on waits for his return.
    void Leave(uint8_t peer, int64_t ms);
    /// The member who left is back, with the match as the server handed it to him.
    void Back(Return back);
    /// The return told last, once: the referee's match is then to be set up again from it.
    std::optional<Return> TakeReturn() { return std::exchange(m_Return, std::nullopt); }
    /// A member has left, and the match that he will take up again is not up yet.
    bool Away() const { return m_AwayFrom.has_value() && !m_Resumed; }
    /// The member who left and has not come back; 0 for none.
    uint8_t AwayPeer() const { return m_Away; }
    /// The match set up again from the return is up: what the relay carried from the returning member's first packet
    /// since his leave comes to it. What it carried between the leave and then reached nobody's match: the member who
    /// stayed played alone, sending nothing.
    void Resume();
    /// A member left as the match, having played all that came before, had long waited for the other (`WaitingFor`
    /// names him): he gave up waiting for him, and the match goes no further.
    bool GaveUpOnOther() const;
    /// From a return until the match set up again from it has passed its first barrier.
    bool Rejoining() const { return m_Rejoining; }

    /// Whether a frame of the referee's match that ends at game time `frameEnd`, in seconds, plays as it would from the
    /// whole tape: the room has ended, or the next Go is known and has not been handed over (the match only has to
    /// reach its barrier), or the frame ends within the relay's time since the last Go handed over. Before the first
    /// Go, only once that Go is known, so that what comes ahead of it is handed over in the same frame.
    bool MayRun(double frameEnd) const;
    /// Whether a Go lies among the packets not yet handed over.
    bool IsGoAhead() const { return NextGoMs().has_value(); }
    /// The relay's millisecond of the first Go among the packets not yet handed over; none where none lies there.
    std::optional<int64_t> NextGoMs() const;

    /// The match waits for a packet of a member in this frame.
    void Awaited() { m_Awaited = true; }
    /// The match stands at the barrier whose members send their statuses for `sentState` and whose Go it awaits for
    /// `awaitedState`, in this frame, at game time `now` in seconds; `goSender` is the member (1 the host, 2 the
    /// guest) who sends the barrier's Go once he sees the other wait.
    void AwaitedAtBarrier(int32_t sentState, int32_t awaitedState, uint8_t goSender, double now);
    /// The members whose packets the match has waited for at its barrier for `kBarrierLostMs` of the relay's time,
    /// while it had the other member's: the one who never said that he was there, or, where both did and no Go came,
    /// the one who sends the Go. Counted from the later of the match's own arrival at the barrier and the other
    /// member's. At the end of a play, the member whose view of it never came (`ViewNeverCame`). At the first barrier,
    /// before any Go, the one who never said that he was there, counted from the other's word. Within a pitch, once
    /// everything that the relay carried has been played, the member who began a pitch and never threw it, or the
    /// batter of a pitch thrown whose end never came, counted from that packet. Empty while a Go lies ahead, or nobody
    /// has been waited for so long.
    std::vector<uint8_t> WaitingFor() const;
    /// The match waits at the end of a play for the members' views of it (`awaiting`), or no longer.
    void AwaitViews(bool awaiting) {
        if (awaiting && !m_AwaitingViews) m_ViewsAwaitedFrom = m_PlayedTo;
        m_AwaitingViews = awaiting;
    }
    /// While the match waits for the views of its play: the member whose view never came, where the other's has. He
    /// went on from the play without it (his wait at the next barrier came instead, which his client sends only after
    /// his view), or has sent nothing for `kBarrierLostMs` of the match's own time since the other's view came and the
    /// match came to wait for the views, as a member who stopped at a barrier. `WaitingFor` names him then. None while
    /// neither or both views have come.
    std::optional<uint8_t> ViewNeverCame() const;
    /// How long the match waits at a barrier for one member while the other is there before he is the one who stopped
    /// playing: as long as the server takes a member who sends nothing at all to be lost, and half the time after
    /// which a client that waits at a barrier gives up and plays on alone.
    static constexpr int64_t kBarrierLostMs = 10'000;
    /// How long after both views of a disputed play came the member whose view the verdict kept may take to send his
    /// record of it before he is the one who stopped playing: he sends it as the discussion ends, some 18 s after,
    /// and the other's client gives up its wait for it 30 s after the play.
    static constexpr int64_t kRecordLostMs = 25'000;

    /// Hands `deliver` what is due at game time `now`, in seconds; once a frame.
    void Feed(double now, const std::function<void(const Network::Packet&)>& deliver);

    /// The room's verdicts, in the server's order: the members went on from each after the play that it was asked of.
    void SetVerdicts(std::vector<Verdict> verdicts) { m_Verdicts = std::move(verdicts); }
    /// The room's next verdict, as the server gives it.
    void AddVerdict(Verdict verdict) { m_Verdicts.push_back(verdict); }
    /// Called while a live tape waits for a verdict that has not come, to take in more of what the server sends;
    /// false when nothing more will come.
    void SetWaitForInput(std::function<bool()> wait) { m_WaitForInput = std::move(wait); }
    /// Called for each dispute as it is noted, before its verdict is awaited.
    void SetDisputeWatcher(std::function<void(const Dispute&)> watcher) { m_DisputeWatcher = std::move(watcher); }
    /// Called for each dispute once it has taken a verdict's seed, with the verdict's number.
    void SetRulingWatcher(std::function<void(const Dispute&)> watcher) { m_RulingWatcher = std::move(watcher); }

    /// The members' statuses of a play differed; `agrees` are those of them that were the referee's own. `earlier`
    /// where their last statuses were alike, one of them having first sent another.
    void NoteDispute(std::vector<uint8_t> agrees, bool earlier = false);
    int Disputes() const { return m_Disputes; }
    /// The seed of the dispute noted last: the server's next verdict, unless both members had said something of the
    /// match past the play (`WentOn`) before the server gave it, or with none given by then (nobody asked a verdict of
    /// the dispute: the match goes on unseeded, and the tape is not lost, the verdict left for a later dispute); none
    /// too where the server gave no more verdicts. A live tape waits for the verdict or the members until it can tell,
    /// or until the room has ended.
    std::optional<int> NextVerdictSeed();

    /// Every packet has been handed over, and nothing more will come.
    bool Done() const { return m_Ended && m_Next >= m_Frames.size(); }
    size_t Delivered() const { return m_Next; }
    size_t Size() const { return m_Frames.size(); }

    /// Why the referee cannot know the match any further; empty while it can.
    const std::string& Lost() const { return m_Lost; }
    void SetLost(std::string why);

    /// Whether the packet takes part in the match, rather than the lobby's handshake or the relay's bookkeeping.
    static bool IsMatchPacket(Network::PacketType type);

private:
    /// The index of the first Go among the packets not yet handed over.
    std::optional<size_t> NextGoIndex() const;
    /// For each member (1 the host, 2 the guest), the relay's time of the first thing he said of the match past the
    /// play that the referee stands at: his wait or Go at a barrier since the last Go handed over, or, after the next
    /// Go, any packet of the match but a status, a chat or a cheer; none where he has said nothing of it yet.
    std::array<std::optional<int64_t>, 3> WentOn() const;

    std::vector<Frame> m_Frames;
    /// Whether each frame is a barrier's Go: a Go of a barrier that the other member has said that he waits at since
    /// the last.
    std::vector<bool> m_BarrierGo;
    /// The barriers' states that each member (by his peer id) has said that he waits at since the last barrier's Go.
    std::array<std::set<int32_t>, 3> m_WaitsSinceGo;
    size_t m_Next = 0;
    bool m_Awaited = false;
    bool m_Ended = false;
    int64_t m_Clock = -1;
    /// Where the search for the next Go goes on: none lies between the next packet and this one.
    mutable size_t m_GoSearch = 0;
    std::vector<Verdict> m_Verdicts;
    size_t m_NextVerdict = 0;
    int m_Disputes = 0;
    Dispute m_LastDispute;
    std::function<bool()> m_WaitForInput;
    std::function<void(const Dispute&)> m_DisputeWatcher;
    std::function<void(const Dispute&)> m_RulingWatcher;
    std::string m_Lost;
    /// The member who let both pass at the barrier of the last Go handed over, who bats until the next: 0 where the
    /// match stood at none that the referee knows of.
    uint8_t m_GoBatting = 0;
    /// The dispute noted last: the index of the packet after the Go before it, and the relay's time of the last packet
    /// handed over by then.
    size_t m_DisputeAfterGo = SIZE_MAX;
    int64_t m_DisputeMs = 0;
    /// The member whose view the verdict of a dispute since the last Go kept, while his record of the play has not
    /// come.
    std::optional<uint8_t> OwesRecord() const;
    /// WaitingFor before the first Go, and between a Go and the match's next barrier.
    std::vector<uint8_t> WaitingAtFirstBarrier() const;
    /// WaitingFor from what came before a leave, or from everything where nobody is away.
    std::vector<uint8_t> WaitingBeforeLeave() const;
    /// The end of the packets that the match may take: those before a leave, until the match is taken up again.
    size_t PlayedEnd() const;
    std::vector<uint8_t> WaitingWithinPitch() const;
    bool m_AwaitingViews = false;
    /// The relay's time that the match's game time stood for at its last frame: as far after the last Go as the match.
    int64_t m_PlayedTo = -1;
    /// Where the match stood in the relay's time as it came to wait for the views of its play.
    int64_t m_ViewsAwaitedFrom = -1;
    /// The relay's time of the last Go handed over, and the referee's game time then; none before the first.
    int64_t m_GoMs = -1;
    double m_GoAt = 0;
    /// The index of the packet after the last Go handed over.
    size_t m_AfterGo = 0;
    /// The barrier at which the match has stood since the last Go handed over, and the relay's time at which it came
    /// to it.
    struct Barrier {
        int32_t sentState = 0;
        int32_t awaitedState = 0;
        uint8_t goSender = 0;
        int64_t ms = 0;
    };
    std::optional<Barrier> m_Barrier;
    /// Since a member's leave: the index of the first packet after it, and the member.
    std::optional<size_t> m_AwayFrom;
    uint8_t m_Away = 0;
    /// He is back, and the match that he took up again has been set up.
    bool m_Back = false;
    bool m_Resumed = false;
    bool m_Rejoining = false;
    /// The packets after a return are paced from the first of them, at the next frame.
    bool m_Rebase = false;
    std::optional<Return> m_Return;
};

}  // namespace Korvex
