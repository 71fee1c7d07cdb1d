#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"

namespace Engine {

class Camera;
class PointerTarget;
class SceneObject;

/// Routes fingers and the back key to the widgets.
namespace Pointer {

/// The object that a press at a pixel would go to.
Ref<SceneObject> ObjectAt(Vector2 pixel);
/// The pixel at the middle of an object's widget (else of the widgets beneath it, else at its position); none when no
/// camera draws it.
std::optional<Vector2> ScreenPointOf(Ref<SceneObject> object);
/// Whether a press at that point would go to the object or to one beneath it.
bool CanReach(Ref<SceneObject> object);

/// The finger whose event is being delivered, or null outside such an event.
const Touch* CurrentTouch();
/// Where that finger is in the plane of an object, in the object's own space.
Vector2 CurrentPointIn(Ref<SceneObject> object);

/// The object pressed last.
Ref<SceneObject> Selected();
void SetSelected(Ref<SceneObject> object);

/// Calls each enabled PointerTarget of an object.
void Notify(Ref<SceneObject> object, const Callback<void(PointerTarget&)>& call);

}  // namespace Pointer
}  // namespace Engine
