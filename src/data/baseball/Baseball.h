#pragma once

#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"

// The clubs, leagues and position groups of the game.
namespace Korvex::Baseball {

inline constexpr int MAX_TEAM = 12;
inline constexpr int MAX_FIRST_LEAGUE_TEAM = 6;
inline constexpr int MAX_SECOND_LEAGUE_TEAM = 6;

/// The league of one of the twelve clubs; NONE for any other team.
League GetLeague(Team team);
std::string GetName(League league);
std::string GetName(Team team);
std::string GetNickName(Team team);
std::string GetShortName(Team team);
std::string GetStadiumName(Team team);
/// The word that names a team's sprites; empty for a team that has none.
std::string GetSpriteName(Team team);

/// The clubs in the order in which screens list them.
const std::vector<Team>& TeamOrder();
const std::vector<Team>& TeamOrderLastYear();

const std::vector<Position>& GetPositions(Fielder fielder);
const std::vector<Position>& GetPositions(Pitcher pitcher);
const std::vector<Position>& GetFielderPositions();
const std::vector<Position>& GetBenchPositions();
const std::vector<Pitcher>& GetPitchers();
const std::vector<Rank>& GetAllRanks();

}  // namespace Korvex::Baseball
