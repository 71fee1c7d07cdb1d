#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/net/WebSocketClient.h"

namespace Korvex::Network {

/// A socket that opens at once, keeps what is sent and lets the test deliver frames as the relay would. Like the
/// network's, it takes no message once it is closed.
class FakeSocket final : public Engine::WebSocketClient {
public:
    /// What went out, kept for the test beyond the socket's life.
    struct Record {
        std::mutex lock;
        std::vector<Engine::Bytes> sent;
        /// The number of messages sent before the close, once there was one.
        std::optional<size_t> sentAtClose;
    };

    explicit FakeSocket(Handlers handlers) : m_Handlers(std::move(handlers)) {}
    bool IsOpen() const override { return m_Open; }
    bool Send(Engine::ByteView message) override {
        const std::lock_guard lock(m_Record->lock);
        if (!m_Open) return false;
        m_Record->sent.emplace_back(message.begin(), message.end());
        return true;
    }
    void Close(int code, std::string reason) override {
        {
            const std::lock_guard lock(m_Record->lock);
            if (m_Open && !m_Record->sentAtClose) m_Record->sentAtClose = m_Record->sent.size();
            m_Open = false;
        }
        if (m_Handlers.onClose) m_Handlers.onClose(code, reason);
    }
    void SetPaused(bool) override {}

    void Open() {
        Connect();
        Announce();
    }
    /// The socket is open and its open handler has not run yet, as a real socket stands between its handshake and
    /// the handler: what is sent meanwhile goes out.
    void Connect() { m_Open = true; }
    void Announce() { m_Handlers.onOpen(); }
    /// The connection breaks off, as a network or a server that stops leaves it: no close frame, code 1006.
    void Break() {
        m_Open = false;
        if (m_Handlers.onClose) m_Handlers.onClose(1006, "broke off");
    }
    /// Opening fails, as with a relay that refuses connections.
    void Refuse() {
        if (m_Handlers.onError) m_Handlers.onError("connection refused");
    }
    void Deliver(const Engine::Bytes& frame) { m_Handlers.onMessage(frame); }
    std::vector<Engine::Bytes> Sent() {
        const std::lock_guard lock(m_Record->lock);
        return m_Record->sent;
    }
    std::shared_ptr<Record> Kept() const { return m_Record; }

private:
    Handlers m_Handlers;
    std::atomic<bool> m_Open = false;
    std::shared_ptr<Record> m_Record = std::make_shared<Record>();
};

}  // namespace Korvex::Network
