#include "src/pvp/referee/RefereeTape.h"

#include <algorithm>

#include "src/match/online/IMatchSync.h"

namespace Korvex {

namespace {

bool IsGo(const Network::Packet& packet) {
    if (packet.Type != Network::PacketType::SYNCHRONIZE_SCENE || !packet.Body) return false;
    const auto& sync = static_cast<const Network::SynchronizeScene&>(*packet.Body);
    return sync.MyStatus == static_cast<int32_t>(IMatchSync::SynchronizeStatus::Go);
}

}  // namespace

bool RefereeTape::IsMatchPacket(Network::PacketType type) {
    const auto value = static_cast<uint8_t>(type);
    return (value >= 32 && value < 100) || type == Network::PacketType::STEAL;
}

RefereeTape::RefereeTape(std::vector<Frame> frames) {
    for (Frame& frame : frames) {
        if (frame.packet.Body && IsMatchPacket(frame.packet.Type)) m_Frames.push_back(std::move(frame));
    }
}

std::optional<int> RefereeTape::NextVerdictSeed() {
    if (m_NextVerdict >= m_VerdictSeeds.size()) return std::nullopt;
    return m_VerdictSeeds[m_NextVerdict++];
}

void RefereeTape::Feed(double now, const std::function<void(const Network::Packet&)>& deliver) {
    const bool awaited = std::exchange(m_Awaited, false);
    bool goThisFrame = false;
    while (m_Next < m_Frames.size()) {
        const Frame& frame = m_Frames[m_Next];
        if (IsGo(frame.packet)) {
            // One barrier a frame: the match must take it, and come to its next, before the next Go is due.
            if (!awaited || goThisFrame) return;
            goThisFrame = true;
            m_GoMs = frame.ms;
            m_GoAt = now;
        } else if (m_GoMs >= 0 && static_cast<double>(frame.ms - m_GoMs) > (now - m_GoAt) * 1000.0) {
            return;
        }
        ++m_Next;
        deliver(frame.packet);
    }
}

}  // namespace Korvex
