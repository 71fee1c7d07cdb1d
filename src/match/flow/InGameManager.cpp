/*
 * Registers the match manager and gives it one new settings record at construction.
 */
#include "src/match/flow/InGameManager.h"

#include "src/match/rules/InGameSettings.h"

namespace Korvex {

REGISTER(InGameManager)

InGameManager::InGameManager() : m_GameSettings(std::make_shared<InGameSettings>()) {}

InGameManager::~InGameManager() = default;

}  // namespace Korvex
