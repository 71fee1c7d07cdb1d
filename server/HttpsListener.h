#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpMessage.h"

namespace Korvex::Server {

class ServerKeys;

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int NotModified = 304;
inline constexpr int BadRequest = 400;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int TooLarge = 413;
inline constexpr int ServerError = 500;
}  // namespace Status

/// What the server reads of an HTTP request.
struct Incoming {
    Engine::HttpMethod method = Engine::HttpMethod::Get;
    /// Unescaped, without the query.
    std::string path;
    std::string cookies;
    std::string ifNoneMatch;
    Engine::Bytes body;
    /// The body was oversized or broke off, and is left out.
    bool bodyRefused = false;
};

/// An answer with a status and no body.
Engine::HttpResponse EmptyAnswer(int status);

/// HTTPS on 127.0.0.1, served by threads of its own from construction to destruction.
class HttpsListener {
public:
    /// Called on any of the threads. An answer whose outcome is not Finished cuts the connection.
    using Handler = std::function<Engine::HttpResponse(const Incoming&)>;
    /// Takes a line for each request or connection refused before it reached the handler, on any of the threads.
    using Logger = std::function<void(const std::string&)>;

    static constexpr const char* kAddress = "127.0.0.1";
    static constexpr size_t kMaxBodySize = size_t{1} << 20;

    /// How long a connection may take to send a request's headers, from its start or from the end of the request
    /// before it, and then its body: a caller that sends a byte at a time holds a thread no longer.
    static constexpr std::chrono::milliseconds kHeaderDeadline{5000};
    static constexpr std::chrono::milliseconds kBodyDeadline{3000};
    /// Threads that serve connections; at most `kMaxReaders` of them wait for a request at once, so that the rest
    /// serve callers that send theirs at once.
    static constexpr size_t kThreads = 32;
    static constexpr size_t kMaxReaders = 24;

    /// Port 0 takes any free one. Throws std::runtime_error.
    HttpsListener(const ServerKeys& keys, int port, Handler handler, Logger log = {});
    ~HttpsListener();

    int Port() const { return m_Port; }

private:
    class Socket;

    class Watch;

    std::unique_ptr<Watch> m_Watch;
    std::unique_ptr<Socket> m_Socket;
    int m_Port = 0;
    std::thread m_Thread;
};

}  // namespace Korvex::Server
