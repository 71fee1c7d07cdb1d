/*
 * Keeps the director disabled during initialization; Run then sets the pitching phase before
 * enabling and resetting it, so the director starts in that phase.
 */
#include "src/match/ball/pitch/PitchingRoot.h"

#include "src/match/flow/manager/InGameManager.h"

namespace Korvex {

REGISTER(PitchingDirector)
REGISTER(PitchingRoot)

void PitchingRoot::Initialize() {
    if (m_MyDirector) m_MyDirector->SetEnabled(false);
    RootBase::Initialize();
}

void PitchingRoot::Run() {
    if (InGameManager::I()) InGameManager::SetPhase(InGamePhaseType::Pitching);
    if (m_MyDirector) {
        m_MyDirector->SetEnabled(true);
        m_MyDirector->Reset();
    }
}

}  // namespace Korvex
