/*
 * Looks up the current pitcher, batter, catcher and umpire by asking the InGameCharacterManager
 * singleton on each call. Nothing is cached here, so the answer follows batter changes and side
 * swaps; callers should ask again instead of keeping the result over a change.
 */
#include "src/match/teams/CurrentPlayers.h"

#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::CurrentPlayers {

Ref<GameCharacterController> PitcherController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentPitcherController() : nullptr;
}

Ref<GameCharacterController> BatterController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController() : nullptr;
}

Ref<GameCharacterController> CatcherController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentCatcherController() : nullptr;
}

// The home-plate umpire; the base umpires are kept in a separate list of the manager.
Ref<GameCharacterController> UmpireController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->UmpireController() : nullptr;
}

}  // namespace Korvex::CurrentPlayers
