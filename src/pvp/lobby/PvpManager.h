#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

struct BattleCreateRoomRequest;
struct QuickRoomModel;

/// The effects of the lobby: the versus mark, the logo swish, and three families of twelve club effects, numbered by
/// the club: its emblem (10100 + club), its matching effect (10200 + club) and the opponent's emblem (10300 + club).
NAMED_ENUM(PvpEffectType, int, Vs = 0, Logo = 1, MineFoxes = 10101, MineOwls, MineStags, MineOrcas, MineComets,
           MineHerons, MineAnchors, MineHornets, MineWolves, MineBolts, MinePhoenixes, MineDolphins,
           MineMatchFoxes = 10201, MineMatchOwls, MineMatchStags, MineMatchOrcas, MineMatchComets, MineMatchHerons,
           MineMatchAnchors, MineMatchHornets, MineMatchWolves, MineMatchBolts, MineMatchPhoenixes,
           MineMatchDolphins, OpponentFoxes = 10301, OpponentOwls, OpponentStags, OpponentOrcas, OpponentComets,
           OpponentHerons, OpponentAnchors, OpponentHornets, OpponentWolves, OpponentBolts, OpponentPhoenixes,
           OpponentDolphins)

/// The lobby's own state outside its director: this client's room-matching body, the friend-room host's create
/// request and the tutorial flag; connecting to and leaving the relay, ending the matching and going back home, the
/// local match settings before the jump to the match, the count-down, and the clubs' matching effects.
class PvpManager final : public SingletonComponent<PvpManager> {
public:
    using EffectType = PvpEffectType;
    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };

    /// Seconds of the count-down before the match.
    static constexpr int WAIT_TIME_FOR_TRANSITION = 3;

    void Reset();
    /// This client's body of the room-matching packet, sent whole whenever a flag changes.
    Network::OnlineRoomMatch& OnlineRoomMatchPacket() { return m_OnlineRoomMatchPacket; }
    bool IsTutorial() const { return m_IsTutorial; }
    void SetIsTutorial(bool value) { m_IsTutorial = value; }
    const std::shared_ptr<BattleCreateRoomRequest>& CreateRoomRequest() const { return m_CreateRoomRequest; }
    void SetCreateRoomRequest(std::shared_ptr<BattleCreateRoomRequest> request);
    bool IsFriendRoomHost() const { return static_cast<bool>(m_CreateRoomRequest); }
    void SetFriendQuickRoomId(uint32_t roomNumber);
    SceneObjectMapping<EffectType, EffectTemplate>* effectMapping() { return m_effectMapping.get(); }

    /// Opens the relay connection of the room; false when it cannot be started.
    bool Connect();
    void Disconnect();
    void ForceDisconnect();
    /// The relay lost the peer, or failed: cancels, then ends the matching.
    void DisConnected();
    /// Leaves the lobby through the end-of-matching check.
    void EndMatching();
    void ReturnToHome();
    void SetupRoom(const QuickRoomModel& quickRoom);
    /// Shows the room's number on the main screen.
    void SetupRoom();
    bool IsMyTeamAway() const;
    /// The local settings of the match scene.
    void SetupInGame(bool isNewGame);
    void CountDown(int seconds, Action onComplete);
    Ref<SceneObject> CreateMatchingEffect(Baseball::Team team, Ref<SceneObject> parent);
    /// Sends this client's body to the peer; with `promise` the relay acknowledges it.
    void SendOwnBody(bool promise, std::function<void(uint32_t count)> onAck);

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    Routine CountDownRoutine(int seconds, Action onComplete);

    Network::OnlineRoomMatch m_OnlineRoomMatchPacket;
    bool m_IsTutorial = false;
    std::shared_ptr<BattleCreateRoomRequest> m_CreateRoomRequest;
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<SceneObjectMapping<EffectType, EffectTemplate>> m_effectMapping;

    REFLECT(PvpManager, Component, m_effectTemplates)
};

}  // namespace Korvex
