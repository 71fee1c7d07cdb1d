#pragma once

#include "engine/math/Ray.h"

namespace Engine {

/// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
    Vector3 normal = Vector3::Up;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(const Vector3& facing, const Vector3& point)
        : normal(facing.Normalized()), distance(-Vector3::Dot(normal, point)) {}
    /// Faces the side from which the points run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Signed: positive in front.
    constexpr float DistanceTo(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool IsInFront(const Vector3& point) const { return DistanceTo(point) > 0.0f; }
    constexpr Vector3 ClosestPoint(const Vector3& point) const { return point - normal * DistanceTo(point); }

    /// True when the ray meets the plane ahead. `enter` is negative when it lies behind, and 0 for a parallel ray.
    constexpr bool Raycast(const Ray& ray, float& enter) const {
        const float approach = Vector3::Dot(ray.direction, normal);
        enter = approach == 0.0f ? 0.0f : -DistanceTo(ray.origin) / approach;
        return enter > 0.0f;
    }
};

}  // namespace Engine
