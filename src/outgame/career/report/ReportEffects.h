#pragma once

#include "engine/base/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Korvex::ReportEffects {

/// The career effects that the end report shows.
enum class Kind : int {
    RecordRank = 300,
    TotalRank = 301,
    LevelDecide = 302,
    CareerHigh = 303,
    LevelUp = 304,
    LevelNotUp = 305,
    Clear = 306,
    News = 308,
};

/// A new instance of the effect under `parent`, or null when the effect cannot be made.
Engine::Ref<Engine::SceneObject> New(Kind kind, Engine::Ref<Engine::SceneObject> parent);
/// The effect's cached instance shown under `parent` at the depth of its panel, or null.
Engine::Ref<Engine::SceneObject> Show(Kind kind, Engine::Ref<Engine::SceneObject> parent);
/// Hides the effect's cached instance.
void Hide(Kind kind);

/// Of the effect's direct children, only the one at `number` (from 1) stays active; any other number leaves none.
void ShowOnlyChild(const Engine::Ref<Engine::SceneObject>& effect, int number);

}  // namespace Korvex::ReportEffects
