#include "src/outgame/title/ScenarioManager.h"

namespace Korvex {

REGISTER(ScenarioManager)

void ScenarioManager::Sleep() {
    Object().SetActive(false);
}

}  // namespace Korvex
