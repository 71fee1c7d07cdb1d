#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/net/WebSocketClient.h"

namespace Korvex::Network {

/// A socket that opens at once, keeps what is sent and lets the test deliver frames as the relay would.
class FakeSocket final : public Engine::WebSocketClient {
public:
    explicit FakeSocket(Handlers handlers) : m_Handlers(std::move(handlers)) {}
    bool IsOpen() const override { return m_Open; }
    bool Send(Engine::ByteView message) override {
        const std::lock_guard lock(m_Lock);
        m_Sent.emplace_back(message.begin(), message.end());
        return true;
    }
    void Close(int code, std::string reason) override {
        m_Open = false;
        if (m_Handlers.onClose) m_Handlers.onClose(code, reason);
    }
    void SetPaused(bool) override {}

    void Open() {
        m_Open = true;
        m_Handlers.onOpen();
    }
    void Deliver(const Engine::Bytes& frame) { m_Handlers.onMessage(frame); }
    std::vector<Engine::Bytes> Sent() {
        const std::lock_guard lock(m_Lock);
        return m_Sent;
    }

private:
    Handlers m_Handlers;
    std::atomic<bool> m_Open = false;
    std::mutex m_Lock;
    std::vector<Engine::Bytes> m_Sent;
};

}  // namespace Korvex::Network
