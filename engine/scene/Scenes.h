#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace Engine {

class SceneObject;

/// Loads scenes by name. Requests are carried out in order at the very end of the frame.
namespace Scenes {

/// Replaces all loaded scenes, keeping only the objects marked to survive. A name that no scene has is an error in the
/// log and changes nothing.
void Load(std::string name);
void LoadAdditive(std::string name);
/// Destroys the latest loaded scene of this name.
void Unload(std::string name);

bool Exists(const std::string& name);
bool IsLoaded(std::string_view name);
/// In the order in which they were loaded.
std::vector<std::string> LoadedNames();

/// The scene that new root objects join: the one loaded alone, unless `SetActive` chose another.
std::string ActiveName();
void SetActive(std::string_view name);

/// The roots of one scene; or of all, those that survive scene loads included.
std::vector<Ref<SceneObject>> Roots(std::string_view name);
std::vector<Ref<SceneObject>> Roots();

/// Raised with the scene's name after its created and enabled hooks have run.
Event<const std::string&>& Loaded();

/// Where scenes come from: gives an inert object whose children are the scene's roots, or null for an unknown name.
/// `lists`, where given, tells whether the source has a scene of a name without making it, for `Exists`. Both stay
/// set across resets.
void SetSource(Ref<SceneObject> (*source)(const std::string& name), bool (*lists)(const std::string& name) = nullptr);
/// Adds a scene built in code, in the same form. It takes precedence over the source until the next reset.
void Define(const std::string& name, Ref<SceneObject> inertRoots);
/// Lets the application load another scene in place of the one asked for.
void SetRedirect(Callback<std::string(const std::string& name)> redirect);

/// Called by the frame loop.
void CarryOutRequests();

}  // namespace Scenes
}  // namespace Engine
