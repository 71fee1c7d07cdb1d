#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/flow/helpers/InGamePauseStateHelper.h"

namespace Korvex {

class BatterControllerSkelton;
class CatcherControllerSkelton;
class DefenseControllerSkelton;
class GameCharacterController;
class PitcherControllerSkelton;
class PlayerInfo;
class TeamBuilder;
class TeamInfo;
struct SaveDataRunner;

/// Carries out substitutions during a match: a pinch hitter, a pinch runner, a new pitcher or a new fielder comes in
/// for a player of either team. It holds one pending request until the match flow executes it, creates the incoming
/// character, retires the outgoing one, and updates the batting order, the pitchers' save and hold records and the
/// team souls. It also saves and restores which members of the batting order stand on the bases.
class InGameOrderManager final : public SingletonComponent<InGameOrderManager> {
public:
    /// One collapsed substitution of a server's list.
    struct InOutCombo {
        uint64_t In = 0;
        uint64_t Out = 0;
    };

    // Menu and request

    /// Opens the bench menu, calling time first.
    void OpenOrderChange();
    void CloseOrderChange(bool bError, const std::string& message);
    /// The local user's bench menu, still open here but no longer on the screen (an inning change hid it, or it was
    /// asked for while time was already called): it is shown again, or, without a bench menu panel, given up as a
    /// cancel that releases time.
    void RestoreOrderChangeMenu();
    /// Stores the request; a second one before the first is executed replaces it.
    void RequestOrderChange(const OrderChangeInfo& changeInfo);
    void EndRequestOrderChange() { m_IsRequestPlayerChange = false; }
    /// Asks the match to go to its player-change state.
    void PlayChangePlayer();
    void SetStadium(uint32_t stadium) { m_stadium = stadium; }

    bool IsOpenedMenuOrderChange() const { return m_IsOpenedMenuOrderChange; }
    bool IsRequestPlayerChange() const { return m_IsRequestPlayerChange; }
    OrderChangeInfo RequestPlayerChangeData() const { return m_RequestPlayerChangeData; }
    Ref<GameCharacterController> LastCreatePlayer() const { return m_LastCreatePlayer; }
    Ref<GameCharacterController> ChangeMovieTargetPlayer() const { return m_LastCreatePlayer; }
    TeamBuilder* Builder() const;

    // Execution

    /// Whether the character a substitution of this type takes off the field (the current batter, the runner who
    /// began the play on `baseType`, the current pitcher, or the fielder) is still the named player. A request made
    /// while a play went on may name a batter who has since reached base or a pitcher already replaced.
    bool IsOutgoingOnField(OrderChangeType type, uint64_t outPlayerId, BaseType baseType) const;
    /// One substitution of a normal match; nothing when the team is none, a character is missing or the outgoing
    /// character is no longer the named player.
    void ExecChangePlayer(OrderChangeType type, const std::shared_ptr<TeamInfo>& team, uint64_t inPlayerId,
                          uint64_t outPlayerId, BaseType baseType);
    /// One substitution replayed from the server's simulation of the match.
    void ExecChangePlayerForDigest(bool isAttack, const std::shared_ptr<TeamInfo>& team, uint64_t inPlayerId,
                                   uint64_t outPlayerId);
    /// A whole list of substitutions from the server: entry i of both lists is one, 0 marks an empty one.
    void ExecChangeOrderAndRebuild(std::vector<uint64_t>& inList, std::vector<uint64_t>& outList);
    void ExecChangePlayerDirty(Ref<GameCharacterController> inPlayer, Ref<GameCharacterController> outPlayer,
                               bool isPitcher, uint64_t inPlayerId, uint64_t outPlayerId, RoleType role,
                               const std::shared_ptr<PlayerInfo>& inOrderPlayer,
                               const std::shared_ptr<PlayerInfo>& outOrderPlayer);
    void UpdatePitcherSave(uint64_t inId, uint64_t outId);
    void UpdatePitcherHold(uint64_t inId, uint64_t outId);
    /// The incoming player takes the outgoing one's position and batting slot, unless he is on the pitching staff.
    void ExecChangeOrder(const std::shared_ptr<PlayerInfo>& inPlayer, const std::shared_ptr<PlayerInfo>& outPlayer);
    /// Swaps the characters on the field by the role passed on.
    void ExecChangePlayerController(Ref<GameCharacterController> inPlayer, Ref<GameCharacterController> outPlayer,
                                    RoleType role);

    Ref<BatterControllerSkelton> CreateBatter(std::shared_ptr<PlayerInfo> player);
    Ref<PitcherControllerSkelton> CreatePitcher(std::shared_ptr<PlayerInfo> player);
    Ref<CatcherControllerSkelton> CreateCatcher(std::shared_ptr<PlayerInfo> player);
    Ref<DefenseControllerSkelton> CreateDefense(std::shared_ptr<PlayerInfo> player);

    // Resume

    /// The batting slot of the runner linked to each base.
    SaveDataRunner SaveRunner() const;
    void LoadRunner(const SaveDataRunner& data);

private:
    /// The answer to the call-time reservation: time is called and the menu shown, or the opening is given up.
    void OnCallTimeReserved(bool accepted);
    void ShowOrderChangeMenu();
    /// The bench menu's completion: the change is requested, or time is released; the menu closes either way.
    void OnOrderChangeComplete(bool success, uint64_t inId, uint64_t outId, int position);
    /// Runners on first to third now, for the save and hold situations.
    static int RunnersOnBase();

    Ref<GameCharacterController> m_LastCreatePlayer;
    bool m_IsOpenedMenuOrderChange = false;
    bool m_IsRequestPlayerChange = false;
    OrderChangeInfo m_RequestPlayerChangeData;
    uint32_t m_stadium = 0;

    REFLECT(InGameOrderManager, Component)
};

}  // namespace Korvex
