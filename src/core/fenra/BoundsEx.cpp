/*
 * Measures an object's subtree by growing one box around the corners of each node's rectangle. Set
 * does this twice, in world and in parent space, and stores both results. Later moves need another
 * Set.
 */
#include "src/core/fenra/BoundsEx.h"

#include <optional>
#include <utility>

namespace Fenra {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

/// The scale that `node` would have directly under `space`.
Vector3 ScaleIn(Ref<SceneObject> space, Ref<SceneObject> node) {
    Vector3 scale = Vector3::One;
    // Rotation plays no part: a node scaled 2 under an object scaled 3 counts as 6.
    for (; node != space; node = node->Parent()) scale = Vector3::Scale(scale, node->LocalScale());
    return scale;
}

}  // namespace

Engine::Bounds BoundsEx::GetBounds(Ref<SceneObject> object, bool local, bool onlyChildren) {
    const Ref<SceneObject> space = object->Parent();
    std::optional<Engine::Bounds> box;
    for (const Ref<SceneObject>& node : object->Subtree()) {
        if (onlyChildren && node == object) continue;
        const Vector3 center = space ? space->InverseTransformPoint(node->Position()) : node->Position();
        const Vector3 half = ScaleIn(space, node) * 0.5f;
        for (const float x : {center.x - half.x, center.x + half.x}) {
            for (const float y : {center.y - half.y, center.y + half.y}) {
                // Corners lie at z 0 of the parent's space, whatever the node's depth.
                const Vector3 corner = space && !local ? space->TransformPoint({x, y, 0}) : Vector3(x, y, 0);
                // Starting at the first corner keeps the origin out of the box.
                if (!box) box.emplace(corner, Vector3::Zero);
                box->Encapsulate(corner);
            }
        }
    }
    // There is no box when only children are wanted and the object has none.
    return box.value_or(Engine::Bounds());
}

void BoundsEx::Set(Ref<SceneObject> object, bool swapYZ) {
    Transform = object;
    Bounds = GetBounds(object, /*local=*/false);
    LocalBounds = GetBounds(object, /*local=*/true);
    if (!swapYZ) return;
    for (Vector3* vector : {&Bounds.center, &Bounds.extents, &LocalBounds.center, &LocalBounds.extents})
        std::swap(vector->y, vector->z);
}

}  // namespace Fenra
