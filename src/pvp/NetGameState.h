#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/match/flow/states/InGameState.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

class RealtimeNet;

/// Keeps the two clients' match flow in step: the barrier of each synchronised match state, the handshake of a player
/// who rejoins a running room, and the give-up requests. Owned by the match hub `InGameNet`.
class NetGameState {
public:
    NESTED_ENUM(SynchronizeStatus, int, None, Wait, Go)

    /// The latest status known for one barrier.
    struct SynchronizeData {
        InGameState StateId = InGameState::Start;
        SynchronizeStatus Status = SynchronizeStatus::None;
    };

    explicit NetGameState(Ref<RealtimeNet> net) : m_Net(std::move(net)) { m_SynchronizeCache.reserve(4); }

    /// Announces that this client has arrived at the barrier of `requestedId`.
    void SendWait(InGameState requestedId);
    /// Lets both clients pass the barrier of `requestedId`; once acknowledged, this client counts the Go as seen.
    void SendGo(InGameState requestedId);
    /// Records the peer's status, which replaces a stored one only when it has priority over it.
    void ReceiveSynchronize(const Network::SynchronizeScene& packet);
    /// The status known for `stateId`; None when nothing was received for it.
    SynchronizeStatus GetStatus(InGameState stateId) const;
    /// Forgets what was received for `stateId`.
    void ClearWaiting(InGameState stateId);
    void ClearWaitingAll() { m_SynchronizeCache.clear(); }

    using ParticipantStatus = Network::RealtimeBattleParticipant::StatusKind;
    /// Sends the participant status; `onComplete` follows the acknowledgement.
    void SendParticipant(ParticipantStatus status, Action onComplete);
    void ReceiveParticipant(const Network::RealtimeBattleParticipant& participant);

    /// Asks the peer to let this side concede.
    void SendGiveUp();
    void ReceiveGiveUp(const Network::GiveUp& giveUp);

    /// Whether `status` replaces `stored` in the cache: Go replaces anything, Wait replaces None and Wait, None
    /// only None.
    static bool HasHighPriorityThan(SynchronizeStatus status, SynchronizeStatus stored);

private:
    void SetStatus(InGameState stateId, SynchronizeStatus status);

    Ref<RealtimeNet> m_Net;
    std::vector<SynchronizeData> m_SynchronizeCache;
    bool m_SendingGiveup = false;
    bool m_ReceivedGiveup = false;
};

}  // namespace Korvex
