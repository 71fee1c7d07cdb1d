#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "src/pvp/NetPackets.h"

namespace Korvex::Network {

/// The unit of the relay protocol: fixed header values and one typed body, set once and only read afterwards, so
/// that packets are copied freely between threads.
///
/// On the wire it is seven MessagePack values one after the other: room, sender, target, promise, sequence, type and
/// the body's array.
struct Packet {
    /// The relay room (the matched room's id).
    uint32_t Room = 0;
    /// The sender's peer id.
    uint8_t From = 0;
    /// A peer id, the room (254) or everybody (255).
    uint8_t To = 0;
    /// The sender keeps the packet and resends it until it is acknowledged.
    bool Promise = false;
    /// The sender's peer id in the top byte, its 24-bit counter below.
    uint32_t Sequence = 0;
    /// Always the type of `Body`.
    PacketType Type = PacketType::NOOP;
    /// Absent when the packet came without one.
    std::shared_ptr<const IPacketData> Body;

    Packet() = default;
    Packet(uint32_t room, uint8_t from, uint8_t to, bool promise, uint32_t sequence,
           std::shared_ptr<const IPacketData> body);

    Engine::Bytes Serialize() const;
    /// Reads a packet, or nothing with the reason in `error`: truncated header values, a value that does not fit its
    /// field, or a type without a body class. Bytes after the body are ignored.
    static std::optional<Packet> Deserialize(Engine::ByteView bytes, std::string& error);
};

/// The binding of packet types to body classes, read-only after start-up.
class PacketDataExtension {
public:
    static PacketType GetPacketType(const IPacketData& body) { return body.GetPacketType(); }
    /// The type's body class, null for a type without one.
    struct DataType {
        PacketType type;
        const char* name;
        std::unique_ptr<IPacketData> (*make)();
    };
    static const DataType* GetDataType(uint8_t packetType);
};

}  // namespace Korvex::Network
