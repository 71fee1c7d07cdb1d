/*
 * Checks which packets a room's tape takes, refuses or knows as copies, first on RoomTape and
 * RoomTapes by hand, then through a running Relay. The plain tests build carried packets with
 * chosen senders, connections, sequences and sizes, so that byte bounds can be reached exactly.
 * The fixture joins probes to a relay whose callback feeds a RoomTapes, and compares what was
 * taped with what the members sent. State builds up within a test: later expectations count the
 * bytes and sequences taken earlier, so their steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/storage/TemporaryFolder.h"
#include "server/ServerKeys.h"
#include "server/referee/RoomTape.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"
#include "tests/support/RelayProbe.h"

namespace Korvex::Server {
namespace {

using Network::Greeting;
using Network::Packet;
using Network::PacketType;
using std::chrono::milliseconds;
using Testing::RelayProbe;

// The content is the sequence's low byte repeated, so two calls with the same sequence and size
// give equal packets, as a packet sent again would be. The default type, GREETING, counts in the
// part beside the match.
RelayCarried Carried(uint8_t from, uint32_t connection, uint32_t sequence, size_t bytes = 10,
                     PacketType type = PacketType::GREETING) {
    return {.from = from,
            .connection = connection,
            .sequence = sequence,
            .type = static_cast<uint8_t>(type),
            .packet = std::vector<uint8_t>(bytes, static_cast<uint8_t>(sequence))};
}

std::vector<uint32_t> Sequences(const RoomTape& tape) {
    std::vector<uint32_t> sequences;
    for (const TapedPacket& packet : tape.Packets()) sequences.push_back(packet.sequence);
    return sequences;
}

TEST(RoomTapeTest, TapesEachPacketOnceInOrderAndEachMembersPartsWithinTheirOwnBounds) {
    // Both bounds are in bytes and hold for one member at a time. The three greetings taped first
    // are 10 bytes each: 20 of the host's 25 and 10 of the guest's.
    RoomTape tape({.matchAMember = 40, .besideAMember = 25});
    tape.Take(Carried(1, 1, 7), milliseconds(0));
    tape.Take(Carried(2, 2, 7), milliseconds(1));                                   // the other member's own count
    EXPECT_EQ(tape.Take(Carried(1, 1, 7), milliseconds(2)), RoomTape::Took::Copy);  // sent again until acknowledged
    tape.Take(Carried(1, 3, 7), milliseconds(3));                                   // a new connection counts again
    EXPECT_EQ(Sequences(tape), (std::vector<uint32_t>{7, 7, 7}));
    EXPECT_EQ(tape.Packets()[1].from, 2);
    EXPECT_EQ(tape.Packets()[2].connection, 3U);
    EXPECT_EQ(tape.Bytes(), 30U);

    // The host's greetings have filled his part beside the match: the next is left out, but not his packets of the
    // match, nor the guest's greetings.
    EXPECT_EQ(tape.Take(Carried(1, 3, 8), milliseconds(4)), RoomTape::Took::Full);
    // The host has 20 of 25 bytes beside the match, so another 10 are refused, but these 30 count
    // against his separate 40 for the match.
    EXPECT_EQ(tape.Take(Carried(1, 3, 9, 30, PacketType::PITCH), milliseconds(5)), RoomTape::Took::Taped);
    // Even 6 bytes are too many here: 20 + 6 is one past 25.
    EXPECT_EQ(tape.Take(Carried(1, 3, 10, 6, PacketType::CHAT), milliseconds(6)), RoomTape::Took::Full)
        << "chat is beside the match";
    EXPECT_EQ(tape.Take(Carried(1, 3, 11, 6, PacketType::CHEERING), milliseconds(6)), RoomTape::Took::Full);
    // The guest held 10, and 15 more fill his 25 exactly, which is still allowed.
    EXPECT_EQ(tape.Take(Carried(2, 2, 8, 15), milliseconds(7)), RoomTape::Took::Taped);
    EXPECT_EQ(tape.Take(Carried(1, 3, 12, 11, PacketType::MATCH_STATUS), milliseconds(8)), RoomTape::Took::Full);
    // A refused packet uses up nothing: the match part still stands at 30 after the 11 bytes
    // turned away just before, so these 10 bring it to exactly 40.
    EXPECT_EQ(tape.Take(Carried(1, 3, 13, 10, PacketType::SYNCHRONIZE_SCENE), milliseconds(9)), RoomTape::Took::Taped);
    EXPECT_EQ(Sequences(tape), (std::vector<uint32_t>{7, 7, 7, 9, 8, 13}));
    EXPECT_EQ(tape.Bytes(RoomTape::Part::Match, 1), 40U);
    EXPECT_EQ(tape.Bytes(RoomTape::Part::Beside, 1), 20U);
    EXPECT_EQ(tape.Bytes(RoomTape::Part::Beside, 2), 25U);
    // Sequences 8, 10, 11 and 12 of the host were refused. The copy at the start is not among
    // them.
    EXPECT_EQ(tape.Refused(), 4U);
}

TEST(RoomTapeTest, APromiseThatAReopenedSocketSendsAgainAfterARestartIsACopyOfTheRestoredOne) {
    RoomTape tape;
    const RelayCarried before = Carried(1, 4, 9);
    // The restored packet was carried on connection 4, while the cases below come on connection 1,
    // so a match of connection and sequence alone cannot find it.
    tape.Restore({{.from = before.from,
                   .connection = before.connection,
                   .sequence = before.sequence,
                   .type = before.type,
                   .packet = before.packet}});
    struct Case {
        const char* name;
        RelayCarried carried;
        RoomTape::Took took;
    };
    RelayCarried again = Carried(1, 1, 9);  // the new relay numbers its connections from 1 again
    again.reopened = true;
    // One byte more under the same sender and sequence: a reopened socket's packet is a copy only
    // if its content is the same too.
    RelayCarried otherContent = again;
    otherContent.packet.push_back(0);
    RelayCarried otherSender = again;
    otherSender.from = 2;
    for (const Case& which :
         {Case{"a new app's join, whose numbers start again", Carried(1, 1, 9), RoomTape::Took::Taped},
          Case{"another packet under the sequence", otherContent, RoomTape::Took::Taped},
          Case{"the other member's", otherSender, RoomTape::Took::Taped},
          Case{"the reopened socket's promise sent again", again, RoomTape::Took::Copy}}) {
        // Would only asks. Were the cases taken, the first would put connection 1 with sequence 9
        // on the tape, and the last could be a copy of that one rather than of the restored
        // packet.
        EXPECT_EQ(tape.Would(which.carried), which.took) << which.name;
    }
}

TEST(RoomTapeTest, NoRoomsTapeGoesForAnothersAndAnEndedRoomsTapeIsForgotten) {
    // Three rooms within a bound of all of 120 bytes: past it, a room whose tape holds more than its even share
    // (40 bytes) takes nothing more, and the others still take theirs.
    RoomTapes tapes({.matchAMember = 100, .besideAMember = 100, .all = 120});
    const std::vector<uint8_t> flood{1}, honest{2}, other{3};
    EXPECT_TRUE(tapes.Carried(honest, Carried(1, 1, 1, 20)).packet);
    EXPECT_TRUE(tapes.Carried(other, Carried(1, 2, 1, 10)).packet);
    // The tapes now hold 20 + 10 + 80 = 110 bytes. Another 20 would make 130, past the bound of
    // 120, and the flooding room is far over its 40.
    for (uint32_t n = 1; n <= 4; ++n) EXPECT_TRUE(tapes.Carried(flood, Carried(1, 3, n, 20)).packet);
    const RoomTapes::Taking past = tapes.Carried(flood, Carried(2, 4, 1, 20));
    EXPECT_TRUE(past.refused);
    EXPECT_FALSE(past.packet);
    // This brings the sum to 130 and the next line to 160: the bound of all is not a hard limit,
    // since a room may still fill its even share once the sum is past it.
    EXPECT_TRUE(tapes.Carried(honest, Carried(2, 5, 1, 20)).packet) << "a room within its share still tapes";
    EXPECT_TRUE(tapes.Carried(other, Carried(2, 6, 1, 30)).packet);
    // The new packet counts towards the share: 40 + 10 is past 40, though the room stood exactly
    // at it.
    EXPECT_TRUE(tapes.Carried(honest, Carried(1, 1, 2, 10)).refused) << "past its share of the bound, it gives way";
    // The expected order agrees with the latest packet taped coming first: other, then honest,
    // then flood. The refusal just before does not bring honest forward.
    EXPECT_EQ(tapes.Rooms(), (std::vector<std::vector<uint8_t>>{other, honest, flood}));
    EXPECT_EQ(tapes.Tape(flood)->Packets().size(), 4U);
    EXPECT_EQ(tapes.Tape(honest)->Packets().size(), 2U);
    EXPECT_EQ(tapes.Bytes(), 160U);

    // The flooder's room ends: its tape goes, and what is still carried of it starts no other.
    tapes.End(flood);
    EXPECT_FALSE(tapes.Tape(flood));
    const RoomTapes::Taking after = tapes.Carried(flood, Carried(1, 3, 9, 20));
    EXPECT_FALSE(after.packet);
    // Neither taped nor refused is an answer of its own. It matters to a callback like the
    // fixture's below, which reports only refusals to the relay.
    EXPECT_FALSE(after.refused) << "carried, not taped";
    EXPECT_FALSE(tapes.Tape(flood));
    EXPECT_EQ(tapes.Bytes(), 80U);
    // The same packet was refused above, and that refusal did not mark it as seen. With 80 bytes
    // held, 10 more stay within 120, so the room may now go past its even share.
    EXPECT_TRUE(tapes.Carried(honest, Carried(1, 1, 2, 10)).packet) << "there is room again";
    EXPECT_EQ(tapes.LiveRooms(), (std::vector<std::vector<uint8_t>>{honest, other}));
    tapes.Forget(other);
    EXPECT_FALSE(tapes.Tape(other));
}

TEST(RoomTapeTest, TheTapesOfTheRoomsThatEndedLastAreKeptWhereAskedFor) {
    // The last argument is how many ended rooms keep their tapes.
    RoomTapes tapes({}, {}, 2);
    const std::vector<uint8_t> a{1}, b{2}, c{3};
    for (const auto& room : {a, b, c}) tapes.Carried(room, Carried(1, 1, 1));
    // The room b ends before a although it began after it, so the test tells the order of ending
    // from the order of beginning.
    tapes.End(b);
    tapes.End(a);
    EXPECT_TRUE(tapes.Tape(a));
    EXPECT_TRUE(tapes.Tape(b));
    EXPECT_EQ(tapes.LiveRooms(), (std::vector<std::vector<uint8_t>>{c}));
    EXPECT_FALSE(tapes.Carried(a, Carried(1, 1, 2)).packet) << "an ended room's tape takes nothing more";
    tapes.End(c);
    EXPECT_FALSE(tapes.Tape(b)) << "the room that ended first goes";
    EXPECT_TRUE(tapes.Tape(a));
    EXPECT_TRUE(tapes.Tape(c));
    // The tapes of ended rooms still count: 10 bytes each for a and c.
    EXPECT_EQ(tapes.Bytes(), 20U);
}

/// The relay of one room feeding a set of tapes, with its members written from the wire.
class RelayTapeTest : public ::testing::Test {
protected:
    // The room lookup ignores the session it is asked for and answers with the one room of this
    // fixture. The last callback tells the relay whether the tape did not refuse the packet, so a
    // copy also gives true.
    RelayTapeTest()
        : m_Keys(m_State.Path()),
          m_Relay(
              m_Keys.CertificateFile(), m_Keys.CertificateKeyFile(), 0,
              [this](const std::vector<uint8_t>&) { return RelayRoom{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens}; },
              nullptr, nullptr, nullptr, {}, nullptr,
              [this](const std::vector<uint8_t>& session, const RelayCarried& carried) {
                  return !m_Tapes.Carried(session, carried).refused;
              }) {}

    std::unique_ptr<RelayProbe> Member(uint8_t peer) {
        auto probe = std::make_unique<RelayProbe>(m_Relay.Port(), ServerKeys::kHostName,
                                                  RelayProbe::Room{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens[peer]});
        // A failed join is reported but does not stop the test here, since ASSERT macros cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(probe->Join(peer));
        return probe;
    }

    // The kind serves as a mark by which the tests recognise a greeting on the tape.
    static std::shared_ptr<Greeting> Hello(int kind) {
        auto greeting = std::make_shared<Greeting>();
        greeting->Kind = kind;
        return greeting;
    }

    /// The tape once it holds `count` packets, within five seconds.
    RoomTape TapeOf(size_t count) {
        // The tape is filled from the relay's callback while the test goes on, so it is polled. If
        // time runs out, whatever is there is returned, and the caller's own expectations show
        // what is lacking.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            if (std::optional<RoomTape> tape = m_Tapes.Tape(m_Session); tape && tape->Packets().size() >= count)
                return *tape;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return m_Tapes.Tape(m_Session).value_or(RoomTape());
    }

    static constexpr uint32_t kRoom = 41;
    Engine::TemporaryFolder m_State;
    ServerKeys m_Keys;
    std::vector<uint8_t> m_Session{9, 8, 7, 6};
    std::vector<uint8_t> m_Cipher = std::vector<uint8_t>(16, 0x33);
    std::vector<uint8_t> m_Hmac = std::vector<uint8_t>(32, 0x44);
    // Indexed by peer number, 1 for the host and 2 for the guest; the first entry only fills place
    // 0.
    std::array<std::string, 3> m_Tokens{"", "host-token", "guest-token"};
    RoomTapes m_Tapes;
    // Declared last, so that it is built after the keys, tokens and tapes that its constructor and
    // callbacks use, and destroyed before them.
    Relay m_Relay;
};

TEST_F(RelayTapeTest, TapesWhatItForwardsBothWaysOnceAsItsSenderWroteIt) {
    auto host = Member(1);
    host->Send(2, false, Hello(1));  // alone: nothing is forwarded, nothing taped
    auto guest = Member(2);
    const uint32_t promised = host->Send(2, true, Hello(2));
    // The same packet again, as a sender does until it is acknowledged.
    std::string error;
    // Send would give the packet a new sequence, so the repeat is sealed by hand with the room's
    // own keys and the sequence already used.
    const auto cipher = Network::RealtimeCipher::Make(m_Session, m_Cipher, m_Hmac, error);
    ASSERT_TRUE(cipher) << error;
    host->SendFrame(cipher->Encrypt(promised, Packet(kRoom, 1, 2, true, promised, Hello(2)).Serialize()));
    // The guest answers once he has it, so that the relay carries the two ways in this order.
    std::optional<Packet> first;
    // Packets of other types are passed over. The loop also ends when nothing more comes, which
    // the assertion after it catches.
    while ((first = guest->Next(Testing::kRelayCarries)) && first->Type != PacketType::GREETING) {
    }
    ASSERT_TRUE(first);
    guest->Send(255, false, Hello(3));
    while ((first = host->Next(Testing::kRelayCarries)) && first->Type != PacketType::GREETING) {
    }
    ASSERT_TRUE(first);
    host->Send(254, false, Hello(4));  // to the room: not forwarded
    host->Send(2, false, Hello(5));
    // Three packets are due: kinds 2, 3 and 5. Kind 1, kind 4 and the repeat of kind 2 must not
    // add to them.
    const RoomTape tape = TapeOf(3);

    std::vector<std::pair<uint8_t, int>> heard;
    for (const TapedPacket& taped : tape.Packets()) {
        EXPECT_EQ(taped.type, static_cast<uint8_t>(PacketType::GREETING));
        // The taped bytes parse without being decrypted, so the tape holds the serialized packet
        // and not the frame from the wire.
        const std::optional<Packet> packet = Packet::Deserialize(taped.packet, error);
        ASSERT_TRUE(packet) << error;
        EXPECT_EQ(packet->Sequence, taped.sequence);
        EXPECT_EQ(packet->From, taped.from);
        heard.emplace_back(taped.from, static_cast<const Greeting&>(*packet->Body).Kind);
    }
    EXPECT_EQ(heard, (std::vector<std::pair<uint8_t, int>>{{1, 2}, {2, 3}, {1, 5}}));
    EXPECT_NE(tape.Packets()[0].connection, tape.Packets()[1].connection);
    EXPECT_EQ(tape.Refused(), 0U);

    // The host comes back on a new connection, whose count of sequences starts again: it is taped all the same.
    const uint32_t before = tape.Packets()[0].connection;
    // The old probe goes first; assigning straight away would join the new one while the old still
    // existed.
    host.reset();
    host = Member(1);
    host->Send(2, false, Hello(6));
    // The second packet on this connection gets the same sequence as the second on the first one,
    // so only the connection number tells the two apart.
    EXPECT_EQ(host->Send(2, false, Hello(7)), promised);
    const RoomTape again = TapeOf(5);
    ASSERT_EQ(again.Packets().size(), 5U);
    EXPECT_EQ(again.Packets()[4].sequence, promised);
    EXPECT_NE(again.Packets()[4].connection, before);
    EXPECT_NE(TapeText(m_Session, again).find("\"type\":\"GREETING\",\"ms\":"), std::string::npos);
    // The body is written as an array that starts with the greeting's kind, here 7 from the last
    // packet sent.
    EXPECT_NE(TapeText(m_Session, again).find("\"body\":[7"), std::string::npos) << TapeText(m_Session, again);
}

}  // namespace
}  // namespace Korvex::Server
