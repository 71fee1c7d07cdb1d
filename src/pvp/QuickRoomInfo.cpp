/*
 * Tells whether a room of type 3 still belongs to the tutorial; a missing tutorial manager counts
 * as not ended.
 */
#include "src/pvp/QuickRoomInfo.h"

#include "src/modes/tutorial/TutorialEventManager.h"

namespace Korvex {

bool QuickRoomInfo::IsTutorialPvpGame() const {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    const bool ended = tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
    return !ended && type == 3;
}

}  // namespace Korvex
