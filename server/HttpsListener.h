#pragma once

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

    static constexpr const char* kAddress = "127.0.0.1";
    static constexpr size_t kMaxBodySize = size_t{1} << 20;

    /// Port 0 takes any free one. Throws std::runtime_error.
    HttpsListener(const ServerKeys& keys, int port, Handler handler);
    ~HttpsListener();

    int Port() const { return m_Port; }

private:
    class Socket;

    std::unique_ptr<Socket> m_Socket;
    int m_Port = 0;
    std::thread m_Thread;
};

}  // namespace Korvex::Server
