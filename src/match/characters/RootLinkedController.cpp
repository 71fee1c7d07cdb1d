/*
 * Enrols a controller with the match manager on creation and strikes it off on destruction, doing
 * neither while no manager is valid.
 */
#include "src/match/characters/RootLinkedController.h"

#include "src/match/flow/manager/InGameManager.h"

namespace Korvex {

REGISTER(RootLinkedController)

void RootLinkedController::Initialize() {
    if (InGameManager::IsValid()) m_LinkedIndex = InGameManager::I()->RegisterLinkedController(this);
}

void RootLinkedController::OnDestroyed() {
    if (InGameManager::IsValid()) InGameManager::I()->DeleteRegistryLinkedController(*this);
}

}  // namespace Korvex
