#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class SceneObject;
}

namespace Korvex {
class InGameStageManager;
}

namespace Testing {

/// Adds the resource, scene and stage managers to a new object named "Managers", and returns the stage manager.
Engine::Ref<Korvex::InGameStageManager> AddStageManagers();

/// Builds the stage scene `name` of the game's content with the builder of `stage`, as the stage-load routine does once
/// its scene is in place, and returns the scene; null when the scene or its root is missing. The builder logs "no
/// stadium record": the test allows it first.
Engine::Ref<Engine::SceneObject> BuildContentStage(const Engine::Ref<Korvex::InGameStageManager>& stage,
                                                   const std::string& name, Korvex::FieldType type);

}  // namespace Testing
