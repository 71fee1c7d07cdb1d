/*
 * A blocking relay client for tests, built on asynchronous reads and writes over WebSocket and
 * TLS. No thread runs the io context: handlers run only inside the probe's own calls, through
 * RunUntil. Send numbers and encrypts packets; reads put decrypted ones in a queue that Next
 * empties. The constructor connects, and Join or Reopen then sets the peer number that Send puts
 * in its packets.
 */
#include "tests/support/RelayProbe.h"

#include <array>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <functional>
#include <stdexcept>

#include "src/pvp/net/RealtimeCipher.h"

namespace Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Korvex::Network::Packet;

namespace {

constexpr uint8_t kToRoom = 254;
/// How long a write may take before the probe gives up on the relay.
constexpr auto kWriteLimit = std::chrono::seconds(30);

}  // namespace

struct RelayProbe::Impl {
    Impl() : ssl(asio::ssl::context::tls_client), ws(io, ssl) {}

    /// Runs the handlers that are due until `done` holds or the time is up; true when it holds.
    template <class F>
    bool RunUntil(F done, std::chrono::steady_clock::duration wait) {
        // The condition is tested before the time, so a result that is already there counts even
        // with a wait of zero. One handler runs per round, and the condition is tested again after
        // it.
        const auto until = std::chrono::steady_clock::now() + wait;
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= until) return false;
            // The context stops whenever it runs out of work, as it does between one read and the next.
            if (io.stopped()) io.restart();
            io.run_one_for(until - now);
        }
        return true;
    }

    // Keeps at most one read under way, as the stream allows no more. A read that outlasts its
    // caller's wait stays pending, and a later call picks it up.
    void StartReading() {
        if (reading || ended) return;
        reading = true;
        ws.async_read(buffer, [this](beast::error_code error, size_t) {
            reading = false;
            if (error) {
                // The close code the relay sent, or 0 when the connection broke without a close
                // frame. Either way `ended` now has a value.
                ended = static_cast<int>(ws.reason().code);
                return;
            }
            const auto data = buffer.cdata();
            const Engine::ByteView frame(static_cast<const uint8_t*>(data.data()), data.size());
            Engine::Bytes bytes;
            uint32_t sequence = 0;
            std::string failure;
            // A frame that does not decrypt or parse is skipped without a word, so a test sees it
            // only as a missing packet.
            if (cipher->Decrypt(frame, bytes, sequence, failure)) {
                if (std::optional<Packet> packet = Packet::Deserialize(bytes, failure)) {
                    received.push_back(std::move(*packet));
                }
            }
            // Only now, since `frame` is a view into the buffer; the next message has to start
            // with it empty.
            buffer.consume(buffer.size());
        });
    }

    // A read already pending may finish while this waits, so `received` can grow during a write.
    void Write(Engine::ByteView frame) {
        bool written = false;
        beast::error_code failure;
        ws.async_write(asio::buffer(frame.data(), frame.size()), [&](beast::error_code error, size_t) {
            failure = error;
            written = true;
        });
        if (!RunUntil([&] { return written; }, kWriteLimit)) throw std::runtime_error("the relay takes nothing");
        if (failure) throw std::runtime_error("the probe cannot write: " + failure.message());
    }

    // The order matters: `ws` is built from `io` and `ssl`, so both must be declared before it.
    asio::io_context io;
    asio::ssl::context ssl;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;
    Room room;
    std::unique_ptr<Korvex::Network::RealtimeCipher> cipher;
    uint8_t peer = 0;
    uint32_t counter = 0;
    beast::flat_buffer buffer;
    bool reading = false;
    std::deque<Packet> received;
    std::optional<int> ended;
};

RelayProbe::RelayProbe(int port, const std::string& hostName, Room room, bool smallWindow)
    : m_Impl(std::make_unique<Impl>()) {
    Impl& impl = *m_Impl;
    std::string error;
    impl.cipher = Korvex::Network::RealtimeCipher::Make(room.session, room.cipher, room.hmac, error);
    if (!impl.cipher) throw std::runtime_error(error);
    impl.room = std::move(room);
    tcp::socket& socket = beast::get_lowest_layer(impl.ws).socket();
    socket.open(tcp::v4());
    // Set before connecting, because the window is negotiated then. With little room here, the
    // relay's writes back up soon when the probe does not read.
    if (smallWindow) socket.set_option(asio::socket_base::receive_buffer_size(4096));
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)));
    // The probe looks at the relay's behaviour, not at its certificate.
    impl.ws.next_layer().set_verify_mode(asio::ssl::verify_none);
    SSL_set_tlsext_host_name(impl.ws.next_layer().native_handle(), hostName.c_str());
    impl.ws.next_layer().handshake(asio::ssl::stream_base::client);
    impl.ws.handshake(hostName, "/relay/" + impl.room.token);
    impl.ws.binary(true);
}

// Closing the socket ends a pending read with an error. Its handler uses the Impl, so it is run
// here while that still exists; the restart is needed because a stopped context runs nothing.
RelayProbe::~RelayProbe() {
    beast::error_code ignored;
    beast::get_lowest_layer(m_Impl->ws).socket().close(ignored);
    m_Impl->io.restart();
    m_Impl->io.poll();
}

// Waits up to five seconds for the acknowledgement of this very sequence. Other packets that
// arrive before it are taken from the queue and lost to the test.
bool RelayProbe::Join(uint8_t peer) {
    m_Impl->peer = peer;
    const uint32_t sequence = Send(kToRoom, true, std::make_shared<Korvex::Network::Join>());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<Packet> answer = Next(std::chrono::milliseconds(100));
        if (!answer || answer->Type != Korvex::Network::PacketType::ACK) continue;
        const auto& ack = static_cast<const Korvex::Network::Ack&>(*answer->Body);
        if (ack.Sequence == sequence) return ack.ErrorCode == 0;
    }
    return false;
}

void RelayProbe::Reopen(uint8_t peer, uint32_t lastSequence) {
    m_Impl->peer = peer;
    // Strips the peer from the top eight bits: 0x02000005 leaves 5, and the Send below goes on
    // with 6.
    m_Impl->counter = lastSequence & ((1U << 24) - 1);
    Send(peer, false, std::make_shared<Korvex::Network::Noop>());
}

uint32_t RelayProbe::Send(uint8_t to, bool promise, std::shared_ptr<const Korvex::Network::IPacketData> body) {
    Impl& impl = *m_Impl;
    // Runs from 1 to 16777215 and then back to 1, so it never spills into the peer's bits and is
    // never 0.
    impl.counter = impl.counter + 1 >= (1U << 24) ? 1 : impl.counter + 1;
    const uint32_t sequence = (static_cast<uint32_t>(impl.peer) << 24) + impl.counter;
    const Packet packet(impl.room.room, impl.peer, to, promise, sequence, std::move(body));
    impl.Write(impl.cipher->Encrypt(sequence, packet.Serialize()));
    return sequence;
}

void RelayProbe::SendFrame(Engine::ByteView frame) {
    m_Impl->Write(frame);
}

std::optional<Packet> RelayProbe::Next(std::chrono::milliseconds wait) {
    Impl& impl = *m_Impl;
    impl.RunUntil(
        [&] {
            // Reads only when nothing is queued, so a probe that is not asked for packets starts
            // no reads. Packets that came before the end are still handed out after it.
            if (impl.received.empty()) impl.StartReading();
            return !impl.received.empty() || impl.ended;
        },
        wait);
    if (impl.received.empty()) return std::nullopt;
    Packet packet = std::move(impl.received.front());
    impl.received.pop_front();
    return packet;
}

std::optional<int> RelayProbe::WaitForEnd(std::chrono::milliseconds wait) {
    Impl& impl = *m_Impl;
    impl.RunUntil(
        [&] {
            // Throws away queued packets each round, so none from before or during the wait is
            // left for Next.
            impl.received.clear();
            impl.StartReading();
            return impl.ended.has_value();
        },
        wait);
    return impl.ended;
}

void RelayProbe::Abandon(int code) {
    Impl& impl = *m_Impl;
    // The drain below reads the raw socket and would compete with a WebSocket read for the same
    // bytes.
    if (impl.reading) throw std::logic_error("a read is under way");
    // A client's close frame: FIN and close, a masked payload of the code, high byte first.
    const std::array<uint8_t, 4> mask{0x5B, 0x17, 0xC3, 0x2E};
    std::array<uint8_t, 8> frame{0x88, 0x82, mask[0], mask[1], mask[2], mask[3]};
    // 0x82 above is the mask bit with a length of two. Code 1000 is 0x03E8, so the payload becomes
    // 0x03 ^ 0x5B = 0x58 and 0xE8 ^ 0x17 = 0xFF.
    frame[6] = static_cast<uint8_t>((code >> 8) ^ mask[0]);
    frame[7] = static_cast<uint8_t>((code & 0xFF) ^ mask[1]);
    bool written = false;
    // Written to the TLS layer directly, so the WebSocket stream does not begin a closing
    // handshake of its own.
    asio::async_write(impl.ws.next_layer(), asio::buffer(frame), [&](beast::error_code, size_t) { written = true; });
    impl.RunUntil([&] { return written; }, kWriteLimit);
    // The TCP connection ends after the frame, with no close_notify before it.
    tcp::socket& socket = beast::get_lowest_layer(impl.ws).socket();
    beast::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    std::array<uint8_t, 4096> discard{};
    bool done = false;
    // Reads and discards until the relay closes its side. Closing a socket with unread data can
    // send a reset, which may cost the relay the close frame it has not read yet.
    const std::function<void(beast::error_code, size_t)> drain = [&](beast::error_code error, size_t) {
        if (error) {
            done = true;
            return;
        }
        socket.async_read_some(asio::buffer(discard), drain);
    };
    socket.async_read_some(asio::buffer(discard), drain);
    impl.RunUntil([&] { return done; }, std::chrono::seconds(5));
    socket.close(ignored);
    // Marks the connection as ended, so no new read starts and WaitForEnd returns 0 at once.
    impl.ended = 0;
}

}  // namespace Testing
