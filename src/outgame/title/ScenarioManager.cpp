#include "src/outgame/title/ScenarioManager.h"

namespace Korvex {

REGISTER(ScenarioManager)

void ScenarioManager::Sleep() {
    Object().SetActive(false);
}

void ScenarioManager::RequestScenario(int scenarioId, Action onComplete) {
    if (scenarioId == 0) return;
    Engine::Unimplemented();  // the scenario's request and its data, with the story scenes
    onComplete();
}

void ScenarioManager::LoadScenarioModels() {
    Engine::Unimplemented();  // the story characters of the scenario's slots
}

}  // namespace Korvex
