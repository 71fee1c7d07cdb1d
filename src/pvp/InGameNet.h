#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/match/online/IMatchHub.h"
#include "src/pvp/RealtimeManager.h"

namespace Korvex {

class NetGameState;
class RealtimeNet;

/// The match's end of a real-time match: it receives the peer's packets and hands them to the handlers of the match's
/// parts, tells the match whether it runs connected or on this client alone, and carries the match on when the
/// opponent is lost. One lives on the match managers' object, beside its sender `RealtimeNet`.
///
/// The static queries are safe without a hub: no hub, no peer. They answer the match's `MatchNet`, whose hooks this
/// layer sets at start-up.
class InGameNet final : public SingletonComponent<InGameNet>, public IPacketListener, public IMatchHub {
public:
    InGameNet();
    ~InGameNet();

    /// The relay connection is open.
    static bool IsOnline();
    /// No live peer: the match is not a real-time one, the client is not online, or the opponent has been lost.
    /// Nothing is sent and nothing awaited.
    static bool IsStandAlone();
    /// The fielding client, which grants or refuses time-out reservations.
    static bool IsPriorityOrder();
    /// The opponent is the computer: a career or solo match, or the opponent has been lost.
    static bool IsNotConnect();
    /// The opponent of this match has been lost.
    static bool IsTargetDisconnected() { return IsValid() && I()->m_IsTargetDisconnected; }

    /// The pitching client holds the match until the batting client's result of the pitch arrives: the clock stands
    /// and the connecting overlay shows. Without a hub it stays false.
    static bool IsWaitingPitchingAndBatting() { return IsValid() && I()->m_IsWaitingPitchingAndBatting; }
    static void SetWaitingPitchingAndBatting(bool value);
    /// The end of a play: the pitch no longer waits, the received packets are forgotten and the replays stopped.
    static void ClearStatus();
    /// A packet of `type` has arrived since the last `ClearStatus`.
    static bool IsReceived(Network::PacketType type);
    /// Clients that received the last acknowledged packet; 0 means that the peer was not in the room.
    static uint32_t LastReceiversNum();

    /// The own and the opponent's ids on the relay, set by the lobby before the match loads.
    static uint8_t FromId() { return s_FromId; }
    static uint8_t ToId() { return s_ToId; }
    static void SetPeerIds(uint8_t fromId, uint8_t toId) {
        s_FromId = fromId;
        s_ToId = toId;
    }
    static bool IsHost() { return s_FromId == 1; }
    static bool IsGuest() { return s_FromId == 2; }

    /// The match's scene barriers, participants and give-up; none without a hub.
    static NetGameState* GameState();
    /// The sender of the handlers; none without a hub.
    static Ref<RealtimeNet> Net();

    void OnReceive(Network::PacketType type, const Network::IPacketData& packet) override;
    bool TakesMatchPackets() const override { return true; }

    /// The opponent is lost with the relay's `code`: the computer takes his side in a league match, the own side
    /// wins by default otherwise.
    void OnTargetDisconnected(int code);
    /// The own connection is lost or given up.
    void OnDisconnected() override;
    /// The opponent is lost with the relay's ordinary code.
    void OnOpponentLeft() override;
    /// Lets a rejoining opponent in; `onReceive` follows the acknowledgement.
    void AcceptToParticipate(Action onReceive) override;
    /// Concedes to an opponent who waits to rejoin; the own side loses once the peer has the packet.
    void GiveUpBeforeParticipant() override;

    /// The peer's swing or hit acts once the local pitch has come as far as it had on the batting client; a hit never
    /// in the frame it arrives.
    void OnReceiveSwing(const Network::Swing& swing);
    void OnReceiveHit(const Network::Hit& hit);

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    static bool HasPitchReached(float target);
    Engine::Routine ReplaySwing(Network::Swing swing);
    Engine::Routine ReplayHit(Network::Hit hit);

    static inline uint8_t s_FromId = 0;
    static inline uint8_t s_ToId = 0;

    std::unique_ptr<NetGameState> m_GameState;
    Ref<RealtimeNet> m_NetIf;
    std::map<uint8_t, bool> m_ReceivedMap;
    bool m_IsWaitingPitchingAndBatting = false;
    bool m_IsTargetDisconnected = false;

    REFLECT(InGameNet, Component)
};

}  // namespace Korvex
