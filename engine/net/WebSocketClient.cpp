/*
 * Runs a WebSocket connection, plain or over TLS, on an I/O context and thread of its own, behind
 * a handle that ends both when destroyed. The connection goes through lookup, connect, TLS and
 * WebSocket handshake, with each completion starting the next step, and then lives on a read loop,
 * a write queue and a ping timer. Send, Close and SetPaused touch only atomics on the caller's
 * thread and post the rest, so the other state needs no lock. The end is reported at most once, as
 * an error or as a close, and handlers run on the connection's thread.
 */
#include "engine/net/WebSocketClient.h"

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>
#include <variant>

#include "engine/net/TlsGroups.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Guards s_Factory, which Open may read on one thread while SetFactory replaces it on another.
std::mutex s_FactoryLock;
WebSocketClient::Factory s_Factory;
// The read rate for connections whose options name none; 0 leaves reading unbounded. Open copies
// it into the options, so a change reaches only connections opened later.
std::atomic<size_t> s_MostBytesReadASecond = 0;
/// What the socket of a connection read at a bounded rate holds unread: little, as over a slow link, so that what
/// is not read yet waits on the sender's side and not in this machine's buffers.
constexpr int kSlowLinkReceiveBuffer = 4096;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<Address> ParseUri(const std::string& uri) {
    static const std::regex kPattern(R"(^(wss?)://([^/:?#]+)(?::(\d{1,5}))?([^#]*)$)", std::regex::icase);
    std::smatch match;
    if (!std::regex_match(uri, match, kPattern)) {
        return std::nullopt;
    }
    Address address;
    // The pattern admits only "ws" and "wss", in any case, so the length tells them apart.
    address.secure = match[1].length() == 3;
    address.host = match[2];
    address.port = match[3].matched ? std::string(match[3]) : (address.secure ? "443" : "80");
    address.target = match[4].length() == 0 ? "/" : std::string(match[4]);
    return address;
}

/// The connection's state lives here, shared with the operations in flight, so that a late completion finds it.
class BeastClient final : public WebSocketClient, public std::enable_shared_from_this<BeastClient> {
public:
    using Plain = websocket::stream<beast::tcp_stream>;
    using Secure = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    BeastClient(asio::io_context& io, Address address, Handlers handlers, Options options)
        : m_Io(io),
          m_Address(std::move(address)),
          m_Handlers(std::move(handlers)),
          m_Options(std::move(options)),
          m_Ssl(asio::ssl::context::tls_client),
          m_Resolver(m_Io),
          m_PingTimer(m_Io),
          m_ReadTimer(m_Io),
          m_Guard(asio::make_work_guard(m_Io)) {}

    // Kept out of the constructor, since shared_from_this works only once a shared_ptr owns the
    // object. The thread may enter run before Begin is posted; m_Guard keeps run from returning in
    // the meantime.
    void Start() {
        m_Thread = std::thread([self = shared_from_this()] { self->m_Io.run(); });
        asio::post(m_Io, [self = shared_from_this()] { self->Begin(); });
    }

    /// Called by the owning handle: ends the thread. The handle then destroys the I/O context, which drops the
    /// operations still in flight and with them the last references to this object.
    void Shutdown() {
        if (m_Closing.load()) {
            // A close that has begun gets a moment to finish its handshake, so that the peer hears the code.
            std::unique_lock lock(m_DoneLock);
            // Ends early once Closed or Fail sets m_Reported, which both do after the caller's
            // handler has returned.
            m_DoneWake.wait_for(lock, std::chrono::seconds(1), [this] { return m_Reported.load(); });
        }
        // Set before the context stops, so that a completion still running meanwhile finds it and
        // starts no further step.
        m_Stopped = true;
        m_Guard.reset();
        m_Io.stop();
        if (m_Thread.joinable()) {
            // After this no handler runs any more. A thread cannot join itself, so a handler must
            // not destroy the handle.
            m_Thread.join();
        }
    }

    bool IsOpen() const override { return m_Open.load(); }

    // True means that the message was handed to the I/O thread, not that it was sent: if the
    // connection breaks afterwards, the queue is dropped.
    bool Send(ByteView message) override {
        if (!m_Open.load()) {
            return false;
        }
        // The caller's bytes may be gone by the time the I/O thread takes the message.
        auto copy = std::make_shared<Bytes>(message.begin(), message.end());
        asio::post(m_Io, [self = shared_from_this(), copy] {
            self->m_Outgoing.push_back(std::move(*copy));
            self->WriteNext();
        });
        return true;
    }

    // Clears m_Open at once, so that a later Send is turned down, while messages posted earlier
    // still go out ahead of the close frame. An open connection then does the closing handshake;
    // one still being set up is cut off and reported as going away. A second call has no further
    // effect, as m_CloseBegun is set by then.
    void Close(int code, std::string reason) override {
        const bool wasOpen = m_Open.exchange(false);
        // Lets Shutdown know of the close even if the posted part has not run yet.
        m_Closing = true;
        asio::post(m_Io, [self = shared_from_this(), code, reason = std::move(reason), wasOpen] {
            if (self->m_Stopped || self->m_CloseBegun) {
                return;
            }
            self->m_CloseBegun = true;
            self->m_PingTimer.cancel();
            if (!wasOpen) {
                // Stops whichever step of the setup is pending. A completion that then comes with
                // an error ends in Fail, which ignores it because Closed has already reported.
                self->m_Resolver.cancel();
                self->Lowest([](auto& socket) {
                    beast::error_code ignored;
                    socket.close(ignored);
                });
                self->Closed(static_cast<int>(websocket::close_code::going_away), "aborted");
                return;
            }
            self->m_CloseAfterWrites =
                websocket::close_reason(static_cast<websocket::close_code>(code), beast::string_view(reason));
            // With a write in flight, the close is left to WriteNext, which sends it once the
            // queue is empty.
            if (!self->m_Writing) {
                self->SendClose();
            }
        });
    }

    // Stops the pings of m_PingTimer; reading and sending go on. The timer is cancelled on
    // resuming too, so that a repeated call restarts the interval instead of starting a second
    // chain of pings. Before the connection opens only the flag is kept, and SchedulePing honours
    // it later.
    void SetPaused(bool paused) override {
        asio::post(m_Io, [self = shared_from_this(), paused] {
            self->m_Paused = paused;
            self->m_PingTimer.cancel();
            if (!paused && self->m_Open.load()) {
                self->SchedulePing();
            }
        });
    }

private:
    // Runs the action on whichever stream Begin made, so the action must compile for both types.
    // Until then the variant holds a null pointer and the action is skipped.
    template <class F>
    void WithStream(F&& action) {
        if (auto* secure = std::get_if<std::unique_ptr<Secure>>(&m_Stream); secure && *secure) {
            action(**secure);
        } else if (auto* plain = std::get_if<std::unique_ptr<Plain>>(&m_Stream); plain && *plain) {
            action(**plain);
        }
    }

    // Reaches the TCP socket beneath the WebSocket layer and, where there is one, the TLS layer.
    template <class F>
    void Lowest(F&& action) {
        WithStream([&](auto& stream) { action(beast::get_lowest_layer(stream).socket()); });
    }

    void Begin() {
        if (m_Stopped) {
            return;
        }
        if (m_Address.secure) {
            m_Ssl.set_verify_mode(asio::ssl::verify_peer);
            beast::error_code error;
            // A named file takes the place of the system's default certificates; they are not
            // loaded as well.
            if (m_Options.caFile.empty()) {
                m_Ssl.set_default_verify_paths(error);
            } else {
                m_Ssl.load_verify_file(m_Options.caFile, error);
            }
            if (error) {
                Fail("cannot read the certificate to trust: " + error.message());
                return;
            }
            m_Ssl.set_verify_callback(asio::ssl::host_name_verification(m_Address.host));
            if (SSL_CTX_set1_groups_list(m_Ssl.native_handle(), kTlsGroups) != 1) {
                Fail("cannot choose the key-exchange groups");
                return;
            }
            // Made only after the context is set up, because an SSL object takes over the
            // context's settings when it is created.
            m_Stream = std::make_unique<Secure>(m_Io, m_Ssl);
        } else {
            m_Stream = std::make_unique<Plain>(m_Io);
        }
        // connectHost changes only where the connection goes. The port, the TLS server name, the
        // certificate check and the Host header still come from the address.
        const std::string dial = m_Options.connectHost.empty() ? m_Address.host : m_Options.connectHost;
        m_Resolver.async_resolve(
            dial, m_Address.port,
            [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                self->OnResolved(error, std::move(found));
            });
    }

    void OnResolved(beast::error_code error, const tcp::resolver::results_type& found) {
        if (m_Stopped) {
            return;
        }
        if (error) {
            Fail("cannot resolve " + m_Address.host + ": " + error.message());
            return;
        }
        WithStream([&](auto& stream) {
            auto& layer = beast::get_lowest_layer(stream);
            // One deadline covers both the connecting and the TLS handshake; OnTlsDone lifts it.
            layer.expires_after(m_Options.connectTimeout);
            // Without a bound on the rate, the overload that takes the whole result tries the
            // addresses in turn until one accepts.
            if (m_Options.mostBytesReadASecond == 0 || found.empty()) {
                layer.async_connect(found, [self = shared_from_this()](beast::error_code connected, auto) {
                    self->OnConnected(connected);
                });
                return;
            }
            // The receive buffer is set before the connection, as the window that it offers the peer is settled
            // then; so only the first address is tried.
            const tcp::endpoint endpoint = found.begin()->endpoint();
            beast::error_code opened;
            layer.socket().open(endpoint.protocol(), opened);
            // The option is set only on a socket that did open, so that an error from opening is
            // the one reported.
            if (!opened) {
                layer.socket().set_option(asio::socket_base::receive_buffer_size(kSlowLinkReceiveBuffer), opened);
            }
            if (opened) {
                Fail("cannot open the socket: " + opened.message());
                return;
            }
            layer.async_connect(
                endpoint, [self = shared_from_this()](beast::error_code connected) { self->OnConnected(connected); });
        });
    }

    void OnConnected(beast::error_code error) {
        if (m_Stopped) {
            return;
        }
        if (error) {
            Fail("cannot connect: " + error.message());
            return;
        }
        // Nagle's algorithm could hold small messages back. Failing to turn it off costs only
        // latency, so the error is ignored.
        Lowest([](auto& socket) {
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
        });
        if (auto* secure = std::get_if<std::unique_ptr<Secure>>(&m_Stream)) {
            // Must be set before the handshake, whose first message carries the name; a server
            // with several hosts chooses its certificate by it.
            SSL_set_tlsext_host_name((*secure)->next_layer().native_handle(), m_Address.host.c_str());
            (*secure)->next_layer().async_handshake(
                asio::ssl::stream_base::client,
                [self = shared_from_this()](beast::error_code shaken) { self->OnTlsDone(shaken); });
        } else {
            // A plain connection has no TLS step and goes straight on to the WebSocket handshake.
            OnTlsDone({});
        }
    }

    void OnTlsDone(beast::error_code error) {
        if (m_Stopped) {
            return;
        }
        if (error) {
            Fail("the TLS handshake failed: " + error.message());
            return;
        }
        WithStream([&](auto& stream) {
            // The WebSocket stream has timeouts of its own from here on. The TCP layer's deadline
            // would otherwise keep running and cut off a working connection.
            beast::get_lowest_layer(stream).expires_never();
            websocket::stream_base::timeout timeouts;
            timeouts.handshake_timeout = m_Options.connectTimeout;
            // The stream counts any frame as a sign of life only between its own pings: without them it would time out
            // a connection that carried no message for a while, pings and pongs notwithstanding.
            timeouts.idle_timeout = m_Options.receiveTimeout;
            timeouts.keep_alive_pings = true;
            stream.set_option(timeouts);
            stream.binary(true);
            // With automatic fragmenting off, a message goes out as a single frame.
            stream.auto_fragment(false);
            const std::string host = m_Address.host + ':' + m_Address.port;
            stream.async_handshake(host, m_Address.target, [self = shared_from_this()](beast::error_code shaken) {
                self->OnHandshake(shaken);
            });
        });
    }

    void OnHandshake(beast::error_code error) {
        if (m_Stopped) {
            return;
        }
        if (error) {
            Fail("the WebSocket handshake failed: " + error.message());
            return;
        }
        // Close may have run when the successful end of this handshake was already queued. It has
        // then reported the end, so the connection must not be announced as open.
        if (m_CloseBegun) {
            return;
        }
        // Set before the handler is called, so that a Send made from onOpen is accepted.
        m_Open = true;
        if (m_Handlers.onOpen) {
            m_Handlers.onOpen();
        }
        SchedulePing();
        // Reading starts after onOpen has returned, so no message reaches the caller before it.
        Read();
    }

    // Reads one whole message. Only OnRead and the timer it sets start the next, so no two reads
    // overlap, which the stream does not allow.
    void Read() {
        WithStream([&](auto& stream) {
            stream.async_read(m_Buffer,
                              [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
        });
    }

    void OnRead(beast::error_code error) {
        if (m_Stopped) {
            return;
        }
        if (error) {
            m_Open = false;
            m_PingTimer.cancel();
            // This error means that the closing handshake is complete, whichever side began it;
            // the stream then holds the code and reason that the peer sent.
            if (error == websocket::error::closed) {
                int code = 0;
                std::string reason;
                WithStream([&](auto& stream) {
                    code = stream.reason().code;
                    reason = std::string(stream.reason().reason.c_str());
                });
                Closed(code, reason);
            } else if (m_CloseBegun) {
                Closed(static_cast<int>(websocket::close_code::going_away), error.message());
            } else {
                Fail(error.message());
            }
            return;
        }
        const auto data = m_Buffer.cdata();
        // A flat_buffer keeps the message in one piece, so two pointers span it. The copy belongs
        // to the handler, and the buffer is emptied for the next read.
        Bytes message(static_cast<const uint8_t*>(data.data()), static_cast<const uint8_t*>(data.data()) + data.size());
        m_Buffer.consume(m_Buffer.size());
        const size_t size = message.size();
        if (m_Handlers.onMessage) {
            m_Handlers.onMessage(std::move(message));
        }
        if (m_Options.mostBytesReadASecond == 0) {
            Read();
            return;
        }
        // The next read waits until the bytes read so far have taken their time at the bounded rate, counted from
        // when the last read was due or from now, whichever is later: an idle link saves up nothing for later.
        const auto now = std::chrono::steady_clock::now();
        // At 4096 bytes a second, a message of 1024 bytes puts the next read off by 0.25 seconds.
        // The division is done in double, as whole numbers would cut that to 0.
        m_ReadDue = std::max(m_ReadDue, now) +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(
                        static_cast<double>(size) / static_cast<double>(m_Options.mostBytesReadASecond)));
        m_ReadTimer.expires_at(m_ReadDue);
        m_ReadTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->m_Stopped) {
                return;
            }
            self->Read();
        });
    }

    // Keeps at most one write in flight: a call during a write returns at once, and the write's
    // completion calls again. The front message stays queued until then, since async_write refers
    // to its bytes without copying them, and adding to the back of a deque does not move them.
    void WriteNext() {
        if (m_Writing || m_Stopped) {
            return;
        }
        if (m_Outgoing.empty()) {
            if (m_CloseAfterWrites) {
                SendClose();
            }
            return;
        }
        m_Writing = true;
        WithStream([&](auto& stream) {
            stream.async_write(asio::buffer(m_Outgoing.front()),
                               [self = shared_from_this()](beast::error_code error, size_t) {
                                   self->m_Writing = false;
                                   if (!self->m_Outgoing.empty()) {
                                       self->m_Outgoing.pop_front();
                                   }
                                   if (error) {
                                       self->m_Outgoing.clear();
                                       return;  // the read side reports the broken connection
                                   }
                                   self->WriteNext();
                               });
        });
    }

    // Called only with no write in flight, so clearing the queue takes no bytes away from one.
    // Resetting m_CloseAfterWrites keeps a later WriteNext from sending the close again.
    void SendClose() {
        const websocket::close_reason reason = *m_CloseAfterWrites;
        m_CloseAfterWrites.reset();
        m_Outgoing.clear();
        WithStream([&](auto& stream) {
            stream.async_close(reason, [self = shared_from_this(), reason](beast::error_code) {
                // The read loop ends with the closing handshake and reports it; a broken close reports here.
                if (!self->m_Reported) {
                    self->Closed(reason.code, std::string(reason.reason.c_str()));
                }
            });
        });
    }

    // Arms one ping, whose completion sends it and arms the next. An interval of 0 or less or a
    // pause ends the chain, and so does cancelling the timer, as the wait then completes with an
    // error.
    void SchedulePing() {
        if (m_Stopped) {
            return;
        }
        if (m_Options.pingInterval.count() <= 0 || m_Paused) {
            return;
        }
        m_PingTimer.expires_after(m_Options.pingInterval);
        m_PingTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || !self->m_Open.load() || self->m_Stopped) {
                return;
            }
            // The empty handler holds self, which keeps the stream alive until the ping is
            // written.
            self->WithStream([&](auto& stream) { stream.async_ping({}, [self](beast::error_code) {}); });
            self->SchedulePing();
        });
    }

    // Only this and Fail report the end, and m_Reported lets just the first report through. Once
    // Shutdown has set m_Stopped, neither calls a handler.
    void Closed(int code, std::string reason) {
        if (m_Reported || m_Stopped) {
            return;
        }
        m_Open = false;
        if (m_Handlers.onClose) {
            m_Handlers.onClose(code, std::move(reason));
        }
        // Taken after the handler has returned, so that the handler never runs under it. Setting
        // the flag without the lock could fall between Shutdown's check and its wait, and the
        // wake-up would be lost.
        const std::lock_guard lock(m_DoneLock);
        m_Reported = true;
        m_DoneWake.notify_all();
    }

    // Once Close has begun, a failure is passed on as a close with the going-away code, since the
    // caller has already asked for the end.
    void Fail(std::string reason) {
        if (m_Reported || m_Stopped) {
            return;
        }
        if (m_CloseBegun) {
            Closed(static_cast<int>(websocket::close_code::going_away), std::move(reason));
            return;
        }
        m_Open = false;
        m_PingTimer.cancel();
        if (m_Handlers.onError) {
            m_Handlers.onError(std::move(reason));
        }
        const std::lock_guard lock(m_DoneLock);
        m_Reported = true;
        m_DoneWake.notify_all();
    }

    // Owned by Handle, which destroys it only after the thread has been joined.
    asio::io_context& m_Io;
    Address m_Address;
    Handlers m_Handlers;
    Options m_Options;
    asio::ssl::context m_Ssl;
    tcp::resolver m_Resolver;
    asio::steady_timer m_PingTimer;
    /// Holds the next read of a connection read at a bounded rate until it is due.
    asio::steady_timer m_ReadTimer;
    // Starts at the clock's epoch, which lies in the past, so the first delay is counted from the
    // current time.
    std::chrono::steady_clock::time_point m_ReadDue{};
    // Keeps run from returning while no operation is pending, until Shutdown resets it.
    asio::executor_work_guard<asio::io_context::executor_type> m_Guard;
    std::variant<std::unique_ptr<Plain>, std::unique_ptr<Secure>> m_Stream;
    beast::flat_buffer m_Buffer;
    // While m_Writing is set, the front message is the one being written and must stay in place.
    std::deque<Bytes> m_Outgoing;
    std::optional<websocket::close_reason> m_CloseAfterWrites;
    std::thread m_Thread;
    std::atomic<bool> m_Open = false;
    // This flag and the next two are plain, as only the I/O thread touches them.
    bool m_Writing = false;
    bool m_CloseBegun = false;
    bool m_Paused = false;
    std::atomic<bool> m_Reported = false;
    std::atomic<bool> m_Closing = false;
    std::mutex m_DoneLock;
    std::condition_variable m_DoneWake;
    std::atomic<bool> m_Stopped = false;
};

/// What the caller holds: destroying it ends the connection's thread.
class Handle final : public WebSocketClient {
public:
    Handle(std::unique_ptr<asio::io_context> io, std::shared_ptr<BeastClient> client)
        : m_Io(std::move(io)), m_Client(std::move(client)) {}
    // The order matters. Shutdown joins the thread; then this reference to the client goes, while
    // the context that its timers and resolver use still exists; the context goes last, with the
    // operations that may still hold the client.
    ~Handle() override {
        m_Client->Shutdown();
        m_Client.reset();
        m_Io.reset();
    }

    bool IsOpen() const override { return m_Client->IsOpen(); }
    bool Send(ByteView message) override { return m_Client->Send(message); }
    void Close(int code, std::string reason) override { m_Client->Close(code, std::move(reason)); }
    void SetPaused(bool paused) override { m_Client->SetPaused(paused); }

private:
    std::unique_ptr<asio::io_context> m_Io;
    std::shared_ptr<BeastClient> m_Client;
};

/// A connection whose address could not be read: it reports so on a thread of its own, as any failure comes.
class Refused final : public WebSocketClient {
public:
    // The thread starts here, so onError may run before Open has returned the client to its
    // caller.
    Refused(Handlers handlers, std::string reason)
        : m_Thread([handlers = std::move(handlers), reason = std::move(reason)] {
              if (handlers.onError) {
                  handlers.onError(reason);
              }
          }) {}
    // Waits for onError to return, so the handler cannot outlive this object.
    ~Refused() override { m_Thread.join(); }

    bool IsOpen() const override { return false; }
    bool Send(ByteView) override { return false; }
    void Close(int, std::string) override {}
    void SetPaused(bool) override {}

private:
    std::thread m_Thread;
};

}  // namespace

void WebSocketClient::SetMostBytesReadASecond(size_t bytesPerSecond) {
    s_MostBytesReadASecond = bytesPerSecond;
}

void WebSocketClient::SetFactory(Factory factory) {
    const std::lock_guard lock(s_FactoryLock);
    s_Factory = std::move(factory);
}

std::unique_ptr<WebSocketClient> WebSocketClient::Open(const std::string& uri, Handlers handlers, Options options) {
    // Filled in before the factory is asked, so that a client it makes is given the common rate
    // too.
    if (options.mostBytesReadASecond == 0) {
        options.mostBytesReadASecond = s_MostBytesReadASecond;
    }
    {
        const std::lock_guard lock(s_FactoryLock);
        if (s_Factory) {
            // A factory takes over entirely, and the address is not parsed here. It runs under the
            // lock, so it must not call Open or SetFactory itself.
            return s_Factory(uri, std::move(handlers), std::move(options));
        }
    }
    std::optional<Address> address = ParseUri(uri);
    if (!address) {
        return std::make_unique<Refused>(std::move(handlers), "not a WebSocket address");
    }
    auto io = std::make_unique<asio::io_context>();
    auto client = std::make_shared<BeastClient>(*io, std::move(*address), std::move(handlers), std::move(options));
    // Handlers may be called from here on, even before the caller has the handle.
    client->Start();
    return std::make_unique<Handle>(std::move(io), std::move(client));
}

}  // namespace Engine
