#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The player of story scenes, which career scenes, the match scene and card-pack screens call on. It survives scene
/// changes and sleeps while nothing plays.
class ScenarioManager final : public SingletonComponent<ScenarioManager> {
public:
    /// Deactivates the player's object until a scene wakes it.
    void Sleep();
    /// Fetches the scenario from the server and runs `onComplete`; nothing happens for id 0.
    void RequestScenario(int scenarioId, Action onComplete);
    /// Loads the character models of the scenario's six slots.
    void LoadScenarioModels();

    /// A scenario has been requested for the current scene; the scene then loads the story characters.
    bool IsScenarioEvent() const { return m_IsScenarioEvent; }
    void SetIsScenarioEvent(bool value) { m_IsScenarioEvent = value; }

private:
    bool m_IsScenarioEvent = false;

    REFLECT(ScenarioManager, Component)
};

}  // namespace Korvex
