/*
 * Keeps one done flag per hint; reading and writing both pass the same range check before they
 * index the flags.
 */
#include "src/match/hud/TutorialManager.h"

namespace Korvex {

REGISTER(TutorialManager)

namespace {

// Num itself is refused, as the flag array has exactly Num slots.
bool IsHint(Tutorial::TutorialID id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < static_cast<int>(Tutorial::TutorialID::Num);
}

}  // namespace

bool TutorialManager::IsTutorial(Tutorial::TutorialID id) const {
    return IsHint(id) && !m_TutorialFlags[static_cast<size_t>(id)];
}

void TutorialManager::SetTutorialFlag(Tutorial::TutorialID id, bool value) {
    if (IsHint(id)) m_TutorialFlags[static_cast<size_t>(id)] = value;
}

}  // namespace Korvex
