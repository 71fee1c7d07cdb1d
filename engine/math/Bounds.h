#pragma once

#include "engine/math/Ray.h"

namespace Engine {

struct Matrix4;

/// An axis-aligned box, faces included.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size along each axis.
    constexpr void Expand(float amount) { extents += Vector3::One * (amount * 0.5f); }

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    /// `distance` is negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The smallest box around this one under an affine transform.
    Bounds Transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
