/*
 * Gives the match director its state objects and its graph. The states come from the registry
 * include, expanded through a macro into one AddState call for each entry; the graph comes from
 * the header's template, driven by PlayDirectorNormalGame. Every state receives a reference to
 * this director.
 */
#include "src/match/flow/scene/NormalGameDirector.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameIntroductionStates.h"
#include "src/match/flow/states/NormalGamePitchStates.h"
#include "src/match/flow/states/NormalGameReplayStates.h"
#include "src/match/flow/states/NormalGameResultStates.h"
#include "src/match/flow/states/NormalGameStateBatterNext.h"
#include "src/match/flow/states/NormalGameStateChange.h"
#include "src/match/flow/states/NormalGameStateGameSet.h"
#include "src/match/flow/states/NormalGameStateResult.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/teams/digest/NormalGameDigestStates.h"

namespace Korvex {

REGISTER(NormalGameDirector)

void NormalGameDirector::Initialize() {
    DirectorBase::Initialize();
    // Play and Skip are requests that no state serves.
#define NORMAL_GAME_STATE(value, State) AddState<State>(InGameState::value, Ref<NormalGameDirector>(this));
#include "src/match/flow/states/NormalGameStateRegistry.inc"
#undef NORMAL_GAME_STATE
}

void NormalGameDirector::DefineGraph(Engine::Graph& graph) {
    DefineMatchGraph<PlayDirectorNormalGame>(graph);
}

bool SkipsLineupIntroduction() {
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Either reason is enough, and an absent manager counts as a no. The graph asks this on Load's
    // Next: a no leads on to InningPitcher instead of Start.
    return (manager && manager->IsContinueFirstSetup()) || (global && global->IsPvpContinuePlay());
}

}  // namespace Korvex
