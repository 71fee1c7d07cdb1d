#pragma once

#include "src/match/teams/characters/TeamBuilder.h"

namespace Korvex {

/// The quest modes' line-ups: the short lists of players that the quest manager hands over, with no waiting designated
/// hitter and no waiting pitcher. Coaches are built as in a match.
class TeamBuilderQuest final : public TeamBuilder {
public:
    using TeamBuilder::TeamBuilder;

    Engine::Routine CreateBatters(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium) override;
    Engine::Routine CreateDefenses(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t stadium) override;
};

}  // namespace Korvex
