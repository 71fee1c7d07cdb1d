/*
 * Tracks the two teams by their present side and answers which side or team a player belongs to.
 * It also maps players to their characters: CreateDictionaryPlayerToController rebuilds that map,
 * and ExistInstance reads it as the last rebuild left it. Teams come in through SetTeams; until
 * then the lookups find nobody. The coaches' numbers come from the configuration and use none of
 * this state.
 */
#include "src/match/teams/TeamBuilder.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/match/teams/TeamInfo.h"

namespace Korvex {

TeamBuilder::TeamBuilder(Ref<SceneObject> transform) : m_Transform(std::move(transform)) {}

TeamBuilder::~TeamBuilder() = default;

Engine::Routine TeamBuilder::CreateBatters(std::shared_ptr<TeamInfo>, HomeAway, uint32_t) {
    Engine::Unimplemented();
    co_return;
}

Engine::Routine TeamBuilder::CreateDefenses(std::shared_ptr<TeamInfo>, HomeAway, uint32_t) {
    Engine::Unimplemented();
    co_return;
}

Engine::Routine TeamBuilder::CreateCoacher(std::shared_ptr<TeamInfo>, HomeAway, uint32_t) {
    Engine::Unimplemented();
    co_return;
}

// Fills a local map first and then moves it into the member, so entries of an earlier build do not
// linger. The returned reference is to that member, so its contents change with the next call. The
// keys are bare addresses and do not keep the PlayerInfo objects alive.
const OrderedMap<const PlayerInfo*, Ref<GameCharacterController>>& TeamBuilder::CreateDictionaryPlayerToController() {
    OrderedMap<const PlayerInfo*, Ref<GameCharacterController>> map;
    const auto enter = [&map](const Ref<GameCharacterController>& controller) {
        if (!controller || !controller->MyData()) return;
        const PlayerInfo* player = controller->MyData().get();
        // The first character entered for a player stays; batters go in before fielders, so a
        // player found in both lists maps to his batter.
        if (!map.contains(player)) map.emplace(player, controller);
    };
    for (const Ref<BatterControllerSkelton>& batter : m_CurrentBatters) enter(batter);
    for (const Ref<DefenseControllerSkelton>& def : m_CurrentDefenses) enter(def);
    m_DicInstancedPlayer = std::move(map);
    return m_DicInstancedPlayer;
}

void TeamBuilder::SwapOffenseAndDefense(bool) {
    // Turning fielders into batters and back needs the role switcher of the avatar building.
    Engine::Unimplemented();
}

void TeamBuilder::OnDestoryCharacter(Ref<GameCharacterController>) {
    // Bodies built here queue no uniform-number requests yet, so there is none to drop.
}

void TeamBuilder::SetTeams(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense) {
    m_OffenseTeam = std::move(offense);
    m_DefenseTeam = std::move(defense);
}

// A player in both teams counts as Defense; GetTeamBelong tests in the same order, so the two
// answers agree.
OffenseOrDefense TeamBuilder::GetTeamPhase(const OrderInfo& order) const {
    if (m_DefenseTeam && m_DefenseTeam->IsMember(order.PlayerId)) return OffenseOrDefense::Defense;
    if (m_OffenseTeam && m_OffenseTeam->IsMember(order.PlayerId)) return OffenseOrDefense::Offense;
    return OffenseOrDefense::Neither;
}

std::shared_ptr<TeamInfo> TeamBuilder::GetTeamBelong(uint64_t playerId) const {
    if (m_DefenseTeam && m_DefenseTeam->IsMember(playerId)) return m_DefenseTeam;
    if (m_OffenseTeam && m_OffenseTeam->IsMember(playerId)) return m_OffenseTeam;
    return nullptr;
}

// Compares addresses, not ids: another PlayerInfo object for the same player is not found.
bool TeamBuilder::ExistInstance(const PlayerInfo& player) const {
    return m_DicInstancedPlayer.contains(&player);
}

std::pair<std::string, std::string> TeamBuilder::GetCoacherNumbers(int realTeamId) {
    std::pair<std::string, std::string> numbers{"87", "88"};
    if (realTeamId > 12 || !GlobalDataManager::IsValid()) return numbers;
    // One row a club, from the first club's on.
    constexpr int firstRow = static_cast<int>(ConfigInfo::ConfigParameter::CoacherNumber01);
    // Club 1 gives firstRow itself and club 12 gives firstRow + 11; if the row is missing, the
    // default numbers stay.
    const auto id = static_cast<ConfigInfo::ConfigParameter>(firstRow - 1 + realTeamId);
    if (const GameParameterConfigData* row = GlobalDataManager::I()->GetGameParameterConfigData(id)) {
        numbers = {std::to_string(static_cast<int>(row->param1)), std::to_string(static_cast<int>(row->param2))};
    }
    return numbers;
}

}  // namespace Korvex
