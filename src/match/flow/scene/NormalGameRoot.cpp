/*
 * Picks the graph's entry event: Resume for a continued play, otherwise the usual start event.
 */
#include "src/match/flow/scene/NormalGameRoot.h"

#include "src/game/scene/AppSceneManager.h"

namespace Korvex {

REGISTER(NormalGameRoot)

void NormalGameRoot::Run() {
    const Ref<AppSceneManager> scenes = AppSceneManager::I();
    RunFrom(scenes && scenes->IsContinuePlay() ? "Resume" : kStartEvent);
}

}  // namespace Korvex
