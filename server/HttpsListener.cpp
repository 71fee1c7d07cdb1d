#include "server/HttpsListener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/TlsGroups.h"
#include "server/ServerKeys.h"

namespace Korvex::Server {
namespace {

constexpr int kBacklog = 256;
/// Seconds an idle connection stays open for the next request; stopping waits at most that long for a client that
/// keeps one open.
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveRequests = 1000;
constexpr size_t kMaxPathLength = 512;
/// What is read and dropped at most of a connection that an answer ends, and in steps of how much.
constexpr size_t kMostDrained = size_t{16} << 20;
constexpr size_t kDrainStep = size_t{16} << 10;
/// Of a header that a refusal's log line quotes.
constexpr size_t kMaxQuotedLength = 40;
/// A flood of refusals is logged once a second, with the count of those left out.
constexpr auto kRefusalLogInterval = std::chrono::seconds(1);
constexpr auto kWatchStep = std::chrono::milliseconds(50);
/// How long a body that has stopped short of its length is waited for before its request is refused.
constexpr auto kBodyPause = std::chrono::milliseconds(1000);

using Clock = std::chrono::steady_clock;

int PeerPort(socket_t socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET) {
        return 0;
    }
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

Incoming Describe(const httplib::Request& request, Engine::HttpMethod method) {
    return {.method = method,
            .path = request.path,
            .cookies = request.get_header_value("Cookie"),
            .ifNoneMatch = request.get_header_value("If-None-Match")};
}

/// Whether more of a body is on its way: bytes that TLS already holds, or bytes that reach the socket within
/// `kBodyPause`. A client sends its body at once after the headers; one that has sent less than its Content-Length and
/// waits, or has closed its side, sends no more.
bool BodyComing(const httplib::Request& request) {
    if (!request.ssl) return true;
    if (SSL_pending(request.ssl) > 0) return true;
    const int socket = SSL_get_fd(request.ssl);
    pollfd ready{.fd = socket, .events = POLLIN};
    if (::poll(&ready, 1, static_cast<int>(kBodyPause.count())) != 1) return false;
    char next = 0;
    return ::recv(socket, &next, 1, MSG_PEEK) > 0;
}

/// The body, read as it comes; `stoppedShort` tells a body that stopped before its Content-Length.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& read, Engine::Bytes& body,
              bool& stoppedShort) {
    // The length has passed its check: one number, within the largest body.
    const std::string header = request.get_header_value("Content-Length");
    size_t length = 0;
    std::from_chars(header.data(), header.data() + header.size(), length);
    const auto more = [&] {
        stoppedShort = body.size() < length && !BodyComing(request);
        return !stoppedShort;
    };
    if (!more()) return false;
    return read([&](const char* data, size_t size) {
        body.insert(body.end(), data, data + size);
        return body.size() <= HttpsListener::kMaxBodySize && more();
    });
}

/// A request refused for what its headers say of its body, before any of the body is read.
struct LengthFault {
    int status;
    std::string what;
};

/// The body must be announced by one plain decimal number of bytes (or by repeats of the same), within the largest
/// body taken: a length that is not a number, or that no body could have, is refused at once, where waiting for it
/// would hold a thread until the connection is cut.
std::optional<LengthFault> CheckLength(const httplib::Request& request) {
    const size_t count = request.get_header_value_count("Content-Length");
    std::string first;
    for (size_t index = 0; index < count; ++index) {
        const std::string value = request.get_header_value("Content-Length", index);
        const std::string quoted = '"' + value.substr(0, kMaxQuotedLength) + '"';
        uint64_t length = 0;
        if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) {
            return LengthFault{Status::BadRequest, "a request whose Content-Length is not a number: " + quoted};
        }
        if (index == 0) {
            first = value;
        } else if (value != first) {
            return LengthFault{Status::BadRequest, "a request with two Content-Lengths: \"" +
                                                       first.substr(0, kMaxQuotedLength) + "\" and " + quoted};
        }
        // Digits alone, so the only way to fail is a number past 64 bits.
        const bool tooLong = std::from_chars(value.data(), value.data() + value.size(), length).ec != std::errc();
        if (tooLong || length > HttpsListener::kMaxBodySize) {
            return LengthFault{Status::TooLarge, "a request whose Content-Length is too large: " + quoted};
        }
    }
    return std::nullopt;
}

/// Bytes that came with the request past the end that its Content-Length gives, already read from the connection:
/// they can only be a body longer than it said. The connection would otherwise wait for a next request that the
/// bytes held back, and drop it.
bool RanPastItsLength(const httplib::Request& request) {
    return request.ssl && SSL_pending(request.ssl) > 0;
}
constexpr const char* kOverran = "a request whose body ran past its Content-Length";
constexpr const char* kStoppedShort = "a request whose body stopped short of its Content-Length";

/// Reads and drops what the client still sends after an answer that ends its connection, until it stops or the
/// watch cuts it: a connection shut with bytes unread is reset, and a client still sending its body would lose the
/// answer with it.
void Drain(const SSL* tls) {
    std::array<char, kDrainStep> buffer;
    size_t drained = 0;
    while (drained < kMostDrained) {
        const int got = SSL_read(const_cast<SSL*>(tls), buffer.data(), static_cast<int>(buffer.size()));
        if (got <= 0) break;
        drained += static_cast<size_t>(got);
    }
}

void Write(const Engine::HttpResponse& answer, httplib::Response& response) {
    if (answer.outcome != Engine::HttpOutcome::Finished) {
        // The library closes the connection when a promised body fails to come.
        response.set_content_provider(1, "application/octet-stream",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = answer.status;
    response.body = Engine::AsText(answer.body);
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
}

}  // namespace

/// The connections being served, each with the time by which it must have sent what it is reading, and a thread that
/// cuts those that are late. Connections are known by their peer's port, which is unique on the loopback address.
class HttpsListener::Watch {
public:
    explicit Watch(Logger log) : m_Log(std::move(log)), m_Thread([this] { Run(); }) {}

    ~Watch() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }

    /// Follows each connection of the context from the start of its handshake to the release of its TLS state, which
    /// comes before its socket is closed.
    void Follow(SSL_CTX* context) {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, &OnTlsEvent);
    }

    /// A connection starts: its headers are due. When too many wait for theirs, the one that has waited longest is cut.
    /// Called on the thread that serves it from its handshake to its end.
    void Open(socket_t socket, int peerPort) {
        t_ServedPeer = peerPort;
        const std::scoped_lock lock(m_Mutex);
        const Clock::time_point now = Clock::now();
        m_Connections.push_back({socket, peerPort, now + kHeaderDeadline, now, true});
        const auto readers = std::ranges::count_if(m_Connections, &Connection::reading);
        if (static_cast<size_t>(readers) > kMaxReaders) {
            auto oldest = std::ranges::min_element(m_Connections, [](const Connection& a, const Connection& b) {
                return std::make_pair(!a.reading, a.since) < std::make_pair(!b.reading, b.since);
            });
            Cut(*oldest, "too many connections were waiting for their requests");
        }
    }

    /// The connection's handshake is complete: whatever ends it from now on, it was no refused handshake.
    void Handshaken(socket_t socket) {
        const std::scoped_lock lock(m_Mutex);
        for (Connection& each : m_Connections) {
            if (each.socket == socket) each.handshaken = true;
        }
    }

    /// Returns whether the connection had its line already: the server shut it, or its handshake was complete.
    bool Close(socket_t socket) {
        const std::scoped_lock lock(m_Mutex);
        bool accounted = false;
        std::erase_if(m_Connections, [socket, &accounted](const Connection& each) {
            accounted = accounted || (each.socket == socket && (each.ended || each.handshaken));
            return each.socket == socket;
        });
        return accounted;
    }

    void HeadersRead(int peerPort) { Expect(peerPort, kBodyDeadline, true); }
    void BodyRead(int peerPort) { Expect(peerPort, {}, false); }
    /// The next request may follow after the connection has been idle for the keep-alive time, unless the answer
    /// was a refusal that ends the connection, or it `ends` here. Returns whether the connection had been ended
    /// before this answer: what the library still reads of it then is what followed the request that ended it.
    bool Answered(int peerPort, bool ends) {
        const std::scoped_lock lock(m_Mutex);
        bool endedBefore = false;
        for (Connection& each : m_Connections) {
            if (each.peerPort != peerPort) continue;
            endedBefore = each.ended;
            if (each.ending || ends) {
                // The answer is on its way: the client reads it, then the connection's end.
                if (!each.ended) ::shutdown(each.socket, SHUT_RDWR);
                each.ended = true;
                each.deadline = Clock::time_point::max();
                each.reading = false;
            } else {
                each.reading = true;
                each.since = Clock::now();
                each.deadline = each.since + std::chrono::seconds(kKeepAliveSeconds) + kHeaderDeadline;
            }
        }
        return endedBefore;
    }

    /// Whether the connection ends after this answer, as a refusal asked. Its client may still be sending the body
    /// that the refusal did not read: it has until the body's deadline to finish.
    bool Ending(int peerPort) {
        const std::scoped_lock lock(m_Mutex);
        for (Connection& each : m_Connections) {
            if (each.peerPort == peerPort && each.ending && !each.ended) {
                each.reading = true;
                each.deadline = Clock::now() + kBodyDeadline;
                return true;
            }
        }
        return false;
    }

    /// Answers the request with the status alone, logs the refusal and ends the connection once it is answered.
    void RefuseAndClose(const httplib::Request& request, httplib::Response& response, int status,
                        const std::string& what) {
        Refused(what);
        {
            const std::scoped_lock lock(m_Mutex);
            for (Connection& each : m_Connections) {
                if (each.peerPort == request.remote_port) each.ending = true;
            }
        }
        response.status = status;
        response.set_header("Connection", "close");
    }

    /// Notes that a request got past the first checks to the routes; `WasRouted` asks once it is answered. A request
    /// lives at one address from its headers to its answer.
    void Routed(const void* request) {
        const std::scoped_lock lock(m_Mutex);
        // A request whose connection broke before its answer is never asked about: forget such ones in bulk.
        if (m_Routed.size() >= kThreads * 64) m_Routed.clear();
        m_Routed.insert(request);
    }
    bool WasRouted(const void* request) {
        const std::scoped_lock lock(m_Mutex);
        return m_Routed.erase(request) > 0;
    }

    /// Logs a refusal, or counts it under its reason when another was logged less than a second ago; the watcher
    /// logs the counted ones, one line a reason, once that second is over.
    void Refused(const std::string& what) {
        std::vector<std::string> lines;
        {
            const std::scoped_lock lock(m_Mutex);
            const Clock::time_point now = Clock::now();
            if (now - m_LastLogged < kRefusalLogInterval) {
                ++m_Unlogged[what];
                return;
            }
            lines = TakeUnlogged(now);
            lines.push_back("refused " + what);
        }
        Log(lines);
    }

    /// The peer port of the connection that the calling thread serves: the library gives none with a request whose
    /// first line it could not read.
    static int ServedPeer() { return t_ServedPeer; }

private:
    static int ConnectionIndex() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnTlsFreed);
        return index;
    }

    static void OnTlsEvent(const SSL* tls, int where, int) {
        auto* watch = static_cast<Watch*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
        if ((where & SSL_CB_HANDSHAKE_DONE) != 0) {
            if (SSL_get_ex_data(tls, ConnectionIndex())) watch->Handshaken(SSL_get_fd(tls));
            return;
        }
        if ((where & SSL_CB_HANDSHAKE_START) == 0 || SSL_get_ex_data(tls, ConnectionIndex())) {
            return;
        }
        const socket_t socket = SSL_get_fd(tls);
        watch->Open(socket, PeerPort(socket));
        SSL_set_ex_data(const_cast<SSL*>(tls), ConnectionIndex(), watch);
    }

    static void OnTlsFreed(void* parent, void* data, CRYPTO_EX_DATA*, int, long, void*) {
        auto* watch = static_cast<Watch*>(data);
        if (!watch) {
            return;
        }
        const auto* tls = static_cast<const SSL*>(parent);
        // One that the server shut has had its line, and the shutting leaves its TLS state unfinished; so does one that
        // its client closed once its handshake was complete, after an answer or before any request, with TLS's own
        // end or without it, which leaves the state in error.
        if (!watch->Close(SSL_get_fd(tls)) && !SSL_is_init_finished(tls)) {
            watch->Refused("a connection that did not complete its TLS handshake");
        }
    }

    struct Connection {
        socket_t socket;
        int peerPort;
        Clock::time_point deadline;
        Clock::time_point since;
        bool reading;
        /// Ends once its request is answered.
        bool ending = false;
        /// Shut by the server.
        bool ended = false;
        /// Its TLS handshake is complete.
        bool handshaken = false;
    };

    void Expect(int peerPort, Clock::duration within, bool reading) {
        const std::scoped_lock lock(m_Mutex);
        for (Connection& each : m_Connections) {
            if (each.peerPort == peerPort) {
                each.reading = reading;
                each.since = Clock::now();
                each.deadline = reading ? each.since + within : Clock::time_point::max();
            }
        }
    }

    /// With the lock held: the lines for the refusals counted since the last one logged, which starts a new second.
    std::vector<std::string> TakeUnlogged(Clock::time_point now) {
        std::vector<std::string> lines;
        for (const auto& [what, count] : m_Unlogged) {
            lines.push_back("refused " + what + " (" + std::to_string(count) + (count == 1 ? " time" : " times") +
                            " in the second before)");
        }
        m_Unlogged.clear();
        m_LastLogged = now;
        return lines;
    }

    void Log(const std::vector<std::string>& lines) const {
        if (m_Log) {
            for (const std::string& line : lines) {
                m_Log(line);
            }
        }
    }

    /// With the lock held. The thread that serves the connection finds its socket shut and lets go of it.
    void Cut(Connection& connection, const char* why) {
        ::shutdown(connection.socket, SHUT_RDWR);
        connection.ended = true;
        connection.deadline = Clock::time_point::max();
        connection.reading = false;
        if (why) m_Pending.push_back(why);
    }

    void Run() {
        std::unique_lock lock(m_Mutex);
        while (!m_Stopping) {
            m_Wake.wait_for(lock, kWatchStep);
            const Clock::time_point now = Clock::now();
            for (Connection& each : m_Connections) {
                if (each.deadline <= now) {
                    // One that is ending was logged with the refusal that ends it.
                    Cut(each, each.ending ? nullptr : "a connection that sent its request too slowly");
                }
            }
            std::vector<std::string> pending = std::exchange(m_Pending, {});
            std::vector<std::string> lines;
            if (!m_Unlogged.empty() && now - m_LastLogged >= kRefusalLogInterval) {
                lines = TakeUnlogged(now);
            }
            lock.unlock();
            Log(lines);
            for (const std::string& why : pending) {
                Refused(why);
            }
            lock.lock();
        }
    }

    static thread_local int t_ServedPeer;

    Logger m_Log;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<Connection> m_Connections;
    std::vector<std::string> m_Pending;
    std::set<const void*> m_Routed;
    Clock::time_point m_LastLogged;
    std::map<std::string, int> m_Unlogged;
    bool m_Stopping = false;
    std::thread m_Thread;
};

thread_local int HttpsListener::Watch::t_ServedPeer = 0;

Engine::HttpResponse EmptyAnswer(int status) {
    return {.outcome = Engine::HttpOutcome::Finished, .status = status};
}

class HttpsListener::Socket : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    /// The port, or -1.
    int Bind(int port) {
        if (port == 0) {
            port = bind_to_any_port(kAddress);
        } else if (!bind_to_port(kAddress, port)) {
            port = -1;
        }
        // The library's queue of five overflows when a client fetches many bundles at once.
        return port > 0 && ::listen(svr_sock_, kBacklog) == 0 ? port : -1;
    }
};

HttpsListener::HttpsListener(const ServerKeys& keys, int port, Handler handler, Logger log)
    : m_Watch(std::make_unique<Watch>(std::move(log))),
      m_Socket(std::make_unique<Socket>(keys.CertificateFile().c_str(), keys.CertificateKeyFile().c_str())) {
    if (!m_Socket->is_valid()) {
        throw std::runtime_error(keys.CertificateFile().string() + " is damaged");
    }
    m_Watch->Follow(m_Socket->ssl_context());
    if (SSL_CTX_set1_groups_list(m_Socket->ssl_context(), Engine::kTlsGroups) != 1) {
        throw std::runtime_error("cannot choose the key-exchange groups");
    }
    m_Socket->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    m_Socket->set_tcp_nodelay(true);
    m_Socket->set_payload_max_length(kMaxBodySize);
    // A connection serves many requests, so that a client pays for one handshake and not one a request.
    m_Socket->set_keep_alive_max_count(kKeepAliveRequests);
    m_Socket->set_keep_alive_timeout(kKeepAliveSeconds);
    // Not the library's default, which would let two servers share one port.
    m_Socket->set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    Watch& watch = *m_Watch;
    m_Socket->set_pre_routing_handler([handler, &watch](const httplib::Request& request, httplib::Response& response) {
        watch.Routed(&request);
        watch.HeadersRead(request.remote_port);
        if (request.method != "GET" && request.method != "POST") {
            watch.Refused("a request of the method " + request.method.substr(0, kMaxPathLength / 8));
        } else if (request.path.size() > kMaxPathLength) {
            watch.Refused("a request for a path of " + std::to_string(request.path.size()) + " characters");
        } else if (const std::optional<LengthFault> fault = CheckLength(request)) {
            // Its body, if any, is never read: nothing after it on the connection could be told from it.
            watch.RefuseAndClose(request, response, fault->status, fault->what);
            if (fault->status == Status::TooLarge && request.method == "POST") {
                // A call whose body is too large gets the error answer that the game reads, as it always has.
                Incoming incoming = Describe(request, Engine::HttpMethod::Post);
                incoming.bodyRefused = true;
                Write(handler(incoming), response);
            }
            return httplib::Server::HandlerResponse::Handled;
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = Status::BadRequest;
        return httplib::Server::HandlerResponse::Handled;
    });
    // Called once a request is answered, also one that was refused before it reached the routes.
    m_Socket->set_logger([&watch](const httplib::Request& request, const httplib::Response& response) {
        // A request that could not be read leaves nothing on the connection that could be told apart: it ends.
        const bool unread = !watch.WasRouted(&request) && response.status >= Status::BadRequest;
        const int peer = request.remote_port > 0 ? request.remote_port : Watch::ServedPeer();
        if (request.ssl && watch.Ending(peer)) Drain(request.ssl);
        if (!watch.Answered(peer, unread) && unread) {
            watch.Refused("a request that could not be read (HTTP " + std::to_string(response.status) + ")");
        }
    });
    m_Socket->Get("[^]*", [handler, &watch](const httplib::Request& request, httplib::Response& response) {
        watch.BodyRead(request.remote_port);
        if (RanPastItsLength(request)) return watch.RefuseAndClose(request, response, Status::BadRequest, kOverran);
        Write(handler(Describe(request, Engine::HttpMethod::Get)), response);
    });
    m_Socket->Post("[^]*", [handler, &watch](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
        Incoming incoming = Describe(request, Engine::HttpMethod::Post);
        bool stoppedShort = false;
        if (request.is_multipart_form_data() || !ReadBody(request, read, incoming.body, stoppedShort)) {
            incoming.bodyRefused = true;
            incoming.body.clear();
        }
        watch.BodyRead(request.remote_port);
        if (stoppedShort) {
            return watch.RefuseAndClose(request, response, Status::BadRequest, kStoppedShort);
        }
        if (RanPastItsLength(request)) return watch.RefuseAndClose(request, response, Status::BadRequest, kOverran);
        Write(handler(incoming), response);
    });

    m_Port = m_Socket->Bind(port);
    if (m_Port < 0) {
        throw std::runtime_error(std::string("cannot listen on ") + kAddress + ":" + std::to_string(port));
    }
    m_Thread = std::thread([socket = m_Socket.get()] { socket->listen_after_bind(); });
    // A request to stop is lost unless the loop is already running.
    while (!m_Socket->is_running()) {
        std::this_thread::yield();
    }
}

HttpsListener::~HttpsListener() {
    // An idle connection holds one of the threads until it times out, and stopping waits for the threads: a client
    // in this process lets go of its idle ones first.
    Engine::HttpClient::CloseIdleConnections();
    m_Socket->stop();
    m_Thread.join();
}

}  // namespace Korvex::Server
