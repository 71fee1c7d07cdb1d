#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// What a person sees on the virtual screen, and a finger on it, for the driver's scripts and its players by pointer.

namespace Engine {
class SceneObject;
}

namespace Testing::Drive {

class Session;

/// The object at a path. A segment "NAME#N" is the N-th active child of that name, counting from 1, as the rows of
/// a list that all carry one name. Every look-up of the scripts' paths goes through it.
Engine::Ref<Engine::SceneObject> FindByPath(const std::string& path);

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
