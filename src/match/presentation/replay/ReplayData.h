#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/batter/ReplayDataBatting.h"
#include "src/match/rules/control/ReplayData.h"

namespace Korvex {

struct ReplayPlayer {
    uint64_t PlayerId = 0;
    /// The defensive role of the player's order entry.
    RoleType Role = RoleType::Unassigned;
};

struct ReplayRunner {
    uint64_t PlayerId = 0;
    /// The base the runner held when the play began.
    BaseType Base = BaseType::Home;
};

/// One play that a replay simulates again: what the simulation cannot reproduce by itself. A value, copied whole and
/// held in memory for the match only; a record never shares its counters or lists with the live match.
struct ReplayData {
    ReplayDataRandom m_randomData;
    ReplayDataSituation m_SituationData;
    ReplayDataPitching m_PichingData;
    ReplayDataBatting m_BattingData;
    std::vector<ReplayPlayer> m_OffensePlayerList;
    std::vector<ReplayPlayer> m_DefensePlayerList;
    std::vector<ReplayRunner> m_RunnerList;
};

}  // namespace Korvex
