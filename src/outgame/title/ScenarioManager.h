#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The player of story scenes, which career scenes, the match scene and card-pack screens call on. It survives scene
/// changes and sleeps while nothing plays.
class ScenarioManager final : public SingletonComponent<ScenarioManager> {
public:
    /// Deactivates the player's object until a scene wakes it.
    void Sleep();

    REFLECT(ScenarioManager, Component)
};

}  // namespace Korvex
