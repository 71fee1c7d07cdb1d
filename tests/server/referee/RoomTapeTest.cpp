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

RelayCarried Carried(uint8_t from, uint32_t connection, uint32_t sequence, size_t bytes = 10) {
    return {.from = from,
            .connection = connection,
            .sequence = sequence,
            .type = static_cast<uint8_t>(PacketType::GREETING),
            .packet = std::vector<uint8_t>(bytes, static_cast<uint8_t>(sequence))};
}

std::vector<uint32_t> Sequences(const RoomTape& tape) {
    std::vector<uint32_t> sequences;
    for (const TapedPacket& packet : tape.Packets()) sequences.push_back(packet.sequence);
    return sequences;
}

TEST(RoomTapeTest, TapesEachPacketOnceInOrderAndStopsWhenFull) {
    RoomTape tape(45);
    tape.Take(Carried(1, 1, 7), milliseconds(0));
    tape.Take(Carried(2, 2, 7), milliseconds(1));  // the other member's own count
    tape.Take(Carried(1, 1, 7), milliseconds(2));  // sent again until acknowledged
    tape.Take(Carried(1, 3, 7), milliseconds(3));  // a new connection counts again
    EXPECT_EQ(Sequences(tape), (std::vector<uint32_t>{7, 7, 7}));
    EXPECT_EQ(tape.Packets()[1].from, 2);
    EXPECT_EQ(tape.Packets()[2].connection, 3U);
    EXPECT_EQ(tape.Bytes(), 30U);
    EXPECT_FALSE(tape.Cut());

    tape.Take(Carried(1, 3, 8, 16), milliseconds(4));
    EXPECT_TRUE(tape.Cut()) << "a packet past the bound is missing, and the tape says so";
    tape.Take(Carried(1, 3, 9, 1), milliseconds(5));
    EXPECT_EQ(Sequences(tape), (std::vector<uint32_t>{7, 7, 7})) << "nothing after a gap is taken";
}

TEST(RoomTapeTest, KeepsTheRoomsThatCarriedLastWithinTheBoundOfAll) {
    RoomTapes tapes(100, 50);
    const std::vector<uint8_t> a{1}, b{2}, c{3};
    tapes.Carried(a, Carried(1, 1, 1, 20));
    tapes.Carried(b, Carried(1, 2, 1, 20));
    tapes.Carried(a, Carried(2, 3, 1, 5));
    EXPECT_EQ(tapes.Rooms(), (std::vector<std::vector<uint8_t>>{a, b}));
    tapes.Carried(c, Carried(1, 4, 1, 20));  // 65 bytes: the room that carried longest ago goes
    EXPECT_EQ(tapes.Rooms(), (std::vector<std::vector<uint8_t>>{c, a}));
    EXPECT_FALSE(tapes.Tape(b));
    ASSERT_TRUE(tapes.Tape(a));
    EXPECT_EQ(tapes.Tape(a)->Packets().size(), 2U);
    tapes.Forget(a);
    EXPECT_FALSE(tapes.Tape(a));
    tapes.Carried(b, Carried(1, 2, 2, 25));  // there is room again
    EXPECT_EQ(tapes.Rooms(), (std::vector<std::vector<uint8_t>>{b, c}));
}

/// The relay of one room feeding a set of tapes, with its members written from the wire.
class RelayTapeTest : public ::testing::Test {
protected:
    RelayTapeTest()
        : m_Keys(m_State.Path()),
          m_Relay(
              m_Keys.CertificateFile(), m_Keys.CertificateKeyFile(), 0,
              [this](const std::vector<uint8_t>&) { return RelayRoom{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens}; },
              nullptr, nullptr, nullptr, {}, nullptr,
              [this](const std::vector<uint8_t>& session, const RelayCarried& carried) {
                  m_Tapes.Carried(session, carried);
              }) {}

    std::unique_ptr<RelayProbe> Member(uint8_t peer) {
        auto probe = std::make_unique<RelayProbe>(m_Relay.Port(), ServerKeys::kHostName,
                                                  RelayProbe::Room{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens[peer]});
        EXPECT_TRUE(probe->Join(peer));
        return probe;
    }

    static std::shared_ptr<Greeting> Hello(int kind) {
        auto greeting = std::make_shared<Greeting>();
        greeting->Kind = kind;
        return greeting;
    }

    /// The tape once it holds `count` packets, within five seconds.
    RoomTape TapeOf(size_t count) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            if (std::optional<RoomTape> tape = m_Tapes.Tape(m_Session); tape && tape->Packets().size() >= count)
                return *tape;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return m_Tapes.Tape(m_Session).value_or(RoomTape(0));
    }

    static constexpr uint32_t kRoom = 41;
    Engine::TemporaryFolder m_State;
    ServerKeys m_Keys;
    std::vector<uint8_t> m_Session{9, 8, 7, 6};
    std::vector<uint8_t> m_Cipher = std::vector<uint8_t>(16, 0x33);
    std::vector<uint8_t> m_Hmac = std::vector<uint8_t>(32, 0x44);
    std::array<std::string, 3> m_Tokens{"", "host-token", "guest-token"};
    RoomTapes m_Tapes;
    Relay m_Relay;
};

TEST_F(RelayTapeTest, TapesWhatItForwardsBothWaysOnceAsItsSenderWroteIt) {
    auto host = Member(1);
    host->Send(2, false, Hello(1));  // alone: nothing is forwarded, nothing taped
    auto guest = Member(2);
    const uint32_t promised = host->Send(2, true, Hello(2));
    // The same packet again, as a sender does until it is acknowledged.
    std::string error;
    const auto cipher = Network::RealtimeCipher::Make(m_Session, m_Cipher, m_Hmac, error);
    ASSERT_TRUE(cipher) << error;
    host->SendFrame(cipher->Encrypt(promised, Packet(kRoom, 1, 2, true, promised, Hello(2)).Serialize()));
    // The guest answers once he has it, so that the relay carries the two ways in this order.
    std::optional<Packet> first;
    while ((first = guest->Next(milliseconds(5000))) && first->Type != PacketType::GREETING) {
    }
    ASSERT_TRUE(first);
    guest->Send(255, false, Hello(3));
    while ((first = host->Next(milliseconds(5000))) && first->Type != PacketType::GREETING) {
    }
    ASSERT_TRUE(first);
    host->Send(254, false, Hello(4));  // to the room: not forwarded
    host->Send(2, false, Hello(5));
    const RoomTape tape = TapeOf(3);

    std::vector<std::pair<uint8_t, int>> heard;
    for (const TapedPacket& taped : tape.Packets()) {
        EXPECT_EQ(taped.type, static_cast<uint8_t>(PacketType::GREETING));
        const std::optional<Packet> packet = Packet::Deserialize(taped.packet, error);
        ASSERT_TRUE(packet) << error;
        EXPECT_EQ(packet->Sequence, taped.sequence);
        EXPECT_EQ(packet->From, taped.from);
        heard.emplace_back(taped.from, static_cast<const Greeting&>(*packet->Body).Kind);
    }
    EXPECT_EQ(heard, (std::vector<std::pair<uint8_t, int>>{{1, 2}, {2, 3}, {1, 5}}));
    EXPECT_NE(tape.Packets()[0].connection, tape.Packets()[1].connection);
    EXPECT_FALSE(tape.Cut());

    // The host comes back on a new connection, whose count of sequences starts again: it is taped all the same.
    const uint32_t before = tape.Packets()[0].connection;
    host.reset();
    host = Member(1);
    host->Send(2, false, Hello(6));
    EXPECT_EQ(host->Send(2, false, Hello(7)), promised);
    const RoomTape again = TapeOf(5);
    ASSERT_EQ(again.Packets().size(), 5U);
    EXPECT_EQ(again.Packets()[4].sequence, promised);
    EXPECT_NE(again.Packets()[4].connection, before);
    EXPECT_NE(TapeText(m_Session, again).find("\"type\":\"GREETING\",\"ms\":"), std::string::npos);
    EXPECT_NE(TapeText(m_Session, again).find("\"body\":[7"), std::string::npos) << TapeText(m_Session, again);
}

}  // namespace
}  // namespace Korvex::Server
