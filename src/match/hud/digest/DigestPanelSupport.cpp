/*
 * Two stateless helpers that turn to the quest manager and the global data for effects and team
 * membership, and fall back to a fixed result when either is absent.
 */
#include "src/match/hud/digest/DigestPanelSupport.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/modes/MatchQuest.h"

namespace Korvex::DigestPanelSupport {

Ref<SceneObject> MakeQuestEffect(IMatchQuest::EffectType type, Ref<SceneObject> parent) {
    const Ref<IMatchQuest> quest = MatchQuest::Manager();
    if (!quest) return nullptr;
    return quest->EffectMapping().Instantiate(type, {.parent = parent});
}

// AWAY is also the answer for a null player or when no home team is known.
HomeAway SideOf(const std::shared_ptr<PlayerInfo>& pi) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> home = global ? global->GetHomeTeamInfo() : nullptr;
    return pi && home && home->IsMember(pi->Id()) ? HomeAway::HOME : HomeAway::AWAY;
}

}  // namespace Korvex::DigestPanelSupport
