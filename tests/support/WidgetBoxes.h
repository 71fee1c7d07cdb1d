#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace Engine {
class SceneObject;
}

namespace Testing {

/// The rectangle of the widget at `path` under `root`, in the coordinates of the scene: where it is drawn and takes
/// presses. A part that is missing or carries no widget fails the test and gives an empty rectangle.
Engine::Rect WidgetBox(const Engine::Ref<Engine::SceneObject>& root, const std::string& path);

/// Whether two rectangles share no area; touching edges do not count as shared.
bool AreApart(const Engine::Rect& a, const Engine::Rect& b);

/// "(x, y) to (x, y)", for the message of a failed expectation.
std::string Describe(const Engine::Rect& rect);

}  // namespace Testing
