/*
 * Runs the relay's network side on one thread that drives one io_context, so handlers never
 * overlap and a connection's state needs no lock. A socket passes from Accept through Handshake,
 * Upgrade and AwaitJoin into Read, which hands each frame to the rooms' Receive. The rooms answer
 * through the overrides Send, Shut, Drop and Joined, and Send feeds the write queue that WriteNext
 * empties. Handlers hold shared pointers to what they use, so a connection lives as long as
 * something is pending on it. Close and Stop come from other threads and post their work to the
 * relay's thread.
 */
#include "server/relay/Relay.h"

#include <pthread.h>
#include <time.h>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>

#include "engine/net/TlsGroups.h"
#include "server/relay/RelayRooms.h"

// The relay's sockets: TLS and the WebSocket on 127.0.0.1, each connection's reads, writes and close, the timers and
// the thread that runs them. What the frames do in their rooms is RelayRooms'.

namespace Korvex::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using RelayInternal::Member;
using RelayInternal::RelayTimer;

// In bytes, 65536. A longer message fails the read, which ends the connection through Left.
constexpr size_t kLargestFrame = size_t{1} << 16;
constexpr uint32_t kLargestRequest = 8192;
/// The path of a member's address, before his token.
constexpr std::string_view kTokenPath = "/relay/";
/// How long a connection that the relay closes may take over its close frame before its socket is shut.
constexpr auto kCloseGrace = std::chrono::seconds(2);

/// One client connection.
struct Connection : Member {
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    // The deadline shares the stream's executor, so its handlers run on the same thread as the
    // reads and writes.
    Connection(tcp::socket socket, asio::ssl::context& ssl) : ws(std::move(socket), ssl), deadline(ws.get_executor()) {}

    Stream ws;
    /// The join's time-out, then the grace of a close that the relay began.
    asio::steady_timer deadline;
    // Serves first the HTTP request and then the WebSocket messages, so each reader empties it
    // before the next read.
    beast::flat_buffer buffer;
    // The front frame is the one being written, and asio reads its bytes in place. A deque keeps
    // references to its elements valid when others are added at the back or dropped from there; a
    // vector of frames would not.
    std::deque<std::vector<uint8_t>> outgoing;
    // True from the start of an async_write until its handler runs. The stream allows one write at
    // a time.
    bool writing = false;
};

// The cast is unchecked. It holds because Accept makes its members as Connection; a Member of
// another kind here would be undefined behaviour.
std::shared_ptr<Connection> ConnectionOf(const std::shared_ptr<Member>& member) {
    return std::static_pointer_cast<Connection>(member);
}

class SteadyTimer final : public RelayTimer {
public:
    explicit SteadyTimer(asio::io_context& io) : m_Timer(io) {}

    // Setting a new time cancels a wait still pending, whose callback then hears true. The
    // callback runs later from the io_context, not from inside At or Cancel.
    void At(RelayInternal::Clock::time_point at, std::function<void(bool cancelled)> then) override {
        m_Timer.expires_at(at);
        m_Timer.async_wait([then = std::move(then)](beast::error_code error) { then(static_cast<bool>(error)); });
    }

    // A wait that has already come due may still call back with false after this, so a callback
    // must check for itself whether its work is still wanted.
    void Cancel() override { m_Timer.cancel(); }

private:
    asio::steady_timer m_Timer;
};

}  // namespace

class Relay::Impl final : public RelayInternal::RelayRooms {
public:
    Impl(asio::io_context& io, const std::filesystem::path& certificate, const std::filesystem::path& key, int port,
         RoomLookup lookup, Logger log, DepartureHandler departures, CarriageHandler carried, RelayLimits limits,
         StatusHandler statuses, PacketHandler packets)
        : RelayRooms(std::move(lookup), std::move(log), std::move(departures), std::move(carried), limits,
                     std::move(statuses), std::move(packets)),
          m_Io(io),
          m_Ssl(asio::ssl::context::tls_server),
          m_Acceptor(m_Io) {
        // Each step runs only if the ones before it succeeded, so the error reported is that of
        // the first failure.
        beast::error_code error;
        m_Ssl.use_certificate_chain_file(certificate.string(), error);
        if (!error) m_Ssl.use_private_key_file(key.string(), asio::ssl::context::pem, error);
        // This OpenSSL call reports through its return value, 1 for success, and leaves `error`
        // untouched, hence its own check and message.
        if (!error && SSL_CTX_set1_groups_list(m_Ssl.native_handle(), Engine::kTlsGroups) != 1) {
            throw std::runtime_error("the relay cannot choose its key-exchange groups");
        }
        if (error) throw std::runtime_error("the relay cannot read the server's certificate: " + error.message());
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));
        m_Acceptor.open(endpoint.protocol(), error);
        // Must come before bind to have effect. It lets a restarted relay take its port again
        // while old connections on it still linger in the system.
        if (!error) m_Acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) m_Acceptor.bind(endpoint, error);
        if (!error) m_Acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) throw std::runtime_error("the relay cannot listen: " + error.message());
    }

    // Kept out of the constructor because Self needs a shared_ptr that already owns the object.
    // Accept goes first, since run would return at once with no operation pending.
    void Start() {
        Accept();
        m_Thread = std::thread([self = Self()] { self->m_Io.run(); });
    }

    // Closes the sockets on the relay's own thread, then waits for that thread to end. It must not
    // be called from one of the relay's handlers, which would wait for itself.
    void Stop() {
        asio::post(m_Io, [self = Self()] {
            beast::error_code ignored;
            self->m_Acceptor.close(ignored);
            for (const std::shared_ptr<Member>& member : self->EndAll()) {
                beast::get_lowest_layer(ConnectionOf(member)->ws).socket().close(ignored);
            }
            // Connections still in their handshake or not yet in a room. Some here may have joined
            // and been closed above; closing a socket twice only sets the ignored error.
            for (const std::weak_ptr<Connection>& weak : self->m_Unjoined) {
                if (const std::shared_ptr<Connection> member = weak.lock()) {
                    beast::get_lowest_layer(member->ws).socket().close(ignored);
                }
            }
            self->m_Io.stop();
        });
        if (m_Thread.joinable()) m_Thread.join();
    }

    // Asks the socket, so a relay built with port 0 gives the port that the system chose.
    int Port() const { return m_Acceptor.local_endpoint().port(); }

    void Close(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code) {
        // The key is captured by value, since the caller's vector may be gone when the handler
        // runs.
        asio::post(m_Io, [self = Self(), sessionKey, peer, code] { self->CloseMember(sessionKey, peer, code); });
    }

    Counts ProcessCounts() {
        Counts counts = GetCounts();
        clockid_t clock{};
        timespec spent{};
        // A joined thread has no valid handle, so joinable is asked first. If a call fails, the
        // processor time stays as GetCounts gave it.
        if (m_Thread.joinable() && pthread_getcpuclockid(m_Thread.native_handle(), &clock) == 0 &&
            clock_gettime(clock, &spent) == 0) {
            counts.processorSeconds = static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
        }
        return counts;
    }

protected:
    // If a write is under way this only queues the frame, and that write's handler goes on to it.
    void Send(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame) override {
        const std::shared_ptr<Connection> connection = ConnectionOf(member);
        connection->outgoing.push_back(std::move(frame));
        WriteNext(connection);
    }

    void Shut(const std::shared_ptr<Member>& closed, int code) override {
        const std::shared_ptr<Connection> member = ConnectionOf(closed);
        // The frame being written stays until its write ends.
        const size_t kept = member->writing && !member->outgoing.empty() ? 1 : 0;
        // Dropping from the back leaves the front frame's bytes where asio is reading them. With
        // 300 bytes being written and two frames of 200 behind them, `waiting` goes from 700 to
        // 300, and the write's end takes it to 0.
        member->outgoing.resize(kept);
        member->waiting = kept > 0 ? member->outgoing.front().size() : 0;
        if (member->ws.is_open()) {
            member->ws.async_close(websocket::close_reason(static_cast<uint16_t>(code)),
                                   [member](beast::error_code) { member->deadline.cancel(); });
        }
        // Setting the time also cancels a join time-out still pending. The close handler cannot
        // run before this handler returns, so its cancel finds the grace timer already set.
        member->deadline.expires_after(kCloseGrace);
        member->deadline.async_wait([member](beast::error_code error) {
            if (error) return;
            beast::error_code ignored;
            beast::get_lowest_layer(member->ws).socket().close(ignored);
        });
    }

    // Shuts the socket at once with no close frame. A pending read then fails and brings the
    // connection to Left.
    void Drop(const std::shared_ptr<Member>& member) override {
        beast::error_code ignored;
        beast::get_lowest_layer(ConnectionOf(member)->ws).socket().close(ignored);
    }

    void Joined(const std::shared_ptr<Member>& member) override { ConnectionOf(member)->deadline.cancel(); }

    std::unique_ptr<RelayTimer> MakeTimer() override { return std::make_unique<SteadyTimer>(m_Io); }

private:
    // Handlers capture this pointer, so the Impl outlives every operation that would call back
    // into it.
    std::shared_ptr<Impl> Self() { return std::static_pointer_cast<Impl>(shared_from_this()); }

    void Accept() {
        m_Acceptor.async_accept([self = Self()](beast::error_code error, tcp::socket socket) {
            if (error) return;
            beast::error_code ignored;
            // Sends small frames at once instead of letting TCP gather them.
            socket.set_option(tcp::no_delay(true), ignored);
            auto member = std::make_shared<Connection>(std::move(socket), self->m_Ssl);
            self->m_Unjoined.push_back(member);
            // The list holds weak pointers, so it keeps no connection alive, and sweeping it at
            // each accept stops it growing with those long gone. The new one survives because
            // `member` still owns it.
            std::erase_if(self->m_Unjoined, [](const std::weak_ptr<Connection>& weak) { return weak.expired(); });
            self->Handshake(member);
            self->Accept();
        });
    }

    void Handshake(const std::shared_ptr<Connection>& member) {
        beast::get_lowest_layer(member->ws).expires_after(std::chrono::seconds(5));
        member->ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                [self = Self(), member](beast::error_code error) {
                                                    // Returning lets go of the last reference, which
                                                    // destroys the connection and closes its socket.
                                                    // Upgrade's failures end the same way.
                                                    if (error) return;
                                                    beast::get_lowest_layer(member->ws).expires_never();
                                                    websocket::stream_base::timeout timeouts;
                                                    timeouts.handshake_timeout = std::chrono::seconds(5);
                                                    // A member that goes away is seen by its socket's close; the
                                                    // clients keep their own time-outs.
                                                    timeouts.idle_timeout = websocket::stream_base::none();
                                                    timeouts.keep_alive_pings = false;
                                                    member->ws.set_option(timeouts);
                                                    member->ws.binary(true);
                                                    member->ws.read_message_max(kLargestFrame);
                                                    self->Upgrade(member);
                                                });
    }

    /// Reads the WebSocket's opening request, whose path names the member's token, and accepts it.
    void Upgrade(const std::shared_ptr<Connection>& member) {
        // Shared, so that the parser lives until the read's handler has run.
        auto request = std::make_shared<http::request_parser<http::empty_body>>();
        request->header_limit(kLargestRequest);
        beast::get_lowest_layer(member->ws).expires_after(std::chrono::seconds(5));
        http::async_read(member->ws.next_layer(), member->buffer, *request,
                         [self = Self(), member, request](beast::error_code error, size_t) {
                             // The WebSocket stream keeps its own time-outs from here, and the TCP
                             // stream's timer must not run beside them.
                             beast::get_lowest_layer(member->ws).expires_never();
                             if (error) return;
                             const std::string target(request->get().target());
                             // "/relay/abc" gives the token "abc". With any other path the upgrade
                             // still goes on, but no token is set.
                             if (target.starts_with(kTokenPath)) member->token = target.substr(kTokenPath.size());
                             // The request was read by hand to see its path, so the accept is
                             // given it instead of reading one from the socket.
                             member->ws.async_accept(request->get(), [self, member](beast::error_code accepted) {
                                 if (accepted) return;
                                 member->buffer.consume(member->buffer.size());
                                 self->CountOpened();
                                 self->AwaitJoin(member);
                                 self->Read(member);
                             });
                         });
    }

    /// A connection that has not joined when its time is up is closed.
    void AwaitJoin(const std::shared_ptr<Connection>& member) {
        member->deadline.expires_after(Limits().joinTime);
        member->deadline.async_wait([self = Self(), member](beast::error_code error) {
            // The checks after `error` matter because Joined's cancel can come too late for a wait
            // that is already due.
            if (error || member->room || member->closed) return;
            self->Note("closed a connection that did not join in time");
            self->Cut(member, Network::RealtimeCode::SERVER_TIMEOUT);
        });
    }

    // Keeps one read pending at a time and starts the next after Receive returns, so a
    // connection's frames are handled in the order they came. Only an error ends the loop.
    void Read(const std::shared_ptr<Connection>& member) {
        member->ws.async_read(member->buffer, [self = Self(), member](beast::error_code error, size_t) {
            if (error) {
                // The code of the member's close frame, whether or not TLS was closed after it; none without one.
                self->Left(member, member->ws.reason().code);
                return;
            }
            const auto data = member->buffer.cdata();
            // Copied out so that the buffer can be emptied before the frame is handled.
            const std::vector<uint8_t> frame(static_cast<const uint8_t*>(data.data()),
                                             static_cast<const uint8_t*>(data.data()) + data.size());
            member->buffer.consume(member->buffer.size());
            // A connection that the relay is closing is read to its end and no further heeded.
            if (!member->closed) self->Receive(member, frame);
            self->Read(member);
        });
    }

    // Writes the queue one frame at a time, each handler starting the next. Once the member is
    // closed nothing further is started.
    void WriteNext(const std::shared_ptr<Connection>& member) {
        if (member->writing || member->outgoing.empty() || member->closed) return;
        member->writing = true;
        member->ws.async_write(asio::buffer(member->outgoing.front()),
                               [self = Self(), member](beast::error_code error, size_t) {
                                   member->writing = false;
                                   if (!member->outgoing.empty()) {
                                       // Gives back what the rooms' Write added to `waiting`
                                       // before Send, which is how a member who reads slowly is
                                       // measured against `mostWaiting`.
                                       member->waiting -= member->outgoing.front().size();
                                       member->outgoing.pop_front();
                                   }
                                   if (error) {
                                       // The rest could not be sent either. The member's departure
                                       // is left to the read, which reports it through Left.
                                       member->outgoing.clear();
                                       member->waiting = 0;
                                       return;
                                   }
                                   self->WriteNext(member);
                               });
    }

    // Owned by Relay and only referred to here, so it must outlive the acceptor, timers and
    // streams built on it.
    asio::io_context& m_Io;
    asio::ssl::context m_Ssl;
    tcp::acceptor m_Acceptor;
    std::thread m_Thread;
    std::vector<std::weak_ptr<Connection>> m_Unjoined;
};

Relay::Relay(const std::filesystem::path& certificate, const std::filesystem::path& key, int port, RoomLookup lookup,
             Logger log, DepartureHandler departures, CarriageHandler carried, RelayLimits limits,
             StatusHandler statuses, PacketHandler packets)
    : m_Io(std::make_shared<boost::asio::io_context>()),
      m_Impl(std::make_shared<Impl>(*m_Io, certificate, key, port, std::move(lookup), std::move(log),
                                    std::move(departures), std::move(carried), limits, std::move(statuses),
                                    std::move(packets))) {
    m_Impl->Start();
}

Relay::~Relay() {
    m_Impl->Stop();
    // Destroying the context drops the operations in flight, and with them the last references to the relay's state.
    m_Impl.reset();
    // Comes after the Impl's reset, since an Impl let go later would destroy its acceptor on a
    // context that is gone.
    m_Io.reset();
}

int Relay::Port() const {
    return m_Impl->Port();
}

std::string Relay::Url(const std::string& hostName) const {
    // Ends without a slash, while kTokenPath has one, so a token is added after a "/".
    return "wss://" + hostName + ':' + std::to_string(Port()) + "/relay";
}

void Relay::SetFault(uint8_t to, RelayFault fault) {
    // Called directly on the caller's thread, not posted; Forward reads the faults under
    // m_FaultLock.
    m_Impl->SetFault(to, fault);
}

void Relay::Close(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code) {
    m_Impl->Close(sessionKey, peer, code);
}

Relay::Counts Relay::GetCounts() const {
    return m_Impl->ProcessCounts();
}

}  // namespace Korvex::Server
