#pragma once

#include <memory>
#include <string>

namespace Testing {

/// A connection to 127.0.0.1 over TLS, or plain, that sends and reads bytes as given and ends as asked: for what the
/// game's own client never does, such as a request sent byte by byte, or a connection closed from the client's side
/// without TLS's own end. The certificate is not checked.
class TlsConnection {
public:
    /// Connects, and with TLS completes the handshake; `IsOpen` tells whether it went through.
    TlsConnection(int port, bool plain = false);
    ~TlsConnection();

    bool IsOpen() const;
    /// Ends the connection as a careful client does, with TLS's own end before the socket's.
    void ShutDown();
    bool Send(const std::string& bytes);
    /// Waits for an answer or the end of the connection: the next bytes of what arrives, at most 64 of them,
    /// "(nothing)" after ten seconds, empty at the end.
    std::string Receive();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Testing
