#include "server/referee/RoomTape.h"

#include <algorithm>

#include "engine/reflect/Encoding.h"
#include "engine/reflect/Enum.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Server {
namespace {

std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace

void RoomTape::Take(const RelayCarried& carried, std::chrono::milliseconds at) {
    if (m_Cut) return;
    if (m_Seen.contains({carried.from, carried.connection, carried.sequence})) return;
    if (m_Bytes + carried.packet.size() > m_MostBytes) {
        m_Cut = true;
        return;
    }
    m_Seen.insert({carried.from, carried.connection, carried.sequence});
    m_Bytes += carried.packet.size();
    m_Packets.push_back({.from = carried.from,
                         .connection = carried.connection,
                         .sequence = carried.sequence,
                         .type = carried.type,
                         .at = at,
                         .packet = carried.packet});
}

void RoomTape::Restore(std::vector<TapedPacket> packets) {
    for (const TapedPacket& packet : packets) m_Bytes += packet.packet.size();
    m_Packets = std::move(packets);
}

void RoomTapes::Restore(const std::vector<uint8_t>& sessionKey, std::vector<TapedPacket> packets,
                        std::chrono::steady_clock::time_point first) {
    const std::lock_guard lock(m_Lock);
    if (const auto found = m_Tapes.find(sessionKey); found != m_Tapes.end()) {
        m_Bytes -= found->second.tape.Bytes();
        m_Tapes.erase(found);
    }
    Held held{.tape = RoomTape(m_MostBytesARoom), .first = first, .lastTaken = ++m_Taken};
    held.tape.Restore(std::move(packets));
    m_Bytes += held.tape.Bytes();
    m_Tapes.emplace(sessionKey, std::move(held));
}

RoomTapes::Taking RoomTapes::Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried) {
    return Carried(sessionKey, carried, Now());
}

RoomTapes::Taking RoomTapes::Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried,
                                     std::chrono::steady_clock::time_point now) {
    const std::lock_guard lock(m_Lock);
    auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) {
        found = m_Tapes.emplace(sessionKey, Held{.tape = RoomTape(m_MostBytesARoom), .first = now}).first;
    }
    Held& held = found->second;
    const size_t before = held.tape.Packets().size();
    held.tape.Take(carried, std::chrono::duration_cast<std::chrono::milliseconds>(now - held.first));
    Taking taking{.cut = held.tape.Cut()};
    if (held.tape.Packets().size() > before) {
        taking.packet = held.tape.Packets().back();
        m_Bytes += taking.packet->packet.size();
    }
    held.lastTaken = ++m_Taken;
    while (m_Bytes > m_MostBytes && m_Tapes.size() > 1) DropOldest();
    return taking;
}

void RoomTapes::DropOldest() {
    const auto oldest = std::ranges::min_element(
        m_Tapes, [](const auto& a, const auto& b) { return a.second.lastTaken < b.second.lastTaken; });
    m_Bytes -= oldest->second.tape.Bytes();
    m_Tapes.erase(oldest);
}

std::optional<std::chrono::milliseconds> RoomTapes::Since(const std::vector<uint8_t>& sessionKey) const {
    const auto now = Now();
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - found->second.first);
}

std::optional<RoomTape> RoomTapes::Tape(const std::vector<uint8_t>& sessionKey) const {
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return std::nullopt;
    return found->second.tape;
}

std::vector<std::vector<uint8_t>> RoomTapes::Rooms() const {
    const std::lock_guard lock(m_Lock);
    std::vector<std::pair<uint64_t, std::vector<uint8_t>>> order;
    for (const auto& [key, held] : m_Tapes) order.emplace_back(held.lastTaken, key);
    std::ranges::sort(order, std::greater<>());
    std::vector<std::vector<uint8_t>> keys;
    for (auto& [taken, key] : order) keys.push_back(std::move(key));
    return keys;
}

void RoomTapes::Forget(const std::vector<uint8_t>& sessionKey) {
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return;
    m_Bytes -= found->second.tape.Bytes();
    m_Tapes.erase(found);
}

std::string TapeText(const std::vector<uint8_t>& sessionKey, const RoomTape& tape) {
    std::string text = "{\"session\":\"" + Hex(sessionKey) + "\",\"packets\":" + std::to_string(tape.Packets().size()) +
                       ",\"cut\":" + (tape.Cut() ? "true" : "false") + "}\n";
    for (const TapedPacket& packet : tape.Packets()) {
        const auto type = static_cast<Network::PacketType>(packet.type);
        // The body's fields in their order, as its codec writes them, for reading the tape beside a client's trace.
        std::string error;
        const std::optional<Network::Packet> read = Network::Packet::Deserialize(packet.packet, error);
        const std::string body = read && read->Body ? Engine::EncodeJson(read->Body->Write()) : "null";
        text += "{\"from\":" + std::to_string(packet.from) + ",\"connection\":" + std::to_string(packet.connection) +
                ",\"sequence\":" + std::to_string(packet.sequence) + ",\"type\":\"" +
                std::string(Engine::EnumName(type)) + "\",\"ms\":" + std::to_string(packet.at.count()) +
                ",\"body\":" + body + ",\"packet\":\"" + Hex(packet.packet) + "\"}\n";
    }
    return text;
}

}  // namespace Korvex::Server
