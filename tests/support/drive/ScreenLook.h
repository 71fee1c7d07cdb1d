#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// What a person sees on the virtual screen, and a finger on it, for the driver's scripts and its players by pointer.

namespace Testing::Drive {

class Session;

/// How wide the widget at `path` is drawn, in pixels of the virtual screen; none while it is hidden or no camera draws
/// it.
std::optional<float> ScreenWidthOf(const std::string& path);

/// The rectangle in which the widget at `path` is drawn, in pixels of the virtual screen; none while it is hidden or no
/// camera draws it.
std::optional<Engine::Rect> ScreenRectOf(const std::string& path);

/// Whether the object at `path` is active and a camera shows it.
bool IsOnScreen(const std::string& path);

/// Where the middle of the object at `path` is drawn, in pixels of the virtual screen; throws ScriptError while no
/// camera shows it.
Engine::Vector2 ScreenPointOrFail(const std::string& path);

/// One event of a finger (`Engine::Input::Press`, `Move` or `Release`) through the real input path, then a frame.
void Finger(Session& session, void (*event)(Engine::Vector2, int), Engine::Vector2 point);

}  // namespace Testing::Drive
