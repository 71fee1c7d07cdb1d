/*
 * Exercises the realtime connection end to end against a fake socket, with the test playing both
 * the relay and the peer. A factory hands the connection each fake socket; frames it sends are
 * read back from that socket and decrypted, and packets built here are encrypted and delivered
 * into it. Delivered packets take effect when OnUpdate runs, so a test delivers, updates and then
 * checks. Sending and reopening happen on another thread, hence the polling helpers and the lock
 * around the latest socket. A second fixture shortens the reconnect waits and covers broken,
 * refused and closed sockets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "src/pvp/net/RealtimeCipher.h"
#include "src/pvp/net/WebSocket.h"
#include "tests/pvp/net/FakeSocket.h"

namespace Korvex::Network {
namespace {

using Status = WebSocket::ConnectionStatus;

// Leaves a joined connection behind after construction, so each test starts with one frame, the
// join, already in the socket's sent list. Expected frame counts in the tests include it.
class WebSocketTest : public ::testing::Test {
protected:
    WebSocketTest() {
        // Must be installed before Connect, because making the connection opens its socket through
        // this factory. The factory runs again on the sender thread at a reconnect, which is why
        // it takes the lock.
        Engine::WebSocketClient::SetFactory(
            [this](const std::string&, Engine::WebSocketClient::Handlers handlers, Engine::WebSocketClient::Options) {
                auto socket = std::make_unique<FakeSocket>(std::move(handlers));
                const std::lock_guard lock(m_SocketLock);
                // A borrowed pointer: ownership leaves with the returned unique_ptr, so this is
                // valid only as long as the connection side keeps that socket.
                m_Socket = socket.get();
                ++m_Opened;
                return socket;
            });
        std::string error;
        // Built from the same session and keys as the connection, so the test can read the
        // connection's frames and forge the relay's.
        m_Cipher = RealtimeCipher::Make(kSession, kKey, kHmac, error);
        Connect();
    }

    /// A new connection, joined.
    void Connect() {
        // Drops the previous connection before the next is made, which matters to tests that call
        // Connect again.
        m_Connection.reset();
        std::string error;
        WebSocket::Callbacks callbacks;
        callbacks.onReceivePacket = [this](const Packet& packet) { m_Received.push_back(packet); };
        callbacks.onError = [this] { ++m_Errors; };
        // The 7 and the 1 must match the packets built below: 7 is their first argument, and 1 is
        // this client's own peer id.
        m_Connection = WebSocket::Make("wss://relay/", 7, 1, kSession, kKey, kHmac, std::move(callbacks), {}, error);
        m_Socket->Open();
        // The join goes out; the relay answers it.
        const Packet join = ReadSent(WaitForSent(1).back());
        EXPECT_EQ(join.Type, PacketType::JOIN);
        EXPECT_EQ(join.To, WebSocket::TargetRoom);
        EXPECT_TRUE(join.Promise);
        FromRelay(join.Sequence);
        // The acknowledgement of the join waits until an update handles it. CONNECTING is the
        // status expected of a joined connection here, and it also holds during a reconnect.
        m_Connection->OnUpdate(0);
        EXPECT_EQ(m_Connection->CurrentConnectionStatus(), Status::CONNECTING);
    }
    ~WebSocketTest() override {
        // The connection goes before the factory, since a reconnect could still call the factory,
        // which captures this fixture.
        m_Connection.reset();
        Engine::WebSocketClient::SetFactory(nullptr);
    }

    // Polls for about two seconds at least, because frames may leave on the sender thread. A
    // timeout records a failure but does not stop the test, and the frames seen so far are still
    // returned. The list may also be longer than `count`, so exact counts need their own check.
    std::vector<Engine::Bytes> WaitForSent(size_t count) {
        for (int tries = 0; tries < 2000 && m_Socket->Sent().size() < count; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<Engine::Bytes> sent = m_Socket->Sent();
        EXPECT_GE(sent.size(), count);
        return sent;
    }

    // A frame that cannot be parsed yields a default Packet, so the caller's own checks on type or
    // sequence go on to run.
    Packet ReadSent(const Engine::Bytes& frame) {
        Engine::Bytes bytes;
        uint32_t sequence = 0;
        std::string error;
        EXPECT_TRUE(m_Cipher->Decrypt(frame, bytes, sequence, error)) << error;
        return Packet::Deserialize(bytes, error).value_or(Packet());
    }

    // The packet's sequence is used for the frame as well, so both layers carry the same number.
    void Deliver(const Packet& packet) { m_Socket->Deliver(m_Cipher->Encrypt(packet.Sequence, packet.Serialize())); }

    /// The relay's acknowledgement of `sequence`.
    void FromRelay(uint32_t sequence, uint32_t count = 1) {
        auto ack = std::make_shared<Ack>();
        ack->Sequence = sequence;
        ack->Count = count;
        // Sent as peer 254, the relay's id, to peer 1. Each such packet has the same sequence of
        // its own, which works because it is not a promise and so is not held back as a duplicate;
        // the sequence being acknowledged is in the body.
        Deliver(Packet(7, 254, 1, false, (254U << 24) + 1, ack));
    }

    /// A packet from the peer, peer id 2.
    Packet FromPeer(uint32_t counter, bool promise, uint8_t from = 2, uint8_t to = 1) {
        auto greeting = std::make_shared<Greeting>();
        greeting->Kind = static_cast<int32_t>(counter);
        // The sender's id fills the top byte and the counter the lower 24 bits: peer 2 with
        // counter 10 gives 33554432 + 10 = 33554442. Delivering the same peer and counter twice
        // therefore looks like a resend.
        return Packet(7, from, to, promise, (static_cast<uint32_t>(from) << 24) + counter, greeting);
    }

    // One update executes at most one received packet, so `count` has to cover the packets
    // delivered before it.
    void Updates(int count) {
        for (int i = 0; i < count; ++i) m_Connection->OnUpdate(m_Now);
    }

    static inline const Engine::Bytes kSession{1, 2, 3, 4};
    static inline const Engine::Bytes kKey = Engine::Bytes(16, 5);
    static inline const Engine::Bytes kHmac = Engine::Bytes(32, 6);
    /// The socket of the latest opening, which the sender thread makes on a reconnect.
    FakeSocket* Latest() {
        const std::lock_guard lock(m_SocketLock);
        return m_Socket;
    }
    /// Waits until the connection has opened `count` sockets in all.
    bool WaitForOpening(int count) {
        for (int tries = 0; tries < 4000; ++tries) {
            {
                // The inner scope releases the lock before the sleep; otherwise the factory would
                // be kept waiting by the very loop that waits for it.
                const std::lock_guard lock(m_SocketLock);
                if (m_Opened >= count) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::mutex m_SocketLock;
    // Includes the opening made by Connect, so the first reconnect brings it to 2.
    int m_Opened = 0;
    FakeSocket* m_Socket = nullptr;
    std::unique_ptr<RealtimeCipher> m_Cipher;
    std::shared_ptr<WebSocket> m_Connection;
    std::vector<Packet> m_Received;
    int m_Errors = 0;
    // The time in seconds passed to OnUpdate. Tests move it by hand, so resend timing does not
    // depend on the real clock.
    double m_Now = 0;
};

TEST_F(WebSocketTest, ExecutesOneReceivedPacketAnUpdateAndAcknowledgesEveryPromiseOnce) {
    Deliver(FromPeer(10, true));
    Deliver(FromPeer(11, false));
    m_Connection->OnUpdate(0);
    EXPECT_EQ(m_Received.size(), 1U) << "one packet an update";
    m_Connection->OnUpdate(0);
    ASSERT_EQ(m_Received.size(), 2U);
    Deliver(FromPeer(10, true));  // the peer's resend
    Updates(2);
    EXPECT_EQ(m_Received.size(), 2U) << "a duplicate promise is not delivered twice";
    // The join and two acknowledgements of counter 10. Counter 11 is no promise and gets none.
    const std::vector<Engine::Bytes> sent = WaitForSent(3);
    int acks = 0;
    // Starts at 1 to skip the join.
    for (size_t i = 1; i < sent.size(); ++i) {
        const Packet ack = ReadSent(sent[i]);
        EXPECT_EQ(ack.Type, PacketType::ACK);
        EXPECT_EQ(ack.To, WebSocket::TargetRoom);
        EXPECT_FALSE(ack.Promise);
        EXPECT_EQ(static_cast<const Ack&>(*ack.Body).Sequence, (2U << 24) + 10);
        EXPECT_EQ(static_cast<const Ack&>(*ack.Body).Count, 1U);
        ++acks;
    }
    EXPECT_EQ(acks, 2) << "the duplicate is acknowledged again";

    // A sequence that has fallen out of the log of the 99 latest comes through again.
    for (uint32_t counter = 100; counter < 199; ++counter) Deliver(FromPeer(counter, true));
    // Counters 100 to 198 are 99 new promises, one update each, which is just enough to push
    // counter 10 out of the log.
    Updates(99);
    Deliver(FromPeer(10, true));
    Updates(1);
    EXPECT_EQ(m_Received.size(), 2U + 99 + 1);
}

TEST_F(WebSocketTest, DropsPacketsOfOtherSendersOrTargetsAndThoseWithoutABody) {
    Deliver(FromPeer(20, true, 1, 1));    // claims this client's own id
    Deliver(FromPeer(21, true, 2, 3));    // for another member
    Deliver(FromPeer(22, true, 254, 1));  // a game packet that claims to be the relay's
    Packet empty = FromPeer(23, true);
    empty.Body = nullptr;
    Deliver(empty);
    // One update for each of the four packets, so none is still queued when the checks run.
    Updates(4);
    EXPECT_TRUE(m_Received.empty());
    // All four were promises, so accepting any of them would have added an acknowledgement to the
    // join.
    EXPECT_EQ(WaitForSent(1).size(), 1U) << "none of them is acknowledged";
    Deliver(FromPeer(24, true, 2, WebSocket::TargetBroadcast));
    Updates(1);
    EXPECT_EQ(m_Received.size(), 1U) << "a packet for everybody is this client's too";
}

TEST_F(WebSocketTest, ResendsAPromiseUntilItsAcknowledgementArrives) {
    std::vector<uint32_t> counts;
    const uint32_t sequence = m_Connection->Send(std::make_shared<PrePitch>(), 2, true,
                                                 [&counts](const Ack& ack) { counts.push_back(ack.Count); });
    EXPECT_EQ(sequence >> 24, 1U) << "the own peer id in the top byte";
    EXPECT_EQ(WaitForSent(2).size(), 2U);
    // The promise went out at time 0, so 3.9 falls just short of the four-second resend and 4.0
    // just reaches it.
    m_Now = 3.9;
    Updates(1);
    EXPECT_EQ(m_Socket->Sent().size(), 2U) << "not before four seconds";
    m_Now = 4.0;
    Updates(1);
    EXPECT_EQ(m_Socket->Sent().size(), 3U);
    // Index 0 is the join, 1 the first sending and 2 the resend. Equal bytes mean the encrypted
    // frame is repeated unchanged, with the same sequence.
    EXPECT_EQ(m_Socket->Sent()[1], m_Socket->Sent()[2]) << "the same frame again";
    FromRelay(sequence + 1);  // an unknown sequence changes nothing
    FromRelay(sequence);
    // Two acknowledgements were delivered, so two updates are needed to reach the one that
    // matches.
    Updates(2);
    EXPECT_EQ(counts, std::vector<uint32_t>{1});
    // Far past another four seconds, so a promise still pending would be sent again here.
    m_Now = 100;
    Updates(1);
    EXPECT_EQ(m_Socket->Sent().size(), 3U) << "an acknowledged packet is not resent";
    // Zero marks a refused send. It cannot be mistaken for a real sequence, which has the peer id
    // in its top byte.
    EXPECT_EQ(m_Connection->Send(std::make_shared<Chat>(), 2, false, [](const Ack&) {}), 0U)
        << "only a promise takes an acknowledgement";
}

TEST_F(WebSocketTest, PacketsSentBeforeACloseLeaveAheadOfIt) {
    // As a client that gives a match up does: its last packets, then the close, and the connection dropped at once.
    constexpr size_t kPackets = 300;
    // Taken while the socket still exists: this shared record outlives it, and the checks run
    // after the connection is gone.
    const std::shared_ptr<FakeSocket::Record> kept = m_Socket->Kept();
    for (size_t i = 0; i < kPackets; ++i) m_Connection->Send(std::make_shared<PrePitch>(), 2, false, nullptr);
    m_Connection->Close(RealtimeCode::FORCE);
    m_Connection.reset();
    const std::lock_guard lock(kept->lock);
    EXPECT_EQ(kept->sent.size(), 1 + kPackets) << "the join and every packet";
    // The number of frames sent when the close came. Were the close to overtake queued packets, it
    // would be below 301.
    EXPECT_EQ(kept->sentAtClose, 1 + kPackets) << "the close after the last of them";
}

TEST_F(WebSocketTest, TheCounterSkipsZeroAndAnUnexpectedCloseIsOneError) {
    // 16777215 is the largest value of 24 bits. One more would spill into the peer id's byte, so
    // the counter wraps, and it goes to 1 rather than 0.
    EXPECT_EQ(WebSocket::NextCounter(16777215), 1U);
    EXPECT_EQ(WebSocket::NextCounter(5), 6U);
    // Unlike a broken socket, a close with this code ends the connection at once instead of
    // starting a reconnect.
    m_Socket->Close(1003, "unsupported");
    EXPECT_EQ(m_Connection->CurrentConnectionStatus(), Status::ERROR);
    Updates(3);
    EXPECT_EQ(m_Errors, 1);
}

/// The reconnect's waits at a hundredth of their length: a try every 20 ms.
class ReconnectTest : public WebSocketTest {
protected:
    // The base constructor has already joined by now; the pace affects only the waits between
    // tries, 2 seconds at full length and 20 ms here.
    ReconnectTest() { WebSocket::PaceReconnectsForTests(0.01F); }
    // The pace is set for the whole class, not for one connection, so it has to be restored for
    // the tests that follow.
    ~ReconnectTest() override { WebSocket::PaceReconnectsForTests(1.0F); }
};

TEST_F(ReconnectTest, ABrokenSocketOpensAgainAndSendsWhatWaitedBehindANoopOnceEach) {
    // One promise goes out and is not acknowledged before the break; a chat and a second promise are sent while the
    // socket is down.
    std::vector<uint32_t> acknowledged;
    const uint32_t first = m_Connection->Send(std::make_shared<PrePitch>(), 2, true,
                                              [&](const Ack& ack) { acknowledged.push_back(ack.Sequence); });
    // Makes sure the join and the promise have left on the old socket, so the break finds a
    // promise sent but unacknowledged.
    WaitForSent(2);
    FakeSocket* const broken = Latest();
    broken->Break();
    EXPECT_EQ(m_Connection->CurrentConnectionStatus(), Status::CONNECTING) << "the game sends on meanwhile";
    EXPECT_TRUE(m_Connection->Reconnecting());
    const uint32_t chat = m_Connection->Send(std::make_shared<Chat>(), 2, false, nullptr);
    const uint32_t second = m_Connection->Send(std::make_shared<Pitch>(), 2, true,
                                               [&](const Ack& ack) { acknowledged.push_back(ack.Sequence); });
    Updates(3);
    EXPECT_EQ(m_Errors, 0);
    ASSERT_TRUE(WaitForOpening(2)) << "a new socket after the interval";
    FakeSocket* const reopened = Latest();
    ASSERT_NE(reopened, broken);
    reopened->Open();
    m_Socket = reopened;
    // The new socket's list starts empty, with no join in it: the noop takes index 0. The rest
    // keep the order of their Send calls, and the chat is kept through the break although it is no
    // promise.
    const std::vector<Engine::Bytes> sent = WaitForSent(4);
    ASSERT_EQ(sent.size(), 4U) << "the noop, the promise of the broken socket and the two that waited, once each";
    const Packet noop = ReadSent(sent[0]);
    EXPECT_EQ(noop.Type, PacketType::NOOP);
    EXPECT_EQ(noop.To, 1) << "addressed to its own sender";
    EXPECT_FALSE(noop.Promise);
    EXPECT_EQ(ReadSent(sent[1]).Sequence, first);
    EXPECT_EQ(ReadSent(sent[2]).Sequence, chat);
    EXPECT_EQ(ReadSent(sent[3]).Sequence, second);
    EXPECT_FALSE(m_Connection->Reconnecting());
    FromRelay(first);
    FromRelay(second);
    Updates(3);
    EXPECT_EQ(acknowledged, (std::vector<uint32_t>{first, second}));
    // More than four seconds after the sends, so an acknowledgement that had not been matched
    // would show up as a fifth frame.
    m_Now = 10;
    Updates(1);
    EXPECT_EQ(m_Socket->Sent().size(), 4U) << "nothing acknowledged is sent again";
    EXPECT_EQ(m_Errors, 0);

    // The game's own reconnect closes with NORMAL, unheard as a failure, and opens again the same way.
    ASSERT_TRUE(m_Connection->Reconnect());
    // The third opening counts the original socket, the one after the break and this one.
    ASSERT_TRUE(WaitForOpening(3));
    Latest()->Open();
    m_Socket = Latest();
    EXPECT_EQ(ReadSent(WaitForSent(1)[0]).Type, PacketType::NOOP);
    Updates(2);
    EXPECT_EQ(m_Errors, 0);
    EXPECT_EQ(m_Connection->CurrentConnectionStatus(), Status::CONNECTING);
}

TEST_F(ReconnectTest, AReopenedSocketSaysNoopThenAcknowledgesWhatItTookAndNothingGoesOutAheadOfWhatWaited) {
    // Two promises of the peer are taken before the break, whose acknowledgements the relay may have lost with it; a
    // promise waits while the socket is down, and another is sent once the new socket is open but before its open
    // handler has run.
    Deliver(FromPeer(10, true));
    Deliver(FromPeer(11, true));
    Updates(2);
    ASSERT_EQ(m_Received.size(), 2U);
    // The join and both acknowledgements have left on the old socket, so seeing the
    // acknowledgements again later proves they are repeated.
    WaitForSent(3);
    FakeSocket* const broken = Latest();
    broken->Break();
    const uint32_t waited = m_Connection->Send(std::make_shared<Pitch>(), 2, true, nullptr);
    ASSERT_TRUE(WaitForOpening(2));
    FakeSocket* const reopened = Latest();
    // Connect and Announce split what Open does in one step elsewhere, which leaves a gap where
    // the socket is open but the connection has not been told.
    reopened->Connect();
    const uint32_t late = m_Connection->Send(std::make_shared<Swing>(), 2, true, nullptr);
    // Gives a frame that leaves too early up to 200 tries to appear. With nothing sent the loop
    // simply runs out, and the order check below decides.
    for (int tries = 0; tries < 200 && reopened->Sent().empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reopened->Announce();
    m_Socket = reopened;
    std::vector<std::string> sent;
    for (const Engine::Bytes& frame : WaitForSent(5)) {
        const Packet packet = ReadSent(frame);
        if (packet.Type == PacketType::ACK) {
            // Taking off the peer's top byte leaves the counter, so 33554442 reads as "ack 10".
            sent.push_back("ack " + std::to_string(static_cast<const Ack&>(*packet.Body).Sequence - (2U << 24)));
        } else {
            sent.push_back(std::string(Engine::EnumName(packet.Type)) + (packet.Sequence == waited ? " waited"
                                                                         : packet.Sequence == late ? " late"
                                                                                                   : ""));
        }
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"NOOP", "ack 10", "ack 11", "PITCH waited", "SWING late"}));
    EXPECT_EQ(m_Errors, 0);
}

TEST_F(ReconnectTest, ARelayThatStaysAwayOrClosesOnPurposeEndsTheConnectionWithOneError) {
    struct Case {
        const char* name;
        /// How the joined connection ends: a break and then a refusal at each try, or a close frame of this code.
        int closeCode;
        int openings;
    };
    // The refused case expects the first socket plus MaxErrorCount tries; a close by the relay
    // expects no opening beyond the first.
    for (const Case& which : {Case{"refused at every try", 0, 1 + WebSocket::MaxErrorCount},
                              Case{"closed by the relay with FORCE", RealtimeCode::FORCE, 1},
                              Case{"closed by the relay with NORMAL", RealtimeCode::NORMAL, 1}}) {
        SCOPED_TRACE(which.name);
        {
            const std::lock_guard lock(m_SocketLock);
            // The fixture's constructor has already opened a socket, so the count restarts here
            // and Connect brings it to 1 in each case.
            m_Opened = 0;
        }
        m_Errors = 0;
        Connect();
        if (which.closeCode != 0) {
            Latest()->Close(which.closeCode, "asked");
        } else {
            Latest()->Break();
            // Starts at 2, the first reopening. Waiting for each opening before refusing makes
            // sure the newest socket is the one refused.
            for (int opened = 2; opened <= which.openings; ++opened) {
                ASSERT_TRUE(WaitForOpening(opened));
                Latest()->Refuse();
            }
        }
        for (int tries = 0; tries < 400 && m_Connection->CurrentConnectionStatus() != Status::ERROR; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(m_Connection->CurrentConnectionStatus(), Status::ERROR);
        EXPECT_FALSE(m_Connection->Reconnecting());
        Updates(3);
        EXPECT_EQ(m_Errors, 1);
        // Three reconnect intervals of 20 ms, long enough for an extra try to show in the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        const std::lock_guard lock(m_SocketLock);
        EXPECT_EQ(m_Opened, which.openings) << "no try past the bound";
    }
}

TEST_F(ReconnectTest, AConnectionClosedWhileItReopensOpensNoMore) {
    Latest()->Break();
    m_Connection->Send(std::make_shared<Chat>(), 2, false, nullptr);
    m_Connection->Close(RealtimeCode::FORCE);
    // Five intervals of 20 ms. The close has to cancel the pending reopening even though a chat is
    // still waiting to go out.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::lock_guard lock(m_SocketLock);
    EXPECT_EQ(m_Opened, 1);
    EXPECT_FALSE(m_Connection->Reconnecting());
}

}  // namespace
}  // namespace Korvex::Network
