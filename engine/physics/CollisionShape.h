#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"

namespace Engine {

/// A sphere moved along a line; a ray when the radius is 0.
struct Sweep {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction;
    float radius = 0.0f;
    /// May be infinite.
    float length = 0.0f;
};

struct SweepContact {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// The geometry of a collider, in world space. Sweeps are solved exactly, in double precision, so that a ball that
/// rests on a surface neither sinks into it nor trips over the seams between its triangles.
class CollisionShape {
public:
    using Triangle = std::array<Vector3, 3>;

    /// Every point within `radius` of a segment: a sphere when its ends are the same.
    static std::unique_ptr<CollisionShape> Capsule(const Vector3& a, const Vector3& b, float radius);
    /// From its centre and the vectors from there to three adjacent faces.
    static std::unique_ptr<CollisionShape> Box(const Vector3& center, const std::array<Vector3, 3>& halfAxes);
    /// A surface that is hit from both sides.
    static std::unique_ptr<CollisionShape> Surface(const std::vector<Triangle>& triangles);

    virtual ~CollisionShape() = default;

    /// A sweep that starts in contact hits at distance 0 if it moves into the surface, and otherwise not at all.
    /// One that starts inside a box or capsule does not hit it.
    std::optional<SweepContact> Cast(const Sweep& sweep) const;
    /// Whether the convex hulls of the two shapes meet.
    bool Overlaps(const CollisionShape& other) const;
    const Bounds& GetBounds() const { return m_Bounds; }

protected:
    /// The shape lies within `radius` of the hull of `points`.
    CollisionShape(std::vector<Vector3> points, float radius);

    /// The sweep is finite here.
    virtual std::optional<SweepContact> CastWithinBounds(const Sweep& sweep) const = 0;

private:
    std::vector<Vector3> m_Points;
    float m_Radius;
    Bounds m_Bounds;
};

}  // namespace Engine
