#include "src/match/characters/RootLinkedController.h"

#include "src/match/flow/manager/InGameManager.h"

namespace Korvex {

REGISTER(RootLinkedController)

void RootLinkedController::OnStarted() {
    if (InGameManager::IsValid()) m_ControllerIndex = InGameManager::I()->RegisterLinkedController(this);
}

void RootLinkedController::OnDestroyed() {
    if (InGameManager::IsValid()) InGameManager::I()->DeleteRegistryLinkedController(*this);
}

}  // namespace Korvex
