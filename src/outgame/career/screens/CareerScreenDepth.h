#pragma once

#include "src/Prelude.h"

namespace Engine {
class Panel;
}

namespace Korvex {

/// Moves the toolkit panels inside a screen (its reel, its track, its effects) along with the screen's own panel, so
/// that a depth given to the screen keeps them above or below it as its template placed them.
void ShiftNestedPanels(SceneObject& screen, const Ref<Engine::Panel>& own, int delta);

}  // namespace Korvex
