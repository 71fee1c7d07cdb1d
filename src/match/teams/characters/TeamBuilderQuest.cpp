/*
 * Builds the line-ups of the quest modes from whatever lists the quest manager returns, in place
 * of the nine-man order. Slots follow the position in those lists and not the batting order, and a
 * player who cannot be built leaves a null in his slot. As in the base class, each finished list
 * replaces the member only at the end.
 */
#include "src/match/teams/characters/TeamBuilderQuest.h"

#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/GameSpec.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/modes/MatchQuest.h"

namespace Korvex {

Engine::Routine TeamBuilderQuest::CreateBatters(std::shared_ptr<TeamInfo> team, HomeAway, uint32_t stadium) {
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    // Without a quest manager the list is empty: no batter is built, yet the team is still
    // registered and the former batters are dropped.
    const std::vector<std::shared_ptr<PlayerInfo>> players =
        quest ? quest->GetBuildBatterInfo(team) : std::vector<std::shared_ptr<PlayerInfo>>{};
    std::vector<Ref<BatterControllerSkelton>> batters(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        const Ref<BatterControllerSkelton> batter = CreateBatterOne(players[i], BatterControllerType::Basic, stadium);
        // Park dereferences its argument, so a null must be kept from it.
        if (batter) Park(batter);
        batters[i] = batter;
        co_await Engine::NextFrame{};
    }
    m_OffenseTeam = team;
    m_CurrentBatters = std::move(batters);
}

Engine::Routine TeamBuilderQuest::CreateDefenses(std::shared_ptr<TeamInfo> team, HomeAway homeAway, uint32_t) {
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    const std::vector<std::shared_ptr<PlayerInfo>> players =
        quest ? quest->GetBuildDefenseInfo(team) : std::vector<std::shared_ptr<PlayerInfo>>{};
    std::vector<Ref<DefenseControllerSkelton>> defenses(players.size());
    for (size_t k = 0; k < players.size(); ++k) {
        // A missing player or one without an order yields no fielder, but k still advances, so
        // later fielders keep their list positions.
        const Ref<OrderInfo> order = players[k] ? players[k]->Order() : nullptr;
        const Ref<DefenseControllerSkelton> def =
            order ? ShareCharacterBuilder().CreateDefense(*order, homeAway) : nullptr;
        // Parked out of sight, but not hidden: the quest shows its fielders as they stand.
        if (def) def->Object().SetPosition(GameSpec::OUTDISPLAY3D_POSITION);
        defenses[k] = def;
        co_await Engine::NextFrame{};
    }
    m_DefenseTeam = team;
    m_CurrentDefenses = std::move(defenses);
}

}  // namespace Korvex
