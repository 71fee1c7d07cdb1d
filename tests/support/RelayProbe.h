#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "src/pvp/net/Packet.h"

namespace Testing {

/// The longest that a test waits for the relay to carry what it was sent, or to tell the server of it: on a machine
/// whose every core is busy the relay can lag many seconds behind, and the server lets a client wait as long as this.
inline constexpr std::chrono::seconds kRelayCarries{30};

/// A client of the relay written from its wire alone, for what the game's own client never does: stay unjoined, stop
/// reading, send frames of no room, or send its close frame and drop the connection without ending TLS. Everything
/// runs on the caller's thread; nothing is read unless asked for.
class RelayProbe {
public:
    /// The room's number on the wire, its keys, and the token of the member whose address the probe opens.
    struct Room {
        uint32_t room = 0;
        std::vector<uint8_t> session;
        std::vector<uint8_t> cipher;
        std::vector<uint8_t> hmac;
        std::string token;
    };

    /// Opens TLS and the WebSocket to the relay at 127.0.0.1:`port`, for the host name that its certificate names.
    /// With `smallWindow` the socket holds little of what it has not read. Throws std::runtime_error.
    RelayProbe(int port, const std::string& hostName, Room room, bool smallWindow = false);
    ~RelayProbe();

    /// Joins as `peer` and reads until the answer: true when the join was taken.
    bool Join(uint8_t peer);
    /// Takes the place of `peer` as a reopened socket does, saying NOOP before anything else; nothing answers it. Its
    /// numbers go on after `lastSequence`, as those of the client whose socket it opens again.
    void Reopen(uint8_t peer, uint32_t lastSequence = 0);
    /// Sends a packet of the joined peer; returns its sequence.
    uint32_t Send(uint8_t to, bool promise, std::shared_ptr<const Korvex::Network::IPacketData> body);
    /// Sends `frame` as it is.
    void SendFrame(Engine::ByteView frame);

    /// The next packet that arrives within `wait`; none when it does not, or when the connection has ended.
    std::optional<Korvex::Network::Packet> Next(std::chrono::milliseconds wait);
    /// Reads, dropping what arrives, until the relay ends the connection or `wait` has passed: the code of the
    /// relay's close frame, 0 when the connection ended without one, nothing while it is still open.
    std::optional<int> WaitForEnd(std::chrono::milliseconds wait);
    /// Sends a close frame with `code`, then drops the connection without TLS's own close.
    void Abandon(int code);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Testing
