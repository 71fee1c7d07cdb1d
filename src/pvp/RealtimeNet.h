#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

/// Which phase may send a message: the attacking side's (Offense), the fielding side's (Defense), or either (None).
class NetFilter {
public:
    NESTED_ENUM(Type, int, None, Offense, Defense)

    static bool Permit(Type type);
};

/// The sender of the match's handlers: a packet goes to the opponent only while the match has a live peer and the
/// phase permits it.
class RealtimeNet final : public Component {
public:
    /// Sends `body`; with `promise` the peer's acknowledgement runs `onReceive`, which never runs when nothing went
    /// out.
    void Send(const Network::IPacketData& body, NetFilter::Type filterType, bool promise, Action onReceive);

    /// Clients that received the last acknowledged packet.
    uint32_t LastReceiverNum() const { return m_LastReceiverNum; }
    float CurrentLateTime() const { return m_AverageLateTime; }
    void UpdateAverage() { m_AverageLateTime = 1.0F; }
    void SetSender(Ref<SceneObject> sender) { mSender = sender; }

    void OnStarted() override { m_AverageLateTime = 0.1F; }

private:
    float m_AverageLateTime = 0.1F;
    uint32_t m_LastReceiverNum = 0;
    Ref<SceneObject> mSender;

    REFLECT(RealtimeNet, Component)
};

}  // namespace Korvex
