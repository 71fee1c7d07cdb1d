#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/storage/TemporaryFolder.h"
#include "server/ServerKeys.h"
#include "server/referee/RoomTape.h"
#include "server/relay/Relay.h"
#include "src/pvp/net/RealtimeCipher.h"
#include "src/pvp/net/WebSocket.h"
#include "tests/support/RelayProbe.h"

namespace Korvex::Network {
namespace {

using Server::Relay;
using Server::RelayFault;
using Status = WebSocket::ConnectionStatus;
using std::chrono::milliseconds;
using Testing::RelayProbe;

constexpr uint32_t kRoom = 41;

/// One client of the room, as the realtime manager drives it.
struct Client {
    std::shared_ptr<WebSocket> socket;
    std::vector<Packet> received;
    int errors = 0;
};

/// A relay of one room on loopback and its two members, pumped on a clock that tests may move on.
class RelayTest : public ::testing::Test {
protected:
    /// A member's place is kept for his return a short while after a restart.
    explicit RelayTest(Server::RelayLimits limits = {.returnTime = std::chrono::milliseconds(400)},
                       Server::TapeBounds bounds = {})
        : m_Keys(m_State.Path()),
          m_Tapes(bounds),
          m_Relay(
              m_Keys.CertificateFile(), m_Keys.CertificateKeyFile(), 0,
              [this](const std::vector<uint8_t>& session) -> std::optional<Server::RelayRoom> {
                  if (session != m_Session) return std::nullopt;
                  return Server::RelayRoom{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens, m_Returning};
              },
              [this](const std::string& line) {
                  const std::lock_guard lock(m_LogLock);
                  m_Log.push_back(line);
              },
              nullptr, nullptr, limits, nullptr,
              [this](const std::vector<uint8_t>& session, const Server::RelayCarried& carried) {
                  return !m_Tapes.Carried(session, carried).refused;
              }) {}

    /// A member's client of the room, reading at most `mostBytesReadASecond` (0 for no bound).
    std::unique_ptr<Client> Join(uint8_t peer, size_t mostBytesReadASecond = 0) {
        auto client = std::make_unique<Client>();
        Client* raw = client.get();
        WebSocket::Callbacks callbacks;
        callbacks.onReceivePacket = [raw](const Packet& packet) { raw->received.push_back(packet); };
        callbacks.onError = [raw] { ++raw->errors; };
        Engine::WebSocketClient::Options options;
        options.caFile = m_Keys.CertificateFile().string();
        options.connectHost = "127.0.0.1";
        options.mostBytesReadASecond = mostBytesReadASecond;
        std::string error;
        client->socket = WebSocket::Make(m_Relay.Url(Server::ServerKeys::kHostName) + "/" + m_Tokens[peer], kRoom, peer,
                                         m_Session, m_Cipher, m_Hmac, std::move(callbacks), options, error);
        EXPECT_TRUE(client->socket) << error;
        m_Clients.push_back(raw);
        Pump([raw] { return raw->socket->CurrentConnectionStatus() != Status::OPENING; });
        m_Clients.pop_back();
        EXPECT_EQ(client->socket->CurrentConnectionStatus(), Status::CONNECTING);
        return client;
    }

    /// Updates every client until `done` holds, for at most five seconds of real time.
    template <class F>
    bool Pump(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            for (Client* client : m_Clients) client->socket->OnUpdate(m_Now);
            if (m_Host) m_Host->socket->OnUpdate(m_Now);
            if (m_Guest) m_Guest->socket->OnUpdate(m_Now);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    /// Sends `count` promised greetings from the host; returns the counts that their acknowledgements carried.
    std::vector<uint32_t> SendGreetings(int count) {
        auto counts = std::make_shared<std::vector<uint32_t>>();
        for (int i = 0; i < count; ++i) {
            auto greeting = std::make_shared<Greeting>();
            greeting->Kind = i;
            m_Host->socket->Send(greeting, 2, true, [counts](const Ack& ack) { counts->push_back(ack.Count); });
        }
        const size_t wanted = static_cast<size_t>(count);
        EXPECT_TRUE(Pump([&] {
            if (m_Host->socket->ResendCount() > 0) m_Now += 0.5;  // the resend clock moves on while any is missing
            return counts->size() == wanted && m_Guest->received.size() >= wanted;
        }));
        return *counts;
    }

    /// A client of the room that does only what it is told, whose address names `token`.
    std::unique_ptr<RelayProbe> Probe(const std::string& token, bool smallWindow = false) {
        return std::make_unique<RelayProbe>(m_Relay.Port(), Server::ServerKeys::kHostName,
                                            RelayProbe::Room{kRoom, m_Session, m_Cipher, m_Hmac, token}, smallWindow);
    }

    std::vector<std::string> Log() {
        const std::lock_guard lock(m_LogLock);
        return m_Log;
    }

    std::vector<int> ReceivedKinds() const {
        std::vector<int> kinds;
        for (const Packet& packet : m_Guest->received) {
            if (packet.Type == PacketType::GREETING) kinds.push_back(static_cast<const Greeting&>(*packet.Body).Kind);
        }
        std::ranges::sort(kinds);
        return kinds;
    }

    Engine::TemporaryFolder m_State;
    Server::ServerKeys m_Keys;
    std::vector<uint8_t> m_Session{1, 2, 3, 4};
    std::vector<uint8_t> m_Cipher = std::vector<uint8_t>(16, 0x33);
    std::vector<uint8_t> m_Hmac = std::vector<uint8_t>(32, 0x44);
    /// Each member's own token, by peer id.
    std::array<std::string, 3> m_Tokens{"", "host-token", "guest-token"};
    /// The members whom the room names as coming back to it, as after a restart.
    std::array<bool, 3> m_Returning{};
    std::mutex m_LogLock;
    std::vector<std::string> m_Log;
    /// What the relay carried, as the server tapes it for the room's referee.
    Server::RoomTapes m_Tapes;
    Relay m_Relay;
    double m_Now = 100;
    std::vector<Client*> m_Clients;
    std::unique_ptr<Client> m_Host;
    std::unique_ptr<Client> m_Guest;
};

/// The relay that holds no member to a bound of what he sends, to look at what it holds for one who reads nothing.
class UnboundedSenderRelayTest : public RelayTest {
protected:
    UnboundedSenderRelayTest()
        : RelayTest({.mostBurst = size_t{1} << 40, .mostBytesASecond = size_t{1} << 40},
                    {.matchAMember = size_t{1} << 40, .besideAMember = size_t{1} << 40, .all = size_t{1} << 40}) {}
};

/// The relay that keeps the place of a member whose connection broke off a while, for his return.
class KeptPlaceRelayTest : public RelayTest {
protected:
    KeptPlaceRelayTest()
        : RelayTest(
              {.returnTime = std::chrono::milliseconds(400), .brokenReturnTime = std::chrono::milliseconds(400)}) {}
};

std::vector<int> Range(int count) {
    std::vector<int> kinds(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) kinds[static_cast<size_t>(i)] = i;
    return kinds;
}

TEST_F(RelayTest, AcknowledgesOnceThePeerHasThePacketAndAtOnceWhenItIsAbsent) {
    m_Host = Join(1);
    uint32_t aloneCount = 99;
    m_Host->socket->Send(std::make_shared<PrePitch>(), 2, true, [&aloneCount](const Ack& ack) {
        EXPECT_EQ(ack.ErrorCode, 0);
        aloneCount = ack.Count;
    });
    ASSERT_TRUE(Pump([&] { return aloneCount != 99; }));
    EXPECT_EQ(aloneCount, 0U) << "nobody else is in the room";

    m_Guest = Join(2);
    EXPECT_EQ(SendGreetings(3), (std::vector<uint32_t>{1, 1, 1}));
    EXPECT_EQ(ReceivedKinds(), Range(3));
    EXPECT_EQ(m_Guest->received[0].From, 1);
    EXPECT_EQ(m_Guest->received[0].To, 2);
}

TEST_F(RelayTest, EachPacketArrivesOnceThroughDelaysDuplicatesReordersDropsAndDamage) {
    m_Host = Join(1);
    m_Guest = Join(2);
    const struct {
        const char* name;
        RelayFault fault;
    } rows[] = {
        {"delayed", {.delay = std::chrono::milliseconds(30)}},
        {"duplicated", {.duplicateEvery = 1}},
        {"reordered", {.reorderEvery = 2}},
        {"all three", {.delay = std::chrono::milliseconds(10), .duplicateEvery = 2, .reorderEvery = 3}},
        {"dropped", {.dropNext = 2}},
        {"corrupted", {.corruptNext = 1}},
    };
    for (const auto& row : rows) {
        m_Relay.SetFault(2, row.fault);
        m_Guest->received.clear();
        EXPECT_EQ(SendGreetings(8), std::vector<uint32_t>(8, 1)) << row.name;
        EXPECT_EQ(ReceivedKinds(), Range(8)) << row.name;
        m_Relay.SetFault(2, {});
    }
    EXPECT_EQ(m_Host->errors + m_Guest->errors, 0) << "a bad frame never ends the connection";
}

TEST_F(RelayTest, ASequenceUsedAgainReachesTheOtherMemberOnlyAsTheTapeHasIt) {
    // The room's referee plays the match from the tape, and the other member's client from what reaches it: a sender
    // who sends a second packet under a sequence that he has used must not show the two different matches.
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    m_Guest = Join(2);
    std::string error;
    const std::unique_ptr<RealtimeCipher> cipher = RealtimeCipher::Make(m_Session, m_Cipher, m_Hmac, error);
    ASSERT_TRUE(cipher) << error;
    const auto frameOf = [&](uint32_t counter, bool promise, int kind) {
        auto greeting = std::make_shared<Greeting>();
        greeting->Kind = kind;
        const uint32_t sequence = (1U << 24) + counter;
        return cipher->Encrypt(sequence, Packet(kRoom, 1, 2, promise, sequence, greeting).Serialize());
    };
    const auto heard = [&](size_t count) { return Pump([&] { return m_Guest->received.size() >= count; }); };
    // Another packet under the sequence of one sent before, an unpromised one under a promised one's, the same
    // unpromised packet twice, another promised one under a promised one's.
    host->SendFrame(frameOf(1000, false, 1));
    host->SendFrame(frameOf(1000, false, 2));
    host->SendFrame(frameOf(1001, true, 3));
    host->SendFrame(frameOf(1001, false, 4));
    host->SendFrame(frameOf(1002, false, 5));
    host->SendFrame(frameOf(1002, false, 5));
    host->SendFrame(frameOf(1004, true, 7));
    host->SendFrame(frameOf(1004, true, 8));
    // A promised packet that the other member acknowledged, sent again once he has taken so many others since that
    // his client no longer knows its sequence.
    host->SendFrame(frameOf(1003, true, 6));
    ASSERT_TRUE(heard(5));
    for (int n = 0; n < 100; ++n) host->SendFrame(frameOf(2000 + n, true, 100 + n));
    ASSERT_TRUE(heard(105));
    // The joins' answers, and those of the 103 promised packets once the other member has acknowledged them.
    ASSERT_TRUE(Pump([&] { return m_Relay.GetCounts().acks >= 105; }));
    host->SendFrame(frameOf(1003, true, 6));
    host->SendFrame(frameOf(3000, false, 999));
    ASSERT_TRUE(Pump([&] {
        return !m_Guest->received.empty() && static_cast<const Greeting&>(*m_Guest->received.back().Body).Kind == 999;
    }));
    std::vector<int> taped;
    const std::optional<Server::RoomTape> tape = m_Tapes.Tape(m_Session);
    ASSERT_TRUE(tape);
    for (const Server::TapedPacket& packet : tape->Packets()) {
        std::optional<Packet> read = Packet::Deserialize(packet.packet, error);
        ASSERT_TRUE(read) << error;
        taped.push_back(static_cast<const Greeting&>(*read->Body).Kind);
    }
    std::vector<int> taken;
    for (const Packet& packet : m_Guest->received) taken.push_back(static_cast<const Greeting&>(*packet.Body).Kind);
    EXPECT_EQ(taken, taped);
    EXPECT_EQ(taped.size(), 106U);
    EXPECT_EQ(m_Guest->errors, 0);
}

TEST_F(RelayTest, TellsThePeerOfACloseAndLetsTheMemberJoinAgain) {
    m_Host = Join(1);
    m_Guest = Join(2);
    m_Guest->socket->Close(RealtimeCode::SYNC_TIMEOUT);
    ASSERT_TRUE(Pump([&] { return !m_Host->received.empty(); }));
    ASSERT_EQ(m_Host->received.back().Type, PacketType::DISCONNECT);
    EXPECT_EQ(static_cast<const Disconnect&>(*m_Host->received.back().Body).Code, RealtimeCode::SYNC_TIMEOUT);

    m_Guest.reset();
    m_Guest = Join(2);
    EXPECT_EQ(SendGreetings(2), (std::vector<uint32_t>{1, 1}));
    EXPECT_EQ(ReceivedKinds(), Range(2));
}

TEST_F(RelayTest, AKilledMemberIsReportedAsAForcedClose) {
    m_Host = Join(1);
    m_Guest = Join(2);
    m_Guest.reset();  // the socket goes without a close handshake
    ASSERT_TRUE(Pump([&] { return !m_Host->received.empty(); }));
    EXPECT_EQ(static_cast<const Disconnect&>(*m_Host->received.back().Body).Code, RealtimeCode::FORCE);
}

std::optional<int> DisconnectCode(RelayProbe& probe, milliseconds wait);

/// The greetings' kinds that `probe` hears within `wait`, in order, with its acknowledgements of the promised ones.
std::vector<int> HeardGreetings(RelayProbe& probe, size_t count, milliseconds wait = milliseconds(2000)) {
    std::vector<int> kinds;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (kinds.size() < count && std::chrono::steady_clock::now() < until) {
        const std::optional<Packet> packet = probe.Next(milliseconds(5));
        if (!packet || packet->Type != PacketType::GREETING) continue;
        kinds.push_back(static_cast<const Greeting&>(*packet->Body).Kind);
        if (packet->Promise) {
            auto ack = std::make_shared<Ack>();
            ack->Sequence = packet->Sequence;
            ack->Count = 1;
            probe.Send(WebSocket::TargetRoom, false, ack);
        }
    }
    return kinds;
}

std::shared_ptr<Greeting> GreetingOf(int kind) {
    auto greeting = std::make_shared<Greeting>();
    greeting->Kind = kind;
    return greeting;
}

/// The relay's acknowledgements that `probe` hears within `wait`: the count of each, by sequence.
std::map<uint32_t, uint32_t> Answers(RelayProbe& probe, size_t count, milliseconds wait = milliseconds(2000)) {
    std::map<uint32_t, uint32_t> answers;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (answers.size() < count && std::chrono::steady_clock::now() < until) {
        const std::optional<Packet> packet = probe.Next(milliseconds(5));
        if (packet && packet->Type == PacketType::ACK) {
            const auto& ack = static_cast<const Ack&>(*packet->Body);
            answers[ack.Sequence] = ack.Count;
        }
    }
    return answers;
}

TEST_F(KeptPlaceRelayTest, AMemberWhoseSocketBrokeTakesHisPlaceBackAsTheSameConnectionWithWhatWasSentMeanwhile) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    auto guest = Probe(m_Tokens[2]);
    ASSERT_TRUE(guest->Join(2));
    const uint32_t last = guest->Send(1, false, GreetingOf(100));
    ASSERT_EQ(HeardGreetings(*host, 1), std::vector<int>{100});
    guest.reset();  // the socket breaks off, with no close frame
    const uint32_t promised = host->Send(2, true, GreetingOf(2));
    host->Send(2, false, GreetingOf(3));
    EXPECT_TRUE(Answers(*host, 1, milliseconds(150)).empty()) << "no answer of 0 for a member who is away";

    guest = Probe("not-the-guest");
    guest->Reopen(2);
    EXPECT_TRUE(HeardGreetings(*guest, 1, milliseconds(150)).empty()) << "a socket of another token takes nothing";
    guest = Probe(m_Tokens[2]);
    guest->Reopen(2, last);
    EXPECT_EQ(HeardGreetings(*guest, 2), (std::vector<int>{2, 3})) << "what was held, in order";
    EXPECT_EQ(Answers(*host, 1), (std::map<uint32_t, uint32_t>{{promised, 1}})) << "his acknowledgement, as one";
    guest->Send(1, false, GreetingOf(101));
    ASSERT_EQ(HeardGreetings(*host, 1), std::vector<int>{101});
    std::this_thread::sleep_for(milliseconds(600));
    std::optional<Packet> heard;
    while ((heard = host->Next(milliseconds(5)))) {
        EXPECT_NE(heard->Type, PacketType::DISCONNECT) << "the host heard nothing of the break";
    }
    const std::optional<Server::RoomTape> tape = m_Tapes.Tape(m_Session);
    ASSERT_TRUE(tape);
    std::vector<uint32_t> guestConnections;
    for (const Server::TapedPacket& packet : tape->Packets()) {
        if (packet.from == 2) guestConnections.push_back(packet.connection);
    }
    ASSERT_EQ(guestConnections.size(), 2U);
    EXPECT_EQ(guestConnections[0], guestConnections[1]) << "the reopened socket goes on as the same connection";
    EXPECT_EQ(tape->Packets().size(), 4U) << "each packet taped once";
}

TEST_F(RelayTest, ASocketThatOpensAgainBeforeTheOldOneEndsTakesThePlaceAsTheSameConnection) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> old = Probe(m_Tokens[2]);
    ASSERT_TRUE(old->Join(2));
    const uint32_t last = old->Send(1, false, GreetingOf(100));
    ASSERT_EQ(HeardGreetings(*host, 1), std::vector<int>{100});
    const std::unique_ptr<RelayProbe> reopened = Probe(m_Tokens[2]);
    reopened->Reopen(2, last);
    reopened->Send(1, false, GreetingOf(101));
    ASSERT_EQ(HeardGreetings(*host, 1), std::vector<int>{101});
    host->Send(2, false, GreetingOf(1));
    EXPECT_EQ(HeardGreetings(*reopened, 1), std::vector<int>{1}) << "what is sent to him goes to the new socket";
    EXPECT_EQ(old->WaitForEnd(milliseconds(1000)), 0) << "the old one is dropped";
    std::optional<Packet> heard;
    while ((heard = host->Next(milliseconds(20)))) EXPECT_NE(heard->Type, PacketType::DISCONNECT);
    const std::optional<Server::RoomTape> tape = m_Tapes.Tape(m_Session);
    ASSERT_TRUE(tape);
    ASSERT_EQ(tape->Packets().size(), 3U);
    EXPECT_EQ(tape->Packets()[0].connection, tape->Packets()[1].connection);
}

TEST_F(RelayTest, AfterARestartTheMembersThatTheRoomNamesAreWaitedForAndOneWhoStaysAwayHasLeft) {
    m_Returning = {false, true, true};
    for (const bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack ? "the guest comes back" : "the guest stays away");
        m_Session = comesBack ? std::vector<uint8_t>{1, 2, 3, 4} : std::vector<uint8_t>{1, 2, 3, 5};
        const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
        host->Reopen(1);
        const uint32_t promised = host->Send(2, true, GreetingOf(7));
        if (comesBack) {
            EXPECT_TRUE(Answers(*host, 1, milliseconds(150)).empty());
            const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
            ASSERT_TRUE(guest->Join(2)) << "his join, as a client that started again sends it";
            EXPECT_EQ(HeardGreetings(*guest, 1), std::vector<int>{7});
            EXPECT_EQ(Answers(*host, 1), (std::map<uint32_t, uint32_t>{{promised, 1}}));
        } else {
            EXPECT_EQ(Answers(*host, 1), (std::map<uint32_t, uint32_t>{{promised, 0}}))
                << "undelivered once his place is given up";
            EXPECT_EQ(DisconnectCode(*host, milliseconds(1000)), RealtimeCode::FORCE);
        }
    }
}

TEST_F(RelayTest, AfterARestartAReopenedSocketsAcknowledgementOfWhatItTookBeforeGoesAheadOfWhatItSendsNext) {
    // The relay that stopped had carried the host's promised pitch to the guest, whose acknowledgement it lost: the
    // guest's reopened socket says it again, and then sends what his client did after taking the pitch. The host has
    // the answer first, whether he is back before the guest or after him; a socket that joined afresh answers
    // nothing that this relay never carried.
    m_Returning = {false, true, true};
    const uint32_t pitch = (1U << 24) + 5;
    for (const bool hostFirst : {true, false}) {
        SCOPED_TRACE(hostFirst ? "the host is back first" : "the guest is back first");
        m_Session = hostFirst ? std::vector<uint8_t>{1, 2, 3, 4} : std::vector<uint8_t>{1, 2, 3, 5};
        std::unique_ptr<RelayProbe> host;
        if (hostFirst) {
            host = Probe(m_Tokens[1]);
            host->Reopen(1, pitch);
        }
        const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
        guest->Reopen(2);
        auto ack = std::make_shared<Ack>();
        ack->Sequence = pitch;
        ack->Count = 1;
        guest->Send(WebSocket::TargetRoom, false, ack);
        guest->Send(1, true, GreetingOf(9));
        if (!hostFirst) {
            std::this_thread::sleep_for(milliseconds(50));
            host = Probe(m_Tokens[1]);
            host->Reopen(1, pitch);
        }
        std::vector<std::string> heard;
        std::optional<Packet> packet;
        while (heard.size() < 2 && (packet = host->Next(milliseconds(2000)))) {
            if (packet->Type == PacketType::ACK) {
                const auto& answer = static_cast<const Ack&>(*packet->Body);
                heard.push_back("answer " + std::to_string(answer.Sequence - (1U << 24)) + " count " +
                                std::to_string(answer.Count));
            } else if (packet->Type == PacketType::GREETING) {
                heard.push_back("greeting " + std::to_string(static_cast<const Greeting&>(*packet->Body).Kind));
            }
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"answer 5 count 1", "greeting 9"}));
    }

    m_Session = {1, 2, 3, 6};
    m_Returning = {};
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
    ASSERT_TRUE(guest->Join(2));
    auto stray = std::make_shared<Ack>();
    stray->Sequence = pitch;
    stray->Count = 1;
    guest->Send(WebSocket::TargetRoom, false, stray);
    EXPECT_TRUE(Answers(*host, 1, milliseconds(150)).empty());
}

TEST_F(RelayTest, RefusesFramesOfUnknownRooms) {
    m_Session = {9, 9, 9, 9};
    auto client = std::make_unique<Client>();
    WebSocket::Callbacks callbacks;
    Engine::WebSocketClient::Options options;
    options.caFile = m_Keys.CertificateFile().string();
    options.connectHost = "127.0.0.1";
    std::string error;
    const std::vector<uint8_t> other{5, 5, 5, 5};
    client->socket = WebSocket::Make(m_Relay.Url(Server::ServerKeys::kHostName) + "/" + m_Tokens[1], kRoom, 1, other,
                                     m_Cipher, m_Hmac, std::move(callbacks), options, error);
    m_Clients.push_back(client.get());
    EXPECT_TRUE(Pump([&] { return m_Relay.GetCounts().framesRefused >= 1; }));
    EXPECT_EQ(client->socket->CurrentConnectionStatus(), Status::OPENING) << "the join is never answered";
    m_Clients.clear();
}

/// The next DISCONNECT that `probe` hears within `wait`: its code.
std::optional<int> DisconnectCode(RelayProbe& probe, milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<Packet> packet = probe.Next(milliseconds(1));
        if (packet && packet->Type == PacketType::DISCONNECT) {
            return static_cast<const Disconnect&>(*packet->Body).Code;
        }
    }
    return std::nullopt;
}

TEST_F(UnboundedSenderRelayTest, AMemberWhoReadsNothingIsClosedAsABrokenConnectionBeforeItsFramesPileUp) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2], true);
    ASSERT_TRUE(guest->Join(2));
    auto chat = std::make_shared<Chat>();
    chat->messageId = std::string(60000, 'x');
    std::optional<int> told;
    int sent = 0;
    for (; sent < 2500 && !told; ++sent) {
        host->Send(2, false, chat);
        told = DisconnectCode(*host, milliseconds(1));
    }
    if (!told) told = DisconnectCode(*host, milliseconds(5000));
    EXPECT_EQ(told, RealtimeCode::FORCE) << "after " << sent << " frames of 60 kB";
    EXPECT_LT(sent, 1000) << "what the relay holds for the guest is bounded";
    EXPECT_TRUE(guest->WaitForEnd(milliseconds(10000))) << "the guest's connection ends";
}

TEST_F(UnboundedSenderRelayTest, AClientWhoseReadsAreBoundedTakesItsFramesNoFasterThanItsRate) {
    // A host floods the guest's client with 100 chats of 60 kB at once, through a relay that bounds no sender. Read at
    // 200 kB/s, as over a phone's link, no more than that rate lets through reaches the client within the first second
    // and a half, however fast the machine, and the reads go on after it; read as fast as they come, all arrive.
    struct Case {
        const char* what;
        size_t rate;
        /// At least this many chats in the end.
        int least;
    };
    const Case cases[] = {{"unbounded", 0, 100}, {"at 200 kB/s", 200'000, 8}};
    constexpr size_t kChatBytes = 60000;
    for (const Case& way : cases) {
        SCOPED_TRACE(way.what);
        const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
        ASSERT_TRUE(host->Join(1));
        m_Guest = Join(2, way.rate);
        auto chat = std::make_shared<Chat>();
        chat->messageId = std::string(kChatBytes, 'x');
        // The time counts from before the flood is sent, which a busy machine can make take a while, to after the
        // count: no chat is read before the one, and every chat counted was read by the other.
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < 100; ++n) host->Send(2, false, chat);
        const auto chats = [this] {
            return std::ranges::count_if(m_Guest->received,
                                         [](const Packet& packet) { return packet.Type == PacketType::CHAT; });
        };
        Pump([&] { return std::chrono::steady_clock::now() - start >= milliseconds(1500); });
        const auto early = chats();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (way.rate > 0) {
            // The first is read as it comes, and each after it once the one before has taken its time at the rate.
            const auto most = 1 + static_cast<int64_t>(seconds * static_cast<double>(way.rate) / kChatBytes);
            EXPECT_LE(early, most) << "within the first " << seconds << " s";
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (chats() < way.least && std::chrono::steady_clock::now() < until) {
            Pump([&] { return chats() >= way.least; });
        }
        EXPECT_GE(chats(), way.least);
        m_Guest.reset();
    }
}

TEST_F(RelayTest, ABurstTowardAMemberWhoReadsAtAPhonesSpeedDropsTheFloodersFramesNotTheReader) {
    // The host sends 100 chats of 60 kB at once, and the guest reads at 200 kB/s, as a phone's link does. The relay
    // carries what a member may send at once and drops the rest of the flood: the guest is never closed, and once
    // the flood has passed he takes the host's next packet as any other.
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2], true);
    ASSERT_TRUE(guest->Join(2));
    auto chat = std::make_shared<Chat>();
    chat->messageId = std::string(60000, 'x');
    for (int n = 0; n < 100; ++n) host->Send(2, false, chat);
    constexpr double kReadBytesASecond = 200'000;
    const auto start = std::chrono::steady_clock::now();
    size_t read = 0;
    int chats = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
        const std::optional<Packet> packet = guest->Next(milliseconds(20));
        if (packet && packet->Type == PacketType::CHAT) {
            ++chats;
            read += 60000;
        }
        ASSERT_FALSE(packet && packet->Type == PacketType::DISCONNECT);
        // Reads no faster than the link: what it has read waits out its time.
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(static_cast<double>(read) / kReadBytesASecond));
        std::this_thread::sleep_until(due);
    }
    EXPECT_FALSE(DisconnectCode(*host, milliseconds(100))) << "the reader stays";
    EXPECT_GE(chats, 1);
    EXPECT_LE(chats, 4) << "a burst of 128 kB, then 32 kB a second";
    auto hello = std::make_shared<Greeting>();
    hello->Kind = 5;
    host->Send(2, false, hello);
    std::optional<Packet> heard;
    while ((heard = guest->Next(milliseconds(3000))) && heard->Type != PacketType::GREETING) {
    }
    ASSERT_TRUE(heard) << "the guest still takes what the host sends";
    EXPECT_EQ(static_cast<const Greeting&>(*heard->Body).Kind, 5);
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(
        std::ranges::any_of(log, [](const std::string& line) { return line.find("a flood") != std::string::npos; }));
}

TEST_F(RelayTest, ClosesAMemberAsTheServerAsksAndTellsThePeerWithTheCode) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
    ASSERT_TRUE(guest->Join(2));
    // Another room's member, or a place that nobody holds, closes nothing.
    m_Relay.Close({9, 9, 9, 9}, 1, RealtimeCode::FORCE);
    m_Relay.Close(m_Session, 0, RealtimeCode::FORCE);
    EXPECT_EQ(DisconnectCode(*guest, milliseconds(200)), std::nullopt);
    m_Relay.Close(m_Session, 1, RealtimeCode::FORCE);
    EXPECT_EQ(DisconnectCode(*guest, milliseconds(5000)), RealtimeCode::FORCE);
    EXPECT_EQ(host->WaitForEnd(milliseconds(5000)), RealtimeCode::FORCE) << "the host's connection ends with it";
    // He may come back on a new connection.
    const std::unique_ptr<RelayProbe> back = Probe(m_Tokens[1]);
    EXPECT_TRUE(back->Join(1));
}

TEST_F(RelayTest, AConnectionThatDoesNotJoinInTimeIsClosed) {
    const Relay quick(
        m_Keys.CertificateFile(), m_Keys.CertificateKeyFile(), 0,
        [this](const std::vector<uint8_t>&) { return Server::RelayRoom{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens}; },
        nullptr, nullptr, nullptr, {.joinTime = milliseconds(300)});
    const RelayProbe::Room room{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens[1]};
    RelayProbe idle(quick.Port(), Server::ServerKeys::kHostName, room);
    RelayProbe member(quick.Port(), Server::ServerKeys::kHostName, room);
    ASSERT_TRUE(member.Join(1));
    EXPECT_EQ(idle.WaitForEnd(milliseconds(5000)), RealtimeCode::SERVER_TIMEOUT);
    EXPECT_FALSE(member.WaitForEnd(milliseconds(600))) << "a member who joined stays";
}

TEST_F(RelayTest, FramesOfNoRoomAreLoggedAtMostOnceASecondWithTheirCount) {
    const std::unique_ptr<RelayProbe> stranger = Probe("");
    Engine::Bytes frame(64, 0);
    frame[0] = RealtimeCipher::Version;
    for (size_t i = 1; i <= RealtimeCipher::SessionSize; ++i) frame[i] = 9;
    const auto start = std::chrono::steady_clock::now();
    constexpr int kFrames = 500;
    for (int i = 0; i < kFrames; ++i) stranger->SendFrame(frame);
    const auto counted = [this] {
        int total = 0;
        int lines = 0;
        const std::regex times(R"(\((\d+) times in the last second\))");
        for (const std::string& line : Log()) {
            if (line.find("no open room") == std::string::npos) continue;
            ++lines;
            std::smatch match;
            total += std::regex_search(line, match, times) ? std::stoi(match[1]) : 1;
        }
        return std::pair{total, lines};
    };
    ASSERT_TRUE(Pump([&] { return counted().first >= kFrames; })) << counted().first << " counted";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(counted().first, kFrames);
    EXPECT_LE(counted().second, static_cast<int>(seconds) + 1) << "lines in " << seconds << " s";
}

TEST_F(RelayTest, AMemberWhoDropsTheConnectionAfterItsCloseFrameIsReportedWithItsCode) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    for (const int code : {RealtimeCode::NORMAL, RealtimeCode::CLIENT_TIMEOUT, RealtimeCode::SYNC_TIMEOUT}) {
        const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
        ASSERT_TRUE(guest->Join(2));
        guest->Abandon(code);
        EXPECT_EQ(DisconnectCode(*host, milliseconds(5000)), code);
    }
}

/// The greetings that `probe` hears within `wait`: their kinds.
std::vector<int> GreetingsHeard(RelayProbe& probe, milliseconds wait) {
    std::vector<int> kinds;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<Packet> packet = probe.Next(milliseconds(1));
        if (packet && packet->Type == PacketType::GREETING) {
            kinds.push_back(static_cast<const Greeting&>(*packet->Body).Kind);
        }
    }
    return kinds;
}

TEST_F(RelayTest, AConnectionJoinsOnlyAsTheMemberWhoseTokenItNamesAndHeAgain) {
    const std::unique_ptr<RelayProbe> host = Probe(m_Tokens[1]);
    ASSERT_TRUE(host->Join(1));
    const std::unique_ptr<RelayProbe> guest = Probe(m_Tokens[2]);
    ASSERT_TRUE(guest->Join(2));

    // Everybody here holds the room's keys: only the token tells the members apart.
    const struct {
        const char* name;
        std::string token;
    } intruders[] = {
        {"the host's token", m_Tokens[1]},
        {"no token", ""},
        {"a token of nobody", "guest-tokem"},
        {"a longer one", m_Tokens[2] + "x"},
    };
    for (const auto& intruder : intruders) {
        const std::unique_ptr<RelayProbe> third = Probe(intruder.token);
        EXPECT_FALSE(third->Join(2)) << intruder.name << " takes the guest's place";
        auto greeting = std::make_shared<Greeting>();
        greeting->Kind = 7;
        host->Send(2, false, greeting);
        EXPECT_EQ(GreetingsHeard(*guest, milliseconds(100)), std::vector<int>{7}) << intruder.name;
        EXPECT_EQ(GreetingsHeard(*third, milliseconds(10)), std::vector<int>{}) << intruder.name;
    }
    EXPECT_FALSE(guest->WaitForEnd(milliseconds(10))) << "the guest is still there";

    // The guest himself comes back on a new connection, which takes his place.
    const std::unique_ptr<RelayProbe> back = Probe(m_Tokens[2]);
    ASSERT_TRUE(back->Join(2));
    EXPECT_TRUE(guest->WaitForEnd(milliseconds(5000))) << "his old connection is dropped";
    auto greeting = std::make_shared<Greeting>();
    greeting->Kind = 8;
    host->Send(2, false, greeting);
    EXPECT_EQ(GreetingsHeard(*back, milliseconds(200)), std::vector<int>{8});
}

TEST_F(RelayTest, TellsTheFramesThatItForwardsFromEachMemberTheFirstAtOnceAndTheRestTogether) {
    std::mutex lock;
    std::vector<std::pair<uint8_t, uint64_t>> told;
    const auto relayOf = [&](milliseconds delay) {
        return std::make_unique<Relay>(
            m_Keys.CertificateFile(), m_Keys.CertificateKeyFile(), 0,
            [this](const std::vector<uint8_t>&) {
                return Server::RelayRoom{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens};
            },
            nullptr, nullptr,
            [&](const std::vector<uint8_t>& session, uint8_t peer, uint64_t frames) {
                EXPECT_EQ(session, m_Session);
                const std::lock_guard held(lock);
                told.emplace_back(peer, frames);
            },
            Server::RelayLimits{.tellingDelay = delay});
    };
    using Tellings = std::vector<std::pair<uint8_t, uint64_t>>;
    const auto tellings = [&](uint8_t peer) {
        const std::lock_guard held(lock);
        Tellings own;
        std::ranges::copy_if(told, std::back_inserter(own),
                             [peer](const auto& telling) { return telling.first == peer; });
        return own;
    };
    const auto sum = [&](uint8_t peer) {
        uint64_t frames = 0;
        for (const auto& telling : tellings(peer)) frames += telling.second;
        return frames;
    };
    const auto within = [](const auto& holds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!holds() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(milliseconds(5));
        return holds();
    };
    for (const milliseconds delay : {milliseconds(50), milliseconds(60000)}) {
        SCOPED_TRACE(delay.count());
        told.clear();
        const std::unique_ptr<Relay> relay = relayOf(delay);
        const auto probe = [&](uint8_t peer) {
            return std::make_unique<RelayProbe>(relay->Port(), Server::ServerKeys::kHostName,
                                                RelayProbe::Room{kRoom, m_Session, m_Cipher, m_Hmac, m_Tokens[peer]});
        };
        auto host = probe(1);
        ASSERT_TRUE(host->Join(1));
        // Alone, nothing of his is forwarded, and so nothing is carried.
        host->Send(2, false, std::make_shared<Greeting>());
        auto guest = probe(2);
        ASSERT_TRUE(guest->Join(2));
        for (int i = 0; i < 40; ++i) host->Send(2, false, std::make_shared<Greeting>());
        host->Send(1, false, std::make_shared<Noop>());  // to himself, and to the room: not forwarded
        host->Send(254, false, std::make_shared<Greeting>());
        ASSERT_EQ(GreetingsHeard(*guest, milliseconds(300)).size(), 40U);
        for (int i = 0; i < 3; ++i) guest->Send(255, false, std::make_shared<Greeting>());
        ASSERT_EQ(GreetingsHeard(*host, milliseconds(300)).size(), 3U);
        ASSERT_FALSE(tellings(1).empty());
        EXPECT_EQ(tellings(1).front().second, 1U) << "the first at once";
        if (delay.count() < 1000) {
            EXPECT_TRUE(within([&] { return sum(1) == 40 && sum(2) == 3; })) << sum(1) << " and " << sum(2);
            EXPECT_EQ(relay->GetCounts().framesTold, 43U);
            EXPECT_LE(tellings(1).size(), 6U) << "the others together";
        } else {
            // Nothing more is told before its time, but for the rest of a member who leaves.
            EXPECT_EQ(sum(1), 1U);
            host.reset();
            EXPECT_TRUE(within([&] { return sum(1) == 40; })) << sum(1);
            EXPECT_EQ(sum(2), 1U);
            guest.reset();
            EXPECT_TRUE(within([&] { return sum(2) == 3; })) << sum(2);
        }
    }
}

}  // namespace
}  // namespace Korvex::Network
