/*
 * Opens a loopback socket, with TLS over it unless plain, and moves raw bytes through it. The
 * constructor does all the connecting, and from then on the `tls` pointer alone decides whether
 * Send and Receive go through OpenSSL or straight to the socket. Ending TLS is a separate step, so
 * a test chooses between a clean end and a bare drop.
 */
#include "tests/support/TlsConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

struct TlsConnection::Impl {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()), &SSL_CTX_free};
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Null for a plain connection and for one whose socket never connected; set even when the
    // handshake failed, so that the destructor frees it.
    SSL* tls = nullptr;
    bool open = false;
};

TlsConnection::TlsConnection(int port, bool plain) : m_Impl(std::make_unique<Impl>()) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    m_Impl->open = ::connect(m_Impl->socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (m_Impl->open && !plain) {
        m_Impl->tls = SSL_new(m_Impl->context.get());
        SSL_set_fd(m_Impl->tls, m_Impl->socket);
        m_Impl->open = SSL_connect(m_Impl->tls) == 1;
    }
}

TlsConnection::~TlsConnection() {
    // SSL_free sends no closing message, so without ShutDown the peer sees the socket end with no
    // end of TLS. SSL_set_fd leaves the socket with its caller, hence the close of its own below.
    if (m_Impl->tls) SSL_free(m_Impl->tls);
    ::close(m_Impl->socket);
}

bool TlsConnection::IsOpen() const {
    // Holds the constructor's outcome; later sends, reads and ShutDown do not change it.
    return m_Impl->open;
}

void TlsConnection::ShutDown() {
    if (m_Impl->tls) SSL_shutdown(m_Impl->tls);
}

bool TlsConnection::Send(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed peer into a failed call; the signal raised otherwise
    // would end the test process.
    if (!m_Impl->tls) return ::send(m_Impl->socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    return SSL_write(m_Impl->tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

std::string TlsConnection::Receive() {
    // What TLS has read from the socket and not yet given out is not waited for.
    pollfd ready{.fd = m_Impl->socket, .events = POLLIN};
    // Of a 100-byte record the first call returns 64 bytes and OpenSSL keeps 36. The socket may
    // then have nothing more to read, so polling it would wait out the ten seconds with those
    // bytes at hand.
    if ((!m_Impl->tls || SSL_pending(m_Impl->tls) == 0) && ::poll(&ready, 1, 10'000) != 1) return "(nothing)";
    char buffer[64] = {};
    const int got = m_Impl->tls ? SSL_read(m_Impl->tls, buffer, sizeof(buffer))
                                : static_cast<int>(::recv(m_Impl->socket, buffer, sizeof(buffer), 0));
    // A read error gives the same empty text as an orderly end.
    return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
}

}  // namespace Testing
