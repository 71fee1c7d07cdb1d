#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/referee/RoomTape.h"

namespace Korvex::Server {

/// One play of a refereed match, as the referee's book stands after it.
struct RefereedPlay {
    int play = 0;
    int pitches = 0;
    int atBats = 0;
    bool top = true;
    int inning = 1;
    int away = 0;
    int home = 0;
    int outs = 0;
    int balls = 0;
    int strikes = 0;
    std::array<uint64_t, 3> bases{};
    /// The last batting record of the side at bat, JSON, or "null".
    std::string last = "null";

    bool operator==(const RefereedPlay&) const = default;
};

/// Where a refereed match stood after one pitch, as the referee's client reported the pitch.
struct RefereedPitch {
    int pitch = 0;  // counted from 1 in the match, as the members count the pitches that they report
    int atBats = 0;
    bool top = true;  // the half in which it came
    int inning = 1;
    int away = 0;
    int home = 0;
    int outs = 0;
    int balls = 0;
    int strikes = 0;
    std::array<uint64_t, 3> bases{};
    /// The at-bat in which it came, counted from 1 within the side at bat, and the pitches thrown in it so far, this
    /// one among them.
    int batting = 0;
    int atBatPitches = 0;
    /// The pitch ended that at-bat.
    bool ended = false;

    bool operator==(const RefereedPitch&) const = default;
};

/// A play on which the members' statuses differed, and which of them had the referee's.
struct RefereedDispute {
    int number = 0;
    std::vector<uint8_t> agrees;  // peer ids: 1 host, 2 guest
    /// The room's verdict (its judge count, from 1) whose seed the referee took at this play; 0 while it has taken
    /// none, and for a play that nobody asked a verdict of.
    int verdict = 0;
    /// The members' last views were alike and the referee's own, the other member having first sent another, which
    /// the member of `agrees` may have held and disputed: only his ask makes the verdict this play's.
    bool earlier = false;
    /// The pitches that the referee had thrown when it noted the dispute: its play's, and those before. A pitch after
    /// them comes only once both members have said that they wait at the barrier after the play.
    int pitches = 0;
};

/// How the why of a match begins whose referee said itself that it cannot follow the match any further.
inline constexpr std::string_view kRefereeCannotGoOn = "the referee cannot go on: ";

/// What the room's referee knows of its match so far.
struct RefereedMatch {
    bool running = false;  // a referee plays this room now
    /// It was started again after its process died, and has not yet told again all that the one before it had told:
    /// it plays the room again from its start meanwhile.
    bool retelling = false;
    /// The members (by peer id: 1 host, 2 guest) whose packets the relay has carried to the referee.
    std::array<bool, 3> carried{};
    std::vector<RefereedPlay> plays;
    /// The last pitch that it has thrown; none before the first.
    std::optional<RefereedPitch> pitch;
    /// Every pitch that it has thrown, in order, the last of them `pitch`: where the match stood after each, as the
    /// members' reports of the same pitches are held to it.
    std::vector<RefereedPitch> pitches;
    std::vector<RefereedDispute> disputes;
    /// The relay's time, in the milliseconds of the room's tape, up to which the referee has played everything that
    /// the relay carried, as it said last while it waited for more, with no dispute awaiting its verdict; none before
    /// it has said so.
    std::optional<int64_t> caughtUp;
    bool set = false;  // the match reached its game set in the referee's book
    int away = 0;
    int home = 0;
    bool lost = false;  // it could not go on, or never ran: the book rules judge what it does not know
    std::string why;
    /// The members (1 host, 2 guest) whose packets its match has waited for at a barrier, long enough to take them
    /// for gone, while it had the other member's; kept where it was lost there. Empty while it waits for nobody so.
    std::vector<uint8_t> waiting;
    /// Where it was lost by one member's conduct, that member (1 host, 2 guest): his flood of the relay, or his
    /// silence at a barrier at which its match waited for him alone; 3 where it was lost by both members' conduct (no
    /// pitch of their match in the time that an honest pair takes to its first). 0 where it was lost by nobody's.
    uint8_t lostBy = 0;
    /// The member (1 host, 2 guest) whom the relay lost while the other stayed, until he is back: meanwhile the other
    /// plays alone, sending nothing, and the referee knows nothing of the match (it is not `running`). 0 for none.
    uint8_t absent = 0;
    /// For each member by his peer id, what to add to the number of a pitch that he reports, counted as he counts his
    /// reports, for the number of the referee's pitch: after a return, the pitches of the time away that one of them
    /// played alone and the other took from the server are the referee's too.
    std::array<int, 3> pitchShift{};

    /// It was lost by the conduct of member `peer` (1 host, 2 guest), his alone or both members'.
    bool LostBy(uint8_t peer) const { return lost && peer != 0 && (lostBy == peer || lostBy == 3); }
    /// Whose conduct lost it, as the logs say it after its why: " (by the host's conduct)", " (by the guest's
    /// conduct)" or " (by both members' conduct)"; empty where it was lost by nobody's, or not lost.
    std::string ConductWords() const;
};

/// The server's referees: for each real-time room, a referee program that plays the match from the packets that the
/// relay carried and the room's verdict seeds, as a third party that sends nothing, and tells what its book holds after
/// each play. One thread of its own feeds the programs and reads them; the relay's thread only queues what it carried,
/// and never waits for a program. What a referee needs to be played again after a restart goes to its `Keeper`.
class Referees {
public:
    struct Start {
        std::vector<uint8_t> sessionKey;
        uint64_t roomId = 0;
        int seed = 0;
        int innings = 9;
        std::string digestJson;  // the host's matching digest
    };
    using Logger = std::function<void(const std::string&)>;
    /// A verdict handed to a room's referee: its number (from 1), its seed and the relay's time at which it was given.
    struct Given {
        int number = 0;
        int seed = 0;
        std::optional<std::chrono::milliseconds> at;
    };
    /// A member's leave of the relay while the other stayed (`Left`), or his return (`Back`), as the referee was told
    /// it: at the relay's time `at` of the room's tape, after every packet carried until then.
    struct Away {
        uint8_t peer = 0;
        std::chrono::milliseconds at{0};
        /// A return: the pitches of the book that he goes on from, his load-digest answer and the shift of each
        /// member's count; none of them for a leave.
        bool back = false;
        int pitches = 0;
        std::string situationJson;
        std::array<int, 3> pitchShift{};
        /// Of a stored tape: how many of its packets came before it, which the referee that plays on is given first.
        size_t packetsBefore = 0;

        bool operator==(const Away&) const = default;
    };
    /// What a room's referee had been given before the server stopped, for the one that plays on from it.
    struct Resumed {
        /// The moment of the relay's time (RoomTapes::Clock) from which the room's tape counts; none before its first
        /// packet.
        std::optional<std::chrono::steady_clock::time_point> first;
        std::vector<TapedPacket> packets;
        /// Every verdict of the room given so far, in order.
        std::vector<Given> verdicts;
        /// The members' leaves and returns, in order.
        std::vector<Away> aways;
        /// The room had ended for the referee: a member had left the relay.
        bool ended = false;
        /// Its match had been lost, and why, and by whose conduct (`RefereedMatch::lostBy`).
        std::optional<std::string> lost;
        uint8_t lostBy = 0;
    };
    /// Hears, under the referees' lock, what a server that starts again needs to have each room's referee play on:
    /// each referee begun, each room ended, and each match lost other than by the server's own stopping.
    struct Keeper {
        std::function<void(const Start&)> begun;
        std::function<void(const std::vector<uint8_t>& sessionKey)> ended;
        std::function<void(const std::vector<uint8_t>& sessionKey, const std::string& why, uint8_t by)> lost;
        /// A member's leave or return, as the referee was told it.
        std::function<void(const std::vector<uint8_t>& sessionKey, const Away& away)> away;
    };

    /// With an empty program no room is refereed; every match is then `lost` with a why that says so. `log` hears of
    /// each match that a referee lost, on any thread. The relay's time that the referees are told comes from
    /// `relayClock`, the rooms' tapes' own (RoomTapes::Clock), the steady clock when empty.
    /// With `serving`, the program runs once as the serving process (`--serve`), which loads what every room loads
    /// alike and forks each room's process, and is started again where it has ended; else it runs once for each room.
    /// `places` rooms at most hold a referee's place at once: each from its forming (`Begin`) until its referee has
    /// ended, or its match was lost before its referee started. A room whose match throws no pitch within
    /// `firstPitchWithin` of the relay's time after its forming is lost by its members' conduct, and its place freed.
    /// The same holds of a match whose next play does not come within `nextPlayWithin` of its last play or its first
    /// pitch; a match whose referee named one member alone as the one whom it waits for `kLongestClientWait` ago, or
    /// one of whose members has been away for `nextPlayWithin`, is lost by his conduct.
    explicit Referees(std::filesystem::path program, std::filesystem::path contentDir, size_t places = 256,
                      Logger log = {}, RoomTapes::Clock relayClock = {}, bool serving = false,
                      std::chrono::milliseconds firstPitchWithin = kFirstPitchWithin,
                      std::chrono::milliseconds nextPlayWithin = kNextPlayWithin);
    /// Stops every referee that still runs.
    ~Referees();
    Referees(const Referees&) = delete;
    Referees& operator=(const Referees&) = delete;

    /// How long after a room's forming the first pitch of its match may come, in the relay's time: some three times
    /// what honest pairs of the game's clients took from the forming to the referee's first pitch (docs/network.md).
    static constexpr std::chrono::milliseconds kFirstPitchWithin{90'000};
    /// How long after a play, or the match's first pitch, its next play may come, in the relay's time: some four
    /// times the longest that honest pairs of the game's clients took between two plays, and above an at-bat of eight
    /// pitches each thrown at the end of the pitcher's clock (docs/network.md). A room whose members only keep their
    /// sockets busy, or throw a pitch now and then, holds no place past it; nor does one whose member is away so long.
    static constexpr std::chrono::milliseconds kNextPlayWithin{180'000};
    /// How long a client waits at a barrier for the other member before it ends the match and leaves the relay.
    static constexpr std::chrono::milliseconds kBarrierGivenUp{20'000};
    /// The longest that a client waits for the other member before it gives the match up: 30 s after a disputed play
    /// for his record of it, 20 s at a barrier. A match whose referee has named one member alone as the one whom it
    /// waits for (which it does once it has waited `RefereeTape::kBarrierLostMs` for him) so long ago is lost by his
    /// silence, and its place freed, where the other's client has not ended it first: he may keep his socket open, or
    /// the other be his own.
    static constexpr std::chrono::milliseconds kLongestClientWait{30'000};

    /// Whether a referee program is named: with none, nothing need be begun.
    bool Runs() const;
    /// Whether a room formed now would have its referee: a place is free. Matching forms a room only then.
    bool HasPlace() const;
    /// The places, and how many rooms hold one now.
    size_t Places() const;
    size_t PlacesHeld() const;
    /// At the room's forming (real-time league and friend rooms only). With no place free its match is lost at once.
    void Begin(const Start& start);
    /// A room whose referee ran before the server started again: a referee plays it from its start, the packets and
    /// the verdicts that the one before was given, and goes on with what the relay carries from now on; a match that
    /// had been lost stays lost. The room's tape counts its milliseconds from `resumed.first` on.
    void Resume(const Start& start, const Resumed& resumed);
    /// From now on `keeper` hears what is to outlive the server; an empty one hears nothing.
    void SetKeeper(Keeper keeper);
    void Carried(const std::vector<uint8_t>& sessionKey, const TapedPacket& packet);  // the relay's thread
    /// Stamps and hands over, as one step, a packet that the relay forwarded: `tape` tapes it at `now`, the relay's
    /// time read under the lock under which the referees hear that time, and what it taped goes on as above (one that
    /// it refused, which the relay then does not carry, goes nowhere). So every packet that the relay stamped before a
    /// moment of its time has come to the referee before that moment does, however long the relay's thread is held up
    /// in between. The relay's thread.
    void Carried(const std::vector<uint8_t>& sessionKey,
                 const std::function<RoomTapes::Taking(std::chrono::steady_clock::time_point now)>& tape);
    /// The room's verdict `number`, once a number and in order, given at `at` of the relay's time (`RelayTime`); a
    /// verdict of no known time is taken by the next play that the members dispute.
    void Verdict(const std::vector<uint8_t>& sessionKey, int number, int seed,
                 std::optional<std::chrono::milliseconds> at = std::nullopt);
    void End(const std::vector<uint8_t>& sessionKey);  // the room ended
    /// The relay lost member `peer` (1 host, 2 guest) while the other stayed: the referee waits for his return.
    void Left(const std::vector<uint8_t>& sessionKey, uint8_t peer);
    /// The member who left is back: he took the match up again as `situationJson` (the answer of his load-digest
    /// call) where the member who stayed had reported `pitches` pitches; `pitchShift` as `RefereedMatch::pitchShift`.
    /// Only where, since the leave, the relay carried his notice that he waits to take part and then the other's
    /// answer to it: else he plays on alone.
    void Back(const std::vector<uint8_t>& sessionKey, uint8_t peer, int pitches, const std::string& situationJson,
              std::array<int, 3> pitchShift);
    /// The room's referee cannot know the match any more (the relay missed a packet of it): it stops, `lost`; by the
    /// conduct of the member `by` (1 host, 2 guest) where it is his doing, as the relay's cut of his flood.
    void Lose(const std::vector<uint8_t>& sessionKey, const std::string& why, uint8_t by = 0);
    RefereedMatch Match(const std::vector<uint8_t>& sessionKey) const;
    /// The relay's time now as the room's referee is told it, in the milliseconds of the room's tape: every packet
    /// that the relay carried by then comes to it before anything given at this time. None before the relay has
    /// carried anything of the room, or where no referee plays it.
    std::optional<std::chrono::milliseconds> RelayTime(const std::vector<uint8_t>& sessionKey) const;
    /// Waits, at most `within`, until `ready` holds of the match or it is set, lost or not running; the match then.
    /// `ready` is asked under the referees' lock: it may read the match it is given, and call nothing of these.
    RefereedMatch WaitFor(const std::vector<uint8_t>& sessionKey,
                          const std::function<bool(const RefereedMatch&)>& ready, std::chrono::milliseconds within);
    /// Tests: the room's match is this, with no program run.
    void SetForTest(const std::vector<uint8_t>& sessionKey, RefereedMatch match);
    /// Tests: kills the process of the room's referee (SIGKILL), as the machine may; false where none runs.
    bool KillForTest(const std::vector<uint8_t>& sessionKey);
    /// Tests: the room's referee is told nothing more for `hold`, as one on a machine too busy to run it, and then
    /// all that waited.
    void HoldForTest(const std::vector<uint8_t>& sessionKey, std::chrono::milliseconds hold);

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Korvex::Server
