/*
 * Sends a match packet to the opponent if the match is not stand-alone and the phase permits it. A
 * packet that is held back is dropped without a report to the caller.
 */
#include "src/pvp/RealtimeNet.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"

namespace Korvex {

REGISTER(RealtimeNet)

bool NetFilter::Permit(Type type) {
    switch (type) {
        case Type::Defense: return InGameManager::IsValid() && InGameManager::IsPitchingPhase();
        case Type::Offense: return InGameManager::IsValid() && InGameManager::IsBattingPhase();
        default: return true;
    }
}

void RealtimeNet::Send(const Network::IPacketData& body, NetFilter::Type filterType, bool promise, Action onReceive) {
    if (InGameNet::IsStandAlone() || !NetFilter::Permit(filterType)) return;
    const Ref<RealtimeManager> realtime = RealtimeManager::I();
    if (!realtime) return;
    RealtimeManager::AckCallback onAck;
    if (promise) {
        onAck = [self = Ref<RealtimeNet>(this), onReceive](const Network::Ack& ack) {
            // An acknowledgement with an error code is taken as the loss of the peer: the
            // disconnect path runs in place of onReceive.
            if (ack.ErrorCode != 0) {
                if (const Ref<RealtimeManager> manager = RealtimeManager::I())
                    manager->OnTargetDisconnect(Network::RealtimeCode::CLIENT_TIMEOUT);
                return;
            }
            // Stored before onReceive runs, so that the callback can already read the new count.
            if (self) self->m_LastReceiverNum = ack.Count;
            if (onReceive) onReceive();
        };
    }
    realtime->Send(body, InGameNet::ToId(), promise, std::move(onAck));
}

}  // namespace Korvex
