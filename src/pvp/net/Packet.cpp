/*
 * Turns packets into the relay's MessagePack bytes and back, with a fixed table that binds packet
 * types to body classes. `Serialize` writes the header values one after another and lets the body
 * write itself. `Deserialize` reads them in the same order through one shared offset, uses the
 * type to find the class in the table, and has a new object of that class read the body. Malformed
 * header values, unknown types and undecodable bodies come back as an empty optional with a
 * reason. The order of values in the two methods must stay the same, since nothing but position
 * tells them apart.
 */
#include "src/pvp/net/Packet.h"

#include <array>
#include <limits>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/reflect/Encoding.h"

namespace Korvex::Network {
namespace {

// Gives every body class a plain function of the same signature, so that its address fits the
// `make` pointer of the constant table.
template <class T>
std::unique_ptr<IPacketData> Make() {
    return std::make_unique<T>();
}

#define KORVEX_BODY(Type, Class) {PacketType::Type, #Class, &Make<Class>}

/// In the order of the type enumeration; each body class appears once.
constexpr std::array<PacketDataExtension::DataType, 27> kDataTypes{{
    KORVEX_BODY(ACK, Ack),
    KORVEX_BODY(JOIN, Join),
    KORVEX_BODY(DISCONNECT, Disconnect),
    KORVEX_BODY(NOOP, Noop),
    KORVEX_BODY(SYNCHRONIZE_SCENE, SynchronizeScene),
    KORVEX_BODY(PREPITCH, PrePitch),
    KORVEX_BODY(PITCH, Pitch),
    KORVEX_BODY(NOT_HIT, NotHit),
    KORVEX_BODY(SWING, Swing),
    KORVEX_BODY(HIT, Hit),
    KORVEX_BODY(BUNT, Bunt),
    KORVEX_BODY(SHIFT, Shift),
    KORVEX_BODY(CHAT, Chat),
    KORVEX_BODY(CALLTIME, CallTime),
    KORVEX_BODY(PLAYERCHANGE, PlayerChange),
    KORVEX_BODY(MATCH_STATUS, MatchStatus),
    KORVEX_BODY(UNABLETIME, UnableTimeSignal),
    KORVEX_BODY(GIVE_UP, GiveUp),
    KORVEX_BODY(AREAATTRIBUTE, StrikezoneArea),
    KORVEX_BODY(REALTIME_BATTLE_PARTICIPANT, RealtimeBattleParticipant),
    KORVEX_BODY(CHEERING, Cheering),
    KORVEX_BODY(LAST_BATTING_RECORD, LastBattingRecord),
    KORVEX_BODY(ACTION_RESERVE, ActionReserve),
    KORVEX_BODY(ACTION_RESERVE_RESULT, ActionReserveResult),
    KORVEX_BODY(ONLINE_ROOM_MATCHING, OnlineRoomMatch),
    KORVEX_BODY(GREETING, Greeting),
    KORVEX_BODY(STEAL, Steal),
}};

#undef KORVEX_BODY

/// Types to body classes, indexed by the type byte.
const std::array<const PacketDataExtension::DataType*, 256>& DataTypeMap() {
    // Built once, on the first call, and only read afterwards. The entries point into
    // `kDataTypes`, which has static storage, so they stay valid; types that the table does not
    // list stay null.
    static const std::array<const PacketDataExtension::DataType*, 256> map = [] {
        std::array<const PacketDataExtension::DataType*, 256> built{};
        for (const PacketDataExtension::DataType& entry : kDataTypes) {
            built[static_cast<uint8_t>(entry.type)] = &entry;
        }
        return built;
    }();
    return map;
}

// Reads the next value into `out` and moves `offset` on, so successive calls walk through the
// header. On failure `out` is left as it was and `error` names the field.
template <class T>
bool ReadUnsigned(std::string_view bytes, size_t& offset, T& out, const char* field, std::string& error) {
    Engine::Value value;
    try {
        value = Engine::DecodeMessagePackItem(bytes, offset);
    } catch (const Engine::DecodeError& fault) {
        error = Engine::Format("{0}: {1}", field, fault.what());
        return false;
    }
    const std::optional<uint64_t> number = value.IsInteger() ? value.ToUInt() : std::nullopt;
    // The bound comes from the field's own type, so a value is refused rather than cut down: 300
    // for the one-byte `from` exceeds 255 and fails.
    if (!number || *number > std::numeric_limits<T>::max()) {
        error = Engine::Format("{0} is not a number of its range", field);
        return false;
    }
    out = static_cast<T>(*number);
    return true;
}

}  // namespace

const PacketDataExtension::DataType* PacketDataExtension::GetDataType(uint8_t packetType) {
    // The map has 256 entries, so no value of a `uint8_t` can index outside it.
    return DataTypeMap()[packetType];
}

// `body` must not be null, as it is dereferenced for the type. `Type` is declared before `Body` in
// the struct and so is initialised first, while the parameter has not yet been moved from.
Packet::Packet(uint32_t room, uint8_t from, uint8_t to, bool promise, uint32_t sequence,
               std::shared_ptr<const IPacketData> body)
    : Room(room),
      From(from),
      To(to),
      Promise(promise),
      Sequence(sequence),
      Type(PacketDataExtension::GetPacketType(*body)),
      Body(std::move(body)) {}

Engine::Bytes Packet::Serialize() const {
    std::string bytes;
    bytes += Engine::EncodeMessagePack(Engine::Value(Room));
    bytes += Engine::EncodeMessagePack(Engine::Value(From));
    bytes += Engine::EncodeMessagePack(Engine::Value(To));
    bytes += Engine::EncodeMessagePack(Engine::Value(Promise));
    bytes += Engine::EncodeMessagePack(Engine::Value(Sequence));
    bytes += Engine::EncodeMessagePack(Engine::Value(static_cast<uint8_t>(Type)));
    // A packet without a body ends after the type; `Deserialize` accepts that form.
    if (Body) bytes += Engine::EncodeMessagePack(Body->Write());
    return Engine::ToBytes(bytes);
}

std::optional<Packet> Packet::Deserialize(Engine::ByteView input, std::string& error) {
    const std::string_view bytes = Engine::AsText(input);
    size_t offset = 0;
    Packet packet;
    // The chain stops at the first field that fails, so `error` keeps the reason for that one.
    if (!ReadUnsigned(bytes, offset, packet.Room, "room", error) ||
        !ReadUnsigned(bytes, offset, packet.From, "from", error) ||
        !ReadUnsigned(bytes, offset, packet.To, "to", error)) {
        return std::nullopt;
    }
    try {
        const Engine::Value promise = Engine::DecodeMessagePackItem(bytes, offset);
        if (!promise.IsBool()) {
            error = "promise is not a boolean";
            return std::nullopt;
        }
        packet.Promise = *promise.ToBool();
    } catch (const Engine::DecodeError& fault) {
        error = Engine::Format("promise: {0}", fault.what());
        return std::nullopt;
    }
    uint16_t type = 0;
    if (!ReadUnsigned(bytes, offset, packet.Sequence, "sequence", error) ||
        !ReadUnsigned(bytes, offset, type, "type", error)) {
        return std::nullopt;
    }
    // Only the low byte selects the class: a type value of 261 (0x0105) is looked up as 5.
    const PacketDataExtension::DataType* dataType = PacketDataExtension::GetDataType(static_cast<uint8_t>(type & 0xFF));
    if (!dataType) {
        error = Engine::EnumName(static_cast<PacketType>(type & 0xFF)) + " can not convert to PacketData";
        return std::nullopt;
    }
    packet.Type = dataType->type;
    // Input that ends here, or a nil value below, gives a valid packet whose `Body` is null, so
    // callers must test it before use.
    if (offset >= bytes.size()) return packet;
    Engine::Value body;
    try {
        body = Engine::DecodeMessagePackItem(bytes, offset);
    } catch (const Engine::DecodeError& fault) {
        error = Engine::Format("body: {0}", fault.what());
        return std::nullopt;
    }
    if (body.IsNil()) return packet;
    // The body is filled while this method alone owns it, and becomes a shared pointer to const
    // only afterwards.
    std::unique_ptr<IPacketData> read = dataType->make();
    read->Read(body);
    packet.Body = std::move(read);
    return packet;
}

}  // namespace Korvex::Network
