#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"
#include "src/Prelude.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class GameCharacterController;
class OrderInfo;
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

    /// The side of the team that has the order's player: the fielding team first.
    OffenseOrDefense GetTeamPhase(const OrderInfo& order) const;
    /// The fielding team when it has the player, else the batting team when it has him, else none.
    std::shared_ptr<TeamInfo> GetTeamBelong(uint64_t playerId) const;
    bool ExistInstance(const PlayerInfo& player) const;
    /// The first-base and third-base coaches' uniform numbers for a club: configured for the twelve clubs, else
    /// "87" and "88".
    static std::pair<std::string, std::string> GetCoacherNumbers(int realTeamId);

    const std::shared_ptr<TeamInfo>& OffenseTeam() const { return m_OffenseTeam; }
    const std::shared_ptr<TeamInfo>& DefenseTeam() const { return m_DefenseTeam; }
    void SetTeams(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense);

private:
    Ref<SceneObject> m_Transform;
    std::shared_ptr<TeamInfo> m_OffenseTeam;
    std::shared_ptr<TeamInfo> m_DefenseTeam;
    OrderedMap<const PlayerInfo*, Ref<GameCharacterController>> m_DicInstancedPlayer;
};

}  // namespace Korvex
