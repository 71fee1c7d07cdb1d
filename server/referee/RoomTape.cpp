/*
 * Keeps the packets that the relay carried, by room, leaving out copies and what goes past the
 * byte bounds, and writes a tape out as lines of JSON. RoomTape judges a packet in Would and
 * stores it in Take; RoomTapes finds the tape by session key under one lock and adds a bound over
 * all tapes. Its totals m_Bytes and m_Live are kept by hand, so a path that adds, ends or erases a
 * tape must adjust them. Once a room has ended, its packets are passed over as long as its tape or
 * its key is remembered.
 */
#include "server/referee/RoomTape.h"

#include <algorithm>

#include "engine/reflect/Encoding.h"
#include "engine/reflect/Enum.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/referee/RefereeTape.h"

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

// The part picks the bound that a packet counts against, so chat cannot use up the space of the
// match.
RoomTape::Part RoomTape::PartOf(uint8_t type) {
    const auto packetType = static_cast<Network::PacketType>(type);
    // Chat and cheers go between the match's packets, but nothing of the match follows from them.
    const bool match = RefereeTape::IsMatchPacket(packetType) && packetType != Network::PacketType::CHAT &&
                       packetType != Network::PacketType::CHEERING;
    return match ? Part::Match : Part::Beside;
}

size_t RoomTape::Bytes(Part part, uint8_t from) const {
    // Senders 1 and 2 have counts of their own; any other number shares slot 0, which keeps the
    // index in range.
    return m_PartBytes[static_cast<size_t>(part)][from <= 2 ? from : 0];
}

// Changes nothing, so RoomTapes can weigh its own bound between this and Take. Copies are looked
// for before the size, so a packet that comes again on a full tape is a copy and not a refusal.
RoomTape::Took RoomTape::Would(const RelayCarried& carried) const {
    if (m_Seen.contains({carried.from, carried.connection, carried.sequence})) return Took::Copy;
    if (carried.reopened) {
        // Restored packets are found by sender and sequence without the connection, so the bytes
        // must agree too: the same sequence with other bytes is not a copy.
        const auto restored = m_Restored.find({carried.from, carried.sequence});
        if (restored != m_Restored.end() && restored->second == carried.packet) return Took::Copy;
    }
    const Part part = PartOf(carried.type);
    const size_t bound = part == Part::Match ? m_Bounds.matchAMember : m_Bounds.besideAMember;
    // Landing exactly on the bound still fits: with a bound of 1000 and 900 bytes held, 100 more
    // are taped and 101 are refused.
    return Bytes(part, carried.from) + carried.packet.size() > bound ? Took::Full : Took::Taped;
}

RoomTape::Took RoomTape::Take(const RelayCarried& carried, std::chrono::milliseconds at) {
    const Took took = Would(carried);
    // A refused packet leaves no mark in m_Seen, so it is judged anew if it comes again.
    if (took == Took::Full) ++m_Refused;
    if (took != Took::Taped) return took;
    m_Seen.insert({carried.from, carried.connection, carried.sequence});
    m_Bytes += carried.packet.size();
    // The slot must be chosen as in Bytes, which reads these counts back for the bound.
    m_PartBytes[static_cast<size_t>(PartOf(carried.type))][carried.from <= 2 ? carried.from : 0] +=
        carried.packet.size();
    m_Packets.push_back({.from = carried.from,
                         .connection = carried.connection,
                         .sequence = carried.sequence,
                         .type = carried.type,
                         .at = at,
                         .packet = carried.packet});
    return took;
}

// Adds to the counts but replaces the packets, so the two agree only if the tape was empty before.
// No bound is checked here, yet the restored bytes count against what comes later.
void RoomTape::Restore(std::vector<TapedPacket> packets) {
    for (const TapedPacket& packet : packets) {
        m_Restored[{packet.from, packet.sequence}] = packet.packet;
        m_Bytes += packet.packet.size();
        m_PartBytes[static_cast<size_t>(PartOf(packet.type))][packet.from <= 2 ? packet.from : 0] +=
            packet.packet.size();
    }
    m_Packets = std::move(packets);
}

void RoomTapes::Restore(const std::vector<uint8_t>& sessionKey, std::vector<TapedPacket> packets,
                        std::chrono::steady_clock::time_point first) {
    const std::lock_guard lock(m_Lock);
    // A tape already under this key gives back its bytes, and its live place if it had not ended,
    // before the new one is counted.
    if (const auto found = m_Tapes.find(sessionKey); found != m_Tapes.end()) {
        m_Bytes -= found->second.tape.Bytes();
        if (found->second.ended == 0) --m_Live;
        m_Tapes.erase(found);
    }
    Held held{.tape = RoomTape(m_Bounds), .first = first, .lastTaken = ++m_Taken};
    held.tape.Restore(std::move(packets));
    m_Bytes += held.tape.Bytes();
    m_Tapes.emplace(sessionKey, std::move(held));
    ++m_Live;
}

RoomTapes::Taking RoomTapes::Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried) {
    return Carried(sessionKey, carried, Now());
}

RoomTapes::Taking RoomTapes::Carried(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried,
                                     std::chrono::steady_clock::time_point now) {
    const std::lock_guard lock(m_Lock);
    // A late packet must not open a new tape for an ended room whose own tape has already been
    // dropped.
    if (m_Gone.contains(sessionKey)) return {};
    auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) {
        // The first packet opens the tape even if it is then refused, and its time is the zero for
        // the times of those after it.
        found = m_Tapes.emplace(sessionKey, Held{.tape = RoomTape(m_Bounds), .first = now}).first;
        ++m_Live;
    }
    Held& held = found->second;
    if (held.ended > 0) return {};
    RoomTape::Took took = held.tape.Would(carried);
    // Past the bound of all tapes, the rooms that hold the most give way: a room within its even share of the bound
    // still tapes, so that what other rooms hold never stops a match.
    if (took == RoomTape::Took::Taped && m_Bytes + carried.packet.size() > m_Bounds.all &&
        held.tape.Bytes() + carried.packet.size() > m_Bounds.all / std::max<size_t>(m_Live, 1)) {
        took = RoomTape::Took::Full;
    }
    if (took == RoomTape::Took::Full) {
        held.tape.LeaveOut();
        return {.refused = true};
    }
    if (took == RoomTape::Took::Copy) return {};
    // Nothing has changed under the lock since Would said Taped, so Take stores the packet: the
    // bytes added below match the tape's, and back() is this packet.
    held.tape.Take(carried, std::chrono::duration_cast<std::chrono::milliseconds>(now - held.first));
    held.lastTaken = ++m_Taken;
    m_Bytes += carried.packet.size();
    return {.packet = held.tape.Packets().back(), .part = RoomTape::PartOf(carried.type)};
}

void RoomTapes::End(const std::vector<uint8_t>& sessionKey) {
    static constexpr size_t kMostGone = 4096;
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    // A second end changes nothing, so m_Live is not lowered twice and the room keeps its place in
    // the order.
    if (found != m_Tapes.end() && found->second.ended > 0) return;
    if (found != m_Tapes.end()) {
        // The number gives the order of ending, and being above 0 is what marks the tape as ended.
        found->second.ended = ++m_Ended;
        --m_Live;
    }
    // The tapes of ended rooms beyond those kept go, the one that ended first first.
    for (;;) {
        std::vector<std::map<std::vector<uint8_t>, Held>::iterator> ended;
        for (auto at = m_Tapes.begin(); at != m_Tapes.end(); ++at) {
            if (at->second.ended > 0) ended.push_back(at);
        }
        // With 2 kept and tapes ended as numbers 5, 6 and 7, number 5 goes and the next pass stops
        // here. With 0 kept, even the tape that has just ended goes.
        if (ended.size() <= m_KeptEnded) break;
        const auto first = *std::ranges::min_element(ended, {}, [](const auto& at) { return at->second.ended; });
        m_Bytes -= first->second.tape.Bytes();
        m_Tapes.erase(first);
    }
    // Rooms that never had a tape are remembered too. The queue takes a key only when the set did,
    // so both hold the same keys and the oldest can be let go from each.
    if (m_Gone.insert(sessionKey).second) m_GoneOrder.push_back(sessionKey);
    while (m_GoneOrder.size() > kMostGone) {
        m_Gone.erase(m_GoneOrder.front());
        m_GoneOrder.pop_front();
    }
}

size_t RoomTapes::Bytes() const {
    const std::lock_guard lock(m_Lock);
    return m_Bytes;
}

std::optional<std::chrono::milliseconds> RoomTapes::Since(const std::vector<uint8_t>& sessionKey) const {
    const auto now = Now();
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - found->second.first);
}

std::optional<std::chrono::milliseconds> RoomTapes::QuietFor(const std::vector<uint8_t>& sessionKey) const {
    const auto now = Now();
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return std::nullopt;
    const std::vector<TapedPacket>& packets = found->second.tape.Packets();
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - found->second.first);
    // Both times count from the tape's start: one begun 60 s ago whose last packet is at 45 s has
    // been quiet for 15 s. Copies and refused packets do not break the quiet.
    return packets.empty() ? since : since - packets.back().at;
}

std::optional<RoomTape> RoomTapes::Tape(const std::vector<uint8_t>& sessionKey) const {
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return std::nullopt;
    // The caller gets a copy, which it can read without the lock while the room goes on taping.
    return found->second.tape;
}

std::vector<std::vector<uint8_t>> RoomTapes::Rooms() const {
    const std::lock_guard lock(m_Lock);
    std::vector<std::pair<uint64_t, std::vector<uint8_t>>> order;
    for (const auto& [key, held] : m_Tapes) order.emplace_back(held.lastTaken, key);
    // Newest first, by the count that a taped packet or a restore raises; the key decides between
    // equal counts.
    std::ranges::sort(order, std::greater<>());
    std::vector<std::vector<uint8_t>> keys;
    for (auto& [taken, key] : order) keys.push_back(std::move(key));
    return keys;
}

std::vector<std::vector<uint8_t>> RoomTapes::LiveRooms() const {
    const std::lock_guard lock(m_Lock);
    std::vector<std::vector<uint8_t>> keys;
    for (const auto& [key, held] : m_Tapes) {
        if (held.ended == 0) keys.push_back(key);
    }
    return keys;
}

// Unlike End, it leaves m_Gone alone: a room forgotten while live opens a new tape at its next
// packet.
void RoomTapes::Forget(const std::vector<uint8_t>& sessionKey) {
    const std::lock_guard lock(m_Lock);
    const auto found = m_Tapes.find(sessionKey);
    if (found == m_Tapes.end()) return;
    m_Bytes -= found->second.tape.Bytes();
    if (found->second.ended == 0) --m_Live;
    m_Tapes.erase(found);
}

std::string TapeText(const std::vector<uint8_t>& sessionKey, const RoomTape& tape) {
    std::string text = "{\"session\":\"" + Hex(sessionKey) + "\",\"packets\":" + std::to_string(tape.Packets().size()) +
                       ",\"refused\":" + std::to_string(tape.Refused()) + "}\n";
    for (const TapedPacket& packet : tape.Packets()) {
        const auto type = static_cast<Network::PacketType>(packet.type);
        // The body's fields in their order, as its codec writes them, for reading the tape beside a client's trace.
        std::string error;
        const std::optional<Network::Packet> read = Network::Packet::Deserialize(packet.packet, error);
        // A packet that cannot be read is still listed, with null for its body and its bytes in
        // hex.
        const std::string body = read && read->Body ? Engine::EncodeJson(read->Body->Write()) : "null";
        text += "{\"from\":" + std::to_string(packet.from) + ",\"connection\":" + std::to_string(packet.connection) +
                ",\"sequence\":" + std::to_string(packet.sequence) + ",\"type\":\"" +
                std::string(Engine::EnumName(type)) + "\",\"ms\":" + std::to_string(packet.at.count()) +
                ",\"body\":" + body + ",\"packet\":\"" + Hex(packet.packet) + "\"}\n";
    }
    return text;
}

}  // namespace Korvex::Server
