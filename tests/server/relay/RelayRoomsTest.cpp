/*
 * Drives the relay's rooms without a network: a test encrypts a frame, hands it to Receive as if a
 * connection had sent it, and looks at what the rooms gave each connection. StandInRooms overrides
 * the output calls to record, decrypted, what would have gone out. HandTimer keeps its waits in a
 * shared Clockwork, where they run only when a test calls RunUntil. The fixture owns the session,
 * keys and tokens, and its callbacks collect the told frames, departures and views. Join uses
 * counter 1, so the tests number later frames from 2.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/relay/RelayRooms.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"

// The relay's rooms driven with no sockets: what each connection is given to write, how it is closed, and timers that
// run when the test says.

namespace Korvex::Server::RelayInternal {
namespace {

using Network::Packet;
using Network::PacketType;
using Network::RealtimeCode;

// The lookup hands out this number and Frame stamps it on each packet, so the two agree.
constexpr uint32_t kRoom = 41;

/// The timers of the rooms under test, and the cancelled waits, which are answered later, as a socket's timers are.
struct Clockwork {
    struct Wait {
        Clock::time_point at;
        std::function<void(bool)> then;
    };
    // Keyed by the timer's address, so a timer has one wait at most.
    std::map<const void*, Wait> waits;
    std::deque<std::function<void()>> cancelled;

    /// Runs the cancelled waits, then every wait due by `until`.
    void RunUntil(Clock::time_point until) {
        while (!cancelled.empty()) {
            // Taken off the queue before its call, so a callback may cancel further waits; those
            // are answered in this same loop.
            auto then = std::move(cancelled.front());
            cancelled.pop_front();
            then();
        }
        // Walks in the order of the timers' addresses, not of their times: of two waits that are
        // both due, the later may run first.
        for (auto wait = waits.begin(); wait != waits.end();) {
            if (wait->second.at > until) {
                ++wait;
                continue;
            }
            // The callback is moved out and its entry erased before the call, because the callback
            // may set the same timer again.
            auto then = std::move(wait->second.then);
            wait = waits.erase(wait);
            then(false);
            // The callback may have added or erased waits, so the walk starts over. A wait it set
            // for a time within `until` runs in this call too.
            wait = waits.begin();
        }
    }
};

class HandTimer final : public RelayTimer {
public:
    explicit HandTimer(std::shared_ptr<Clockwork> clockwork) : m_Clockwork(std::move(clockwork)) {}
    // Drops the wait without answering it, unlike Cancel, and leaves no entry under an address
    // that a later timer may get.
    ~HandTimer() override { m_Clockwork->waits.erase(this); }

    void At(Clock::time_point at, std::function<void(bool cancelled)> then) override {
        // A new time replaces the wait that stood, whose callback is still answered, later and
        // with true.
        Cancel();
        m_Clockwork->waits[this] = {at, std::move(then)};
    }

    void Cancel() override {
        const auto wait = m_Clockwork->waits.find(this);
        if (wait == m_Clockwork->waits.end()) return;
        // Queued and not called here, so the code that cancels is not re-entered by its own
        // callback.
        m_Clockwork->cancelled.push_back([then = std::move(wait->second.then)] { then(true); });
        m_Clockwork->waits.erase(wait);
    }

private:
    std::shared_ptr<Clockwork> m_Clockwork;
};

/// What the rooms did to one connection.
struct Socket {
    std::vector<Packet> written;
    std::optional<int> shutWith;
    bool dropped = false;
    /// A socket that does not read keeps what it was given waiting.
    bool reads = true;
};

class StandInRooms final : public RelayRooms {
public:
    StandInRooms(std::shared_ptr<Clockwork> clockwork, const Network::RealtimeCipher& cipher, Relay::RoomLookup lookup,
                 Relay::CarriageHandler carried, Relay::DepartureHandler departures, Relay::StatusHandler statuses,
                 RelayLimits limits)
        : RelayRooms(std::move(lookup), nullptr, std::move(departures), std::move(carried), limits, std::move(statuses),
                     nullptr),
          m_Clockwork(std::move(clockwork)),
          m_Cipher(cipher) {}

    // Keyed by address, which keeps no member alive: a test holds its connections for as long as
    // it looks in here.
    std::map<const Member*, Socket> sockets;

protected:
    // Takes the frame's bytes off `waiting` at once, as a finished write would, unless the socket
    // is set not to read; then they stay counted against the member. A frame that does not decrypt
    // or parse fails the test and is not recorded, since ASSERT_TRUE leaves the function.
    void Send(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame) override {
        Socket& socket = sockets[member.get()];
        if (socket.reads) member->waiting -= frame.size();
        std::vector<uint8_t> bytes;
        uint32_t sequence = 0;
        std::string error;
        ASSERT_TRUE(m_Cipher.Decrypt(frame, bytes, sequence, error)) << error;
        const std::optional<Packet> packet = Packet::Deserialize(bytes, error);
        ASSERT_TRUE(packet) << error;
        socket.written.push_back(*packet);
    }
    void Shut(const std::shared_ptr<Member>& member, int code) override { sockets[member.get()].shutWith = code; }
    void Drop(const std::shared_ptr<Member>& member) override { sockets[member.get()].dropped = true; }
    void Joined(const std::shared_ptr<Member>&) override {}
    std::unique_ptr<RelayTimer> MakeTimer() override { return std::make_unique<HandTimer>(m_Clockwork); }

private:
    std::shared_ptr<Clockwork> m_Clockwork;
    // Only a reference: the fixture declares its cipher before the rooms, so the cipher is
    // destroyed after the fixture lets go of them.
    const Network::RealtimeCipher& m_Cipher;
};

class RelayRoomsTest : public ::testing::Test {
protected:
    // The callbacks hold `this` and record into the members below, whose initialisers have run
    // before this body. The lookup knows one session and answers nullopt for any other.
    explicit RelayRoomsTest(RelayLimits limits = {}) {
        std::string error;
        m_Cipher = Network::RealtimeCipher::Make(m_Session, m_CipherKey, m_Hmac, error);
        m_Rooms = std::make_shared<StandInRooms>(
            m_Clockwork, *m_Cipher,
            [this](const std::vector<uint8_t>& session) -> std::optional<RelayRoom> {
                if (session != m_Session) return std::nullopt;
                return RelayRoom{kRoom, m_Session, m_CipherKey, m_Hmac, m_Tokens, {}};
            },
            [this](const std::vector<uint8_t>&, uint8_t peer, uint64_t frames) { m_Told[peer] += frames; },
            [this](const std::vector<uint8_t>&, uint8_t peer, int code, bool otherStays) {
                m_Departures.push_back({peer, code, otherStays});
            },
            [this](const std::vector<uint8_t>&, uint8_t peer, const RelayTold& told) {
                m_Views.emplace_back(peer, told.view);
            },
            limits);
    }

    ~RelayRoomsTest() override {
        // What the waits hold (the rooms among it) goes with them.
        {
            const auto cancelled = std::exchange(m_Clockwork->cancelled, {});
        }
        {
            // The exchange empties the member before the callbacks are destroyed. Destroying one
            // may release the rooms and their timers, and ~HandTimer then erases from the empty
            // map, not from the one being torn down. It also breaks the ring in which the
            // clockwork holds the rooms and the rooms hold the clockwork.
            const auto waits = std::exchange(m_Clockwork->waits, {});
        }
    }

    // The connection names the token of `peer` but has not joined; it claims the place only with
    // its first frame.
    std::shared_ptr<Member> Connect(uint8_t peer) {
        auto member = std::make_shared<Member>();
        member->token = m_Tokens[peer];
        return member;
    }

    /// A frame of `from`, numbered `counter` in his sequence.
    std::vector<uint8_t> Frame(uint8_t from, uint8_t to, bool promise, uint32_t counter,
                               std::shared_ptr<const Network::IPacketData> body) const {
        // The peer takes the top eight bits and the counter the lower 24: peer 1 with counter 2
        // gives 16777216 + 2 = 16777218. A counter of 2^24 or more would change the peer.
        const uint32_t sequence = (static_cast<uint32_t>(from) << 24) + counter;
        return m_Cipher->Encrypt(sequence, Packet(kRoom, from, to, promise, sequence, std::move(body)).Serialize());
    }

    static std::shared_ptr<Network::MatchStatus> Status(int awayScore) {
        auto status = std::make_shared<Network::MatchStatus>();
        status->AwayScore = awayScore;
        return status;
    }

    /// Joins `member` as `peer`: true when the relay's answer takes the join.
    bool Join(const std::shared_ptr<Member>& member, uint8_t peer, uint32_t counter = 1) {
        m_Rooms->Receive(member, Frame(peer, kRoomId, false, counter, std::make_shared<Network::Join>()));
        const std::vector<Packet>& written = Written(member);
        // Only the last packet is looked at, so older ones need not be taken first. A connection
        // that was given nothing has not joined.
        if (written.empty() || written.back().Type != PacketType::ACK) return false;
        const auto& ack = static_cast<const Network::Ack&>(*written.back().Body);
        return ack.ErrorCode == 0 && ack.Count == 1;
    }

    // Indexing makes an empty record for a connection not seen before, so asking about one is no
    // error. The reference stays valid while other connections are added, as map entries do not
    // move.
    std::vector<Packet>& Written(const std::shared_ptr<Member>& member) {
        return m_Rooms->sockets[member.get()].written;
    }

    /// The packets written to `member` since the last look, by type.
    std::vector<PacketType> Take(const std::shared_ptr<Member>& member) {
        std::vector<PacketType> types;
        for (const Packet& packet : std::exchange(Written(member), {})) types.push_back(packet.Type);
        return types;
    }

    struct Departure {
        uint8_t peer;
        int code;
        bool otherStays;
    };

    std::vector<uint8_t> m_Session{1, 2, 3, 4};
    std::vector<uint8_t> m_CipherKey = std::vector<uint8_t>(16, 0x33);
    std::vector<uint8_t> m_Hmac = std::vector<uint8_t>(32, 0x44);
    // Indexed by peer number: the host is 1 and the guest 2.
    std::array<std::string, 3> m_Tokens{"", "host-token", "guest-token"};
    std::unique_ptr<Network::RealtimeCipher> m_Cipher;
    std::shared_ptr<Clockwork> m_Clockwork = std::make_shared<Clockwork>();
    // Frames told so far for each peer, added up over the calls.
    std::array<uint64_t, 3> m_Told{};
    std::vector<Departure> m_Departures;
    std::vector<std::pair<uint8_t, MatchView>> m_Views;
    std::shared_ptr<StandInRooms> m_Rooms;
};

// Follows one promised packet while it is new, resent and acknowledged, then sends one that was
// not promised twice.
TEST_F(RelayRoomsTest, APromisedPacketPassesAgainOnlyAsItWasWhileItsReceiverHasNotAcknowledgedIt) {
    const auto host = Connect(1);
    const auto guest = Connect(2);
    const auto stranger = Connect(2);
    stranger->token = "somebody-else";
    ASSERT_TRUE(Join(host, 1));
    ASSERT_TRUE(Join(guest, 2));
    EXPECT_FALSE(Join(stranger, 2)) << "a join in a place whose token the connection does not name";
    Take(host);
    Take(guest);

    const std::vector<uint8_t> first = Frame(1, 2, true, 2, Status(1));
    m_Rooms->Receive(host, first);
    EXPECT_EQ(Take(guest), std::vector{PacketType::MATCH_STATUS});
    ASSERT_EQ(m_Views.size(), 1u);
    EXPECT_EQ(m_Views[0].first, 1);
    EXPECT_EQ(m_Views[0].second.awayScore, 1);
    EXPECT_EQ(m_Told[1], 1u) << "the first frame of a member is told at once";

    m_Rooms->Receive(host, first);
    EXPECT_EQ(Take(guest), std::vector{PacketType::MATCH_STATUS}) << "resent as it was, unacknowledged";
    const uint64_t refused = m_Rooms->GetCounts().framesRefused;
    // Counter 2 again, but with a score of 5 in place of 1, so the sequence is known and the
    // content is not the same.
    m_Rooms->Receive(host, Frame(1, 2, true, 2, Status(5)));
    EXPECT_TRUE(Take(guest).empty()) << "resent with another content";
    EXPECT_EQ(m_Rooms->GetCounts().framesRefused, refused + 1);

    auto ack = std::make_shared<Network::Ack>();
    // The sequence that Frame gave `first`, 16777218. The guest's own frame below also has counter
    // 2, but in his sequence, where it is 33554434.
    ack->Sequence = (1U << 24) + 2;
    ack->Count = 1;
    m_Rooms->Receive(guest, Frame(2, kRoomId, false, 2, ack));
    ASSERT_EQ(Written(host).size(), 1u);
    const auto& answer = static_cast<const Network::Ack&>(*Written(host)[0].Body);
    EXPECT_EQ(answer.Sequence, (1U << 24) + 2);
    EXPECT_EQ(answer.Count, 1u);
    Take(host);
    m_Rooms->Receive(host, first);
    EXPECT_TRUE(Take(guest).empty()) << "resent after its acknowledgement";

    const std::vector<uint8_t> loose = Frame(1, 2, false, 3, Status(2));
    m_Rooms->Receive(host, loose);
    m_Rooms->Receive(host, loose);
    EXPECT_EQ(Take(guest), std::vector{PacketType::MATCH_STATUS}) << "a packet not promised goes once";
    // One view for each status that passed: `first`, its resend and one `loose`. The refused
    // frames add none.
    EXPECT_EQ(m_Views.size(), 3u);
}

TEST_F(RelayRoomsTest, TheCarriageHearsOfLaterFramesWhenItsTimerRunsAndOfTheRestWhenTheMemberLeaves) {
    const auto host = Connect(1);
    const auto guest = Connect(2);
    ASSERT_TRUE(Join(host, 1));
    ASSERT_TRUE(Join(guest, 2));
    // Counters 2, 3 and 4 make three frames. The first is told at once, so the total stands at 1
    // while two wait for the timer.
    for (uint32_t counter = 2; counter <= 4; ++counter) {
        m_Rooms->Receive(host, Frame(1, 2, false, counter, std::make_shared<Network::Noop>()));
    }
    EXPECT_EQ(m_Told[1], 1u);
    // The time is read after the frames went in, so a wait set for the delay after any of them is
    // due.
    m_Clockwork->RunUntil(Clock::now() + RelayLimits{}.tellingDelay);
    EXPECT_EQ(m_Told[1], 3u);

    m_Rooms->Receive(host, Frame(1, 2, false, 5, std::make_shared<Network::Noop>()));
    // Clears what the guest has, so that the Disconnect is the one packet counted below.
    Take(guest);
    m_Rooms->Left(host, RealtimeCode::NORMAL);
    // The frame with counter 5 was still untold, and leaving adds it: 3 + 1 = 4. The join is not
    // in the total.
    EXPECT_EQ(m_Told[1], 4u);
    ASSERT_EQ(m_Departures.size(), 1u);
    EXPECT_EQ(m_Departures[0].peer, 1);
    EXPECT_EQ(m_Departures[0].code, RealtimeCode::NORMAL);
    EXPECT_TRUE(m_Departures[0].otherStays);
    ASSERT_EQ(Written(guest).size(), 1u);
    EXPECT_EQ(static_cast<const Network::Disconnect&>(*Written(guest)[0].Body).Code, RealtimeCode::NORMAL);
    EXPECT_EQ(m_Rooms->GetCounts().framesTold, 4u);
}

class RelayRoomsBoundsTest : public RelayRoomsTest {
protected:
    // With no bytes a second the burst never refills, so 500 bytes are all a member may send. The
    // 300 that may wait is less than that, so the guest can overfill the host before his own burst
    // runs out.
    RelayRoomsBoundsTest() : RelayRoomsTest({.mostWaiting = 300, .mostBurst = 500, .mostBytesASecond = 0}) {}
};

TEST_F(RelayRoomsBoundsTest, AFloodLosesItsOwnFramesAndAMemberWhoDoesNotReadIsClosed) {
    const auto host = Connect(1);
    const auto guest = Connect(2);
    ASSERT_TRUE(Join(host, 1));
    ASSERT_TRUE(Join(guest, 2));
    Take(guest);
    size_t sent = 0;
    uint32_t counter = 2;
    // The frame is built here just to be measured. If frames had 90 bytes, five would fit (450),
    // the counter would end at 7, and 7 - 2 = 5 is the number that has to pass.
    for (; sent + Frame(1, 2, false, counter, Status(0)).size() <= 500; ++counter) {
        const std::vector<uint8_t> frame = Frame(1, 2, false, counter, Status(0));
        sent += frame.size();
        m_Rooms->Receive(host, frame);
    }
    const size_t passed = Take(guest).size();
    EXPECT_EQ(passed, counter - 2);
    const uint64_t refused = m_Rooms->GetCounts().framesRefused;
    m_Rooms->Receive(host, Frame(1, 2, false, counter++, Status(0)));
    EXPECT_TRUE(Take(guest).empty()) << "past the burst, with nothing a second after it";
    EXPECT_EQ(m_Rooms->GetCounts().framesRefused, refused + 1);

    // The guest sends the host more than is held waiting for a socket that does not read.
    m_Rooms->sockets[host.get()].reads = false;
    // Stops at the first close. The bound of 20 ends the loop if none comes, and the check after
    // it then fails.
    for (uint32_t guestCounter = 2; !m_Rooms->sockets[host.get()].shutWith && guestCounter < 20; ++guestCounter) {
        m_Rooms->Receive(guest, Frame(2, 1, false, guestCounter, Status(0)));
    }
    EXPECT_EQ(m_Rooms->sockets[host.get()].shutWith, RealtimeCode::FORCE);
    ASSERT_FALSE(Written(guest).empty());
    EXPECT_EQ(Written(guest).back().Type, PacketType::DISCONNECT);
    EXPECT_EQ(static_cast<const Network::Disconnect&>(*Written(guest).back().Body).Code, RealtimeCode::FORCE);
}

class RelayRoomsReturnTest : public RelayRoomsTest {
protected:
    // The place may be taken back for ten seconds. The test never runs the clockwork, so that wait
    // does not end.
    RelayRoomsReturnTest() : RelayRoomsTest({.brokenReturnTime = std::chrono::seconds(10)}) {}
};

TEST_F(RelayRoomsReturnTest, AReopenedSocketTakesBackTheBrokenConnectionAndWhatWasHeldForIt) {
    const auto host = Connect(1);
    const auto guest = Connect(2);
    ASSERT_TRUE(Join(host, 1));
    ASSERT_TRUE(Join(guest, 2));
    Take(host);
    // Uses up the guest's counter 2, which the last check sends again.
    m_Rooms->Receive(guest, Frame(2, 1, false, 2, Status(0)));
    const uint32_t connection = guest->connection;

    // Code 0 stands for a connection that broke off; with NORMAL, as in the carriage test, the
    // departure is reported at once.
    m_Rooms->Left(guest, 0);
    EXPECT_TRUE(m_Departures.empty()) << "his place is kept";
    // One promised and one loose packet go out while the guest is away, and both have to reach the
    // reopened socket.
    m_Rooms->Receive(host, Frame(1, 2, true, 2, Status(3)));
    m_Rooms->Receive(host, Frame(1, 2, false, 3, Status(4)));
    Take(host);
    EXPECT_TRUE(m_Departures.empty());

    const auto impostor = Connect(2);
    impostor->token = "somebody-else";
    // A frame from 2 to 2 is what a reopened socket sends in place of a join. The refusal must not
    // use up counter 3, because the guest's own socket sends it next.
    m_Rooms->Receive(impostor, Frame(2, 2, false, 3, std::make_shared<Network::Noop>()));
    EXPECT_TRUE(Take(impostor).empty());
    EXPECT_EQ(impostor->peer, 0) << "a reopened socket in a place whose token it does not name";

    const auto reopened = Connect(2);
    m_Rooms->Receive(reopened, Frame(2, 2, false, 3, std::make_shared<Network::Noop>()));
    EXPECT_EQ(reopened->peer, 2);
    EXPECT_EQ(reopened->connection, connection) << "it goes on as the connection that broke off";
    EXPECT_EQ(Take(reopened), (std::vector{PacketType::MATCH_STATUS, PacketType::MATCH_STATUS}));
    m_Rooms->Receive(reopened, Frame(2, 1, false, 2, Status(0)));
    EXPECT_TRUE(Take(host).empty()) << "its sequences go on too";
    EXPECT_TRUE(m_Departures.empty());
}

}  // namespace
}  // namespace Korvex::Server::RelayInternal
