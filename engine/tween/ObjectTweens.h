#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Enum.h"
#include "engine/tween/Tweens.h"

namespace Engine {

class SceneObject;

/// The one axis about which a look-at may turn.
NAMED_ENUM(AxisConstraint, int, None, X, Y, Z)

/// Tweens of an object's transform. Each has the object for its target and ends silently when it is destroyed.
namespace Tweens {

Tween Move(Ref<SceneObject> object, Vector3 end, float duration);
Tween MoveX(Ref<SceneObject> object, float end, float duration);
Tween MoveY(Ref<SceneObject> object, float end, float duration);

Tween LocalMove(Ref<SceneObject> object, Vector3 end, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float end, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float end, float duration);

Tween Scale(Ref<SceneObject> object, Vector3 end, float duration);
Tween Scale(Ref<SceneObject> object, float end, float duration);
Tween ScaleY(Ref<SceneObject> object, float end, float duration);

/// To the given Euler angles, each by its shorter way.
Tween Rotate(Ref<SceneObject> object, Vector3 end, float duration);
/// By the given angles, whole turns included, about the object's own axes.
Tween LocalRotateBy(Ref<SceneObject> object, Vector3 angles, float duration);
Tween LookAt(Ref<SceneObject> object, Vector3 point, float duration, AxisConstraint axis = AxisConstraint::None);

enum class PathShape { Straight, Smooth };

/// From where the object is through `points`, at an even pace. A smooth path is a Catmull-Rom curve, drawn with
/// `resolution` pieces between two points.
Tween Path(Ref<SceneObject> object, std::vector<Vector3> points, float duration, PathShape shape = PathShape::Straight,
           int resolution = 16);

/// Jolts the local position by up to `amplitude`, dying down, and leaves it as it was. Draws no random numbers.
Tween ShakePosition(Ref<SceneObject> object, Vector3 amplitude, float duration);

}  // namespace Tweens
}  // namespace Engine
