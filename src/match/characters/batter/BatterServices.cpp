/*
 * Answers the batter's questions about the match; both mode checks share one settings lookup and
 * read false when it yields null.
 */
#include "src/match/characters/batter/BatterServices.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex::BatterServices {

// Checks the instance first, so the static settings getter is not reached without a manager.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::I() ? InGameManager::GameSettings() : nullptr;
}

bool IsPowerfulMode() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    return settings && settings->PowerfulMode;
}

bool IsBuntMode() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    return settings && settings->BuntMode;
}

bool IsTutorialEnd(TutorialId id) {
    return MatchTutorial::IsPast(id);
}

}  // namespace Korvex::BatterServices
