#include "server/HttpsListener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/net/HttpClient.h"
#include "server/ServerKeys.h"

namespace Korvex::Server {
namespace {

constexpr int kBacklog = 256;
/// Seconds an idle connection stays open for the next request; stopping waits at most that long for a client that
/// keeps one open.
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveRequests = 1000;
constexpr size_t kMaxPathLength = 512;
/// A flood of refusals is logged once a second, with the count of those left out.
constexpr auto kRefusalLogInterval = std::chrono::seconds(1);
constexpr auto kWatchStep = std::chrono::milliseconds(50);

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

bool ReadBody(const httplib::ContentReader& read, Engine::Bytes& body) {
    return read([&body](const char* data, size_t length) {
        body.insert(body.end(), data, data + length);
        return body.size() <= HttpsListener::kMaxBodySize;
    });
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
    void Open(socket_t socket, int peerPort) {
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

    void Close(socket_t socket) {
        const std::scoped_lock lock(m_Mutex);
        std::erase_if(m_Connections, [socket](const Connection& each) { return each.socket == socket; });
    }

    void HeadersRead(int peerPort) { Expect(peerPort, kBodyDeadline, true); }
    void BodyRead(int peerPort) { Expect(peerPort, {}, false); }
    /// The next request may follow after the connection has been idle for the keep-alive time.
    void Answered(int peerPort) { Expect(peerPort, std::chrono::seconds(kKeepAliveSeconds) + kHeaderDeadline, true); }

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

private:
    static int ConnectionIndex() {
        static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnTlsFreed);
        return index;
    }

    static void OnTlsEvent(const SSL* tls, int where, int) {
        if ((where & SSL_CB_HANDSHAKE_START) == 0 || SSL_get_ex_data(tls, ConnectionIndex())) {
            return;
        }
        auto* watch = static_cast<Watch*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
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
        if (!SSL_is_init_finished(tls)) {
            watch->Refused("a connection that did not complete its TLS handshake");
        }
        watch->Close(SSL_get_fd(tls));
    }

    struct Connection {
        socket_t socket;
        int peerPort;
        Clock::time_point deadline;
        Clock::time_point since;
        bool reading;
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
        connection.deadline = Clock::time_point::max();
        connection.reading = false;
        m_Pending.push_back(why);
    }

    void Run() {
        std::unique_lock lock(m_Mutex);
        while (!m_Stopping) {
            m_Wake.wait_for(lock, kWatchStep);
            const Clock::time_point now = Clock::now();
            for (Connection& each : m_Connections) {
                if (each.deadline <= now) {
                    Cut(each, "a connection that sent its request too slowly");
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
    m_Socket->set_pre_routing_handler([&watch](const httplib::Request& request, httplib::Response& response) {
        watch.Routed(&request);
        watch.HeadersRead(request.remote_port);
        if (request.method != "GET" && request.method != "POST") {
            watch.Refused("a request of the method " + request.method.substr(0, kMaxPathLength / 8));
        } else if (request.path.size() > kMaxPathLength) {
            watch.Refused("a request for a path of " + std::to_string(request.path.size()) + " characters");
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = Status::BadRequest;
        return httplib::Server::HandlerResponse::Handled;
    });
    // Called once a request is answered, also one that was refused before it reached the routes.
    m_Socket->set_logger([&watch](const httplib::Request& request, const httplib::Response& response) {
        if (!watch.WasRouted(&request) && response.status >= Status::BadRequest) {
            watch.Refused("a request that could not be read (HTTP " + std::to_string(response.status) + ")");
        }
        watch.Answered(request.remote_port);
    });
    m_Socket->Get("[^]*", [handler, &watch](const httplib::Request& request, httplib::Response& response) {
        watch.BodyRead(request.remote_port);
        Write(handler(Describe(request, Engine::HttpMethod::Get)), response);
    });
    m_Socket->Post("[^]*", [handler, &watch](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
        Incoming incoming = Describe(request, Engine::HttpMethod::Post);
        if (request.is_multipart_form_data() || !ReadBody(read, incoming.body)) {
            incoming.bodyRefused = true;
            incoming.body.clear();
        }
        watch.BodyRead(request.remote_port);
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
