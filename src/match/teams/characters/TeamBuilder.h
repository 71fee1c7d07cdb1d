#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class BatterControllerSkelton;
class CharacterBuilder;
class CharacterRoleSwitcher;
class CoacherControllerSkelton;
class DefenseControllerSkelton;
class CatcherControllerSkelton;
class PitcherControllerSkelton;
class GameCharacterController;
class OrderInfo;
class OutGameCharaControllerSkelton;
class PlayerInfo;
class TeamInfo;

NAMED_ENUM(OffenseOrDefense, int, Neither, Offense, Defense)
NAMED_ENUM(BatterControllerType, int, Basic, Training, OnlyLeftHand, OnlyRightHand)
NAMED_ENUM(PitcherControllerType, int, Basic)
NAMED_ENUM(CatcherControllerType, int, Basic)

/// The match's line-ups of characters: the batting side's nine batters and waiting pitcher, the fielding side's nine
/// fielders and waiting designated hitter, and each side's base coaches, rebuilt into each other at every change of
/// sides.
class TeamBuilder {
public:
    explicit TeamBuilder(Ref<SceneObject> transform);
    virtual ~TeamBuilder();

    virtual Engine::Routine CreateBatters(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium);
    virtual Engine::Routine CreateDefenses(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium);
    virtual Engine::Routine CreateCoacher(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium);

    /// An out-of-match character for every order of the team, one a frame.
    Engine::Routine CreateOutGameCharacters(std::shared_ptr<TeamInfo> team, uint32_t stadium);
    /// One out-of-match character for the order in stadium 1, then a pause.
    Engine::Routine TestCreateChara(std::shared_ptr<OrderInfo> order);
    /// An out-of-match character for the order, on the side of the team whose order list holds it, with a cap of
    /// its own.
    Ref<OutGameCharaControllerSkelton> CreateOutGameCharacter(const std::shared_ptr<OrderInfo>& order,
                                                              uint32_t stadium);

    /// The side of the team that has the order's player: the fielding team first.
    OffenseOrDefense GetTeamPhase(const OrderInfo& order) const;
    /// The fielding team when it has the player, else the batting team when it has him, else none.
    std::shared_ptr<TeamInfo> GetTeamBelong(uint64_t playerId) const;
    bool ExistInstance(const PlayerInfo& player) const;
    /// A starter and a bench player of one side exchange places, by their order numbers. For the fielding side the
    /// bench player takes the starter's body's place on the field; the batting side changes only its line-up.
    void SwapOrder(OffenseOrDefense side, int srcIndex, int dstIndex);
    /// The same exchange replayed from a saved situation, by player ids; false when it cannot be made.
    bool SwapOrderForReplay(OffenseOrDefense side, uint64_t srcPlayerId, uint64_t dstPlayerId);
    /// The first-base and third-base coaches' uniform numbers for a club: configured for the twelve clubs, else
    /// "87" and "88".
    static std::pair<std::string, std::string> GetCoacherNumbers(int realTeamId);

    const std::shared_ptr<TeamInfo>& OffenseTeam() const { return m_OffenseTeam; }
    const std::shared_ptr<TeamInfo>& DefenseTeam() const { return m_DefenseTeam; }
    void SetTeams(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense);

    /// The fielders by batting order; the designated hitter's slot holds the pitcher.
    std::vector<Ref<DefenseControllerSkelton>>& CurrentDefenses() { return m_CurrentDefenses; }
    const std::vector<Ref<DefenseControllerSkelton>>& CurrentDefenses() const { return m_CurrentDefenses; }
    /// The batters by batting order.
    std::vector<Ref<BatterControllerSkelton>>& CurrentBatters() { return m_CurrentBatters; }
    const std::vector<Ref<BatterControllerSkelton>>& CurrentBatters() const { return m_CurrentBatters; }
    /// The fielding side's designated hitter, hidden until the change of sides.
    Ref<BatterControllerSkelton> DefenseDH() const { return m_DefenseDH; }
    void SetDefenseDH(Ref<BatterControllerSkelton> dh) { m_DefenseDH = std::move(dh); }
    /// The batting side's pitcher, hidden until the change of sides.
    Ref<DefenseControllerSkelton> OffencePitcher() const { return m_OffencePitcher; }
    void SetOffencePitcher(Ref<DefenseControllerSkelton> pitcher) { m_OffencePitcher = std::move(pitcher); }
    /// The first-base coaches, by the side they belong to.
    std::array<Ref<CoacherControllerSkelton>, 2>& FirstCoacher() { return m_FirstCoacher; }
    const std::array<Ref<CoacherControllerSkelton>, 2>& FirstCoacher() const { return m_FirstCoacher; }
    std::array<Ref<CoacherControllerSkelton>, 2>& ThirdCoacher() { return m_ThirdCoacher; }
    const std::array<Ref<CoacherControllerSkelton>, 2>& ThirdCoacher() const { return m_ThirdCoacher; }

    /// Maps every player of the two line-ups to his character, batters first; the first entry of a player wins.
    const OrderedMap<const PlayerInfo*, Ref<GameCharacterController>>& CreateDictionaryPlayerToController();
    /// The change of sides; `isCurrentTop` tells whether the half now starting is a top half.
    void SwapOffenseAndDefense(bool isCurrentTop);
    /// Turns the drawing of uniform numbers on or off for bodies built from then on.
    void SetActiveUniformNumberCreater(bool active);
    /// Builds the team's starting pitcher as a hidden, parked fielder for the next change of sides.
    void CreatemOffencePitcher(std::shared_ptr<TeamInfo> team, HomeAway homeAway);
    /// One batter for the side of the player's own team; neither parked nor registered.
    Ref<BatterControllerSkelton> CreateBatterOne(std::shared_ptr<PlayerInfo> data, BatterControllerType batterType,
                                                 uint32_t stadium);
    /// One pitcher, catcher or fielder for the side of the player's own team; neither parked nor registered.
    Ref<PitcherControllerSkelton> CreatePitcherOne(std::shared_ptr<PlayerInfo> data);
    Ref<CatcherControllerSkelton> CreateCatcherOne(std::shared_ptr<PlayerInfo> data);
    /// In the defensive role of the player's order.
    Ref<DefenseControllerSkelton> CreateFielderOne(std::shared_ptr<PlayerInfo> data);
    CharacterBuilder& ShareCharacterBuilder() { return *m_ShareCharacterBuilder; }
    /// The character is going: its pending uniform-number request is dropped.
    void OnDestoryCharacter(Ref<GameCharacterController> controller);

protected:
    static constexpr int kLineupSize = 9;

    using OrderPtr = std::shared_ptr<OrderInfo>;

    static void Park(const Ref<GameCharacterController>& controller);
    /// Exactly one of the two may have a body; that one becomes `out`. Logs and refuses otherwise.
    bool PickSwapPair(OrderPtr& out, OrderPtr& in) const;

    Ref<SceneObject> m_Transform;
    std::unique_ptr<CharacterBuilder> m_ShareCharacterBuilder;
    std::unique_ptr<CharacterRoleSwitcher> m_RoleSwitcher;
    std::shared_ptr<TeamInfo> m_OffenseTeam;
    std::shared_ptr<TeamInfo> m_DefenseTeam;
    std::vector<Ref<DefenseControllerSkelton>> m_CurrentDefenses;
    Ref<BatterControllerSkelton> m_DefenseDH;
    std::vector<Ref<BatterControllerSkelton>> m_CurrentBatters;
    Ref<DefenseControllerSkelton> m_OffencePitcher;
    std::array<Ref<CoacherControllerSkelton>, 2> m_FirstCoacher;
    std::array<Ref<CoacherControllerSkelton>, 2> m_ThirdCoacher;
    OrderedMap<const PlayerInfo*, Ref<GameCharacterController>> m_DicInstancedPlayer;
};

}  // namespace Korvex
