/*
 * Turns the description of one shape into geometry in a MeshBuilder. AddTo checks the limits, has
 * AddPlain build the shape about its own origin or between its own points, then colours, maps,
 * places, inverts and binds the resulting part. Colour comes before placing because it follows the
 * shape's own height, and binding comes last because it compares final positions. Bad input throws
 * std::invalid_argument; when a bone is at fault, the builder already holds the shape.
 */
#include "engine/render/geometry/MeshShape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/geometry/MeshBuilder.h"

namespace Engine {
namespace {

constexpr int kMaxSegments = 256;
constexpr int kMaxSubMeshes = 64;

// Drops z, so a polygon's ground outline is written in x and y: the point (3, 5, 0) lands at x =
// 3, z = 5.
std::vector<Vector2> Pairs(const std::vector<Vector3>& points) {
    std::vector<Vector2> pairs;
    for (const Vector3& point : points) {
        pairs.push_back(point.XY());
    }
    return pairs;
}

// With any other number of points, a capsule or cylinder falls back to its height and stands
// upright.
bool HasEnds(const MeshShape& s) {
    return (s.shape == ShapeKind::Capsule || s.shape == ShapeKind::Cylinder) && s.points.size() == 2;
}

MeshPart AddPlain(const MeshShape& s, MeshBuilder& builder) {
    // A height of 1 runs from y = -0.5 to 0.5. A capsule's round ends reach beyond that by its
    // radius.
    const Vector3 top = Vector3::Up * (s.height / 2);
    if (HasEnds(s)) {
        const float end = s.endRadius.value_or(s.radius);
        // Three rings put vertices between the ends, where a binding to two bones can bend the
        // capsule.
        return s.shape == ShapeKind::Capsule ? builder.Capsule(s.points[0], s.points[1], s.radius, end, s.segments, 3)
                                             : builder.Cylinder(s.points[0], s.points[1], s.radius, end, s.segments);
    }
    switch (s.shape) {
        case ShapeKind::Box: return builder.Box(s.size);
        case ShapeKind::Quad: return builder.Quad(s.size.XY());
        case ShapeKind::Ground: return builder.Quad(s.size.XZ()).Rotate({90, 0, 0});
        case ShapeKind::Sphere: return builder.Sphere(s.radius, s.segments);
        case ShapeKind::Capsule: return builder.Capsule(-top, top, s.radius, s.radius, s.segments);
        case ShapeKind::Cylinder: return builder.Cylinder(-top, top, s.radius, s.radius, s.segments);
        case ShapeKind::Cone: return builder.Cylinder(-top, top, s.radius, 0, s.segments);
        case ShapeKind::Torus: return builder.Torus(s.radius, s.width, s.segments);
        // The radius is the outer edge and the width goes inward: 0.5 and 0.1 leave a hole of 0.4.
        // A width beyond the radius gives a disc.
        case ShapeKind::Ring: return builder.Ring(std::max(s.radius - s.width, 0.0f), s.radius, s.segments);
        case ShapeKind::Lathe: return builder.Lathe(Pairs(s.points), s.segments);
        case ShapeKind::Polygon: return builder.Polygon(Pairs(s.points));
        case ShapeKind::Ribbon: return builder.Ribbon(s.points, s.width);
        case ShapeKind::Wall: return builder.Wall(s.points, s.height);
    }
    throw std::invalid_argument("unknown shape");
}

}  // namespace

REGISTER(MeshShape)

void MeshShape::AddTo(MeshBuilder& builder) const {
    // 256 segments still pass, and sub-meshes run from 0 to 63.
    if (segments > kMaxSegments || subMesh < 0 || subMesh >= kMaxSubMeshes) {
        throw std::invalid_argument("a shape's segments or sub-mesh are out of range");
    }
    builder.UseSubMesh(subMesh);
    MeshPart part = AddPlain(*this, builder);
    // The limits start the wrong way round so that the first vertex sets both.
    float lowest = Math::MaxFloat;
    float highest = -Math::MaxFloat;
    part.Edit([&](Vertex& vertex) {
        lowest = std::min(lowest, vertex.position.y);
        highest = std::max(highest, vertex.position.y);
    });
    part.Paint(color, Vector3::Up * lowest, topColor.value_or(color), Vector3::Up * highest);
    // Scaling and turning work about the origin, so they must come before the move or they would
    // shift the offset too.
    part.MapUv(uv).Scale(scale).Rotate(rot).Move(pos);
    if (inverted) {
        part.Invert();
    }
    if (bone.empty()) {
        if (!bone2.empty()) throw std::invalid_argument("a shape names a second bone but no first");
        return;
    }
    const int first = builder.BoneIndex(bone);
    if (first < 0) throw std::invalid_argument("a shape's bone is not one of the mesh's: " + bone);
    if (bone2.empty()) {
        part.Bind(first);
        return;
    }
    const int second = builder.BoneIndex(bone2);
    if (second < 0) throw std::invalid_argument("a shape's bone is not one of the mesh's: " + bone2);
    if (!HasEnds(*this)) throw std::invalid_argument("only a capsule or cylinder with two ends binds two bones");
    // The points are in the shape's own space while its vertices have already been placed, so the
    // ends take the same scale, turn and move. With a scale of 2 and pos (0,3,0), the end (0,1,0)
    // lands at (0,5,0).
    const auto placed = [this](const Vector3& point) {
        return (Matrix4::Translate(pos) * Matrix4::Rotate(Quaternion::Euler(rot)) * Matrix4::Scale(scale))
            .MultiplyPoint(point);
    };
    part.Bind(first, placed(points[0]), second, placed(points[1]));
}

}  // namespace Engine
