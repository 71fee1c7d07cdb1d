#include "server/HttpsListener.h"

#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "server/ServerKeys.h"

namespace Korvex::Server {
namespace {

constexpr int kBacklog = 256;
/// The client keeps up to four idle connections open, besides those in use.
constexpr size_t kThreads = 16;
/// Seconds an idle connection stays open for the next request; stopping waits at most that long for a client that
/// keeps one open.
constexpr time_t kKeepAliveSeconds = 2;
constexpr size_t kKeepAliveRequests = 1000;
constexpr size_t kMaxPathLength = 512;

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

HttpsListener::HttpsListener(const ServerKeys& keys, int port, Handler handler)
    : m_Socket(std::make_unique<Socket>(keys.CertificateFile().c_str(), keys.CertificateKeyFile().c_str())) {
    if (!m_Socket->is_valid()) {
        throw std::runtime_error(keys.CertificateFile().string() + " is damaged");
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
    m_Socket->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if ((request.method == "GET" || request.method == "POST") && request.path.size() <= kMaxPathLength) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = Status::BadRequest;
        return httplib::Server::HandlerResponse::Handled;
    });
    m_Socket->Get("[^]*", [handler](const httplib::Request& request, httplib::Response& response) {
        Write(handler(Describe(request, Engine::HttpMethod::Get)), response);
    });
    m_Socket->Post("[^]*", [handler](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        Incoming incoming = Describe(request, Engine::HttpMethod::Post);
        if (request.is_multipart_form_data() || !ReadBody(read, incoming.body)) {
            incoming.bodyRefused = true;
            incoming.body.clear();
        }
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
