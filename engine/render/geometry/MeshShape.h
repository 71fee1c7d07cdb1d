#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

class MeshBuilder;

NAMED_ENUM(ShapeKind, int, Box, Quad, Ground, Sphere, Capsule, Cylinder, Cone, Torus, Ring, Lathe, Polygon, Ribbon, Wall)

/// One shape of a mesh that is written in content. A skinned mesh declares its bones and binds each shape to one of
/// them, or hands a capsule or cylinder over from `bone` at its first end to `bone2` at its second.
struct MeshShape {
    void AddTo(MeshBuilder& builder) const;

    ShapeKind shape = ShapeKind::Box;
    Vector3 size = Vector3::One;  ///< Box; Quad uses x and y, Ground x and z.
    float radius = 0.5f;
    float height = 1;    ///< Capsule (between the centres of its ends), Cylinder, Cone, Wall.
    float width = 0.1f;  ///< Torus, Ring, Ribbon.
    /// Lathe (radius, y), Polygon (x, z); Ribbon and Wall (x, y, z); Capsule and Cylinder may give their two ends.
    std::vector<Vector3> points;
    std::optional<float> endRadius;  ///< The radius at the second end of a Capsule or Cylinder with ends.
    int segments = 24;

    Vector3 pos;
    Vector3 rot;
    Vector3 scale = Vector3::One;
    bool inverted = false;
    Color color = Color::White;
    std::optional<Color> topColor;  ///< Blends up from `color` over the shape's own height.
    Rect uv{0, 0, 1, 1};
    int subMesh = 0;
    std::string bone;   ///< A bone of the mesh that carries the shape.
    std::string bone2;  ///< With a Capsule or Cylinder with ends: the bone that carries its second end.

    REFLECT_RECORD(MeshShape, void, shape, size, radius, height, width, points, endRadius, segments, pos, rot, scale,
                   inverted, color, topColor, uv, subMesh, bone, bone2)
};

}  // namespace Engine
