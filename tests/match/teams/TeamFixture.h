#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
class InGameCharacterManager;
class TeamInfo;
}  // namespace Korvex

namespace Korvex::Testing {

/// A card at a deck position, with plain parameters.
CardPtr MakeCard(uint64_t id, Baseball::Position position, std::optional<int> lineup = std::nullopt,
                 bool starter = false);

/// A legal deck of 25: nine batters with a designated hitter, six on the bench, five starters (the second flagged),
/// five relievers and a closer. Ids start at `firstId`.
CardList MakeDeck(uint64_t firstId);

/// Makes `data` hold a match of FOXES (user 7, the user's side, batting first) against OWLS (user 8), with these decks.
void SetupMatchData(GlobalDataManager& data, const CardList& away, const CardList& home);

/// A fresh engine with the state holder, for building players and teams.
class TeamTest : public ::Testing::EngineTest {
protected:
    TeamTest();

    /// Registers both decks' players and builds the two teams, the first as the away side.
    void SetupMatch(const CardList& away, const CardList& home);

    /// A batting order of nine bodies, "Batter0" to "Batter8", in the character manager's current batters, started by
    /// one frame. Without a team each has only the batter's role; with one, each then takes the player of its slot in
    /// that team's order, on the away side.
    void AddNineBatters(InGameCharacterManager& characters, const std::shared_ptr<TeamInfo>& team = nullptr);

    Ref<GlobalDataManager> m_Data;
};

}  // namespace Korvex::Testing
