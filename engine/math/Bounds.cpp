/*
 * Grows, tests and transforms axis-aligned boxes. Growing goes through the corners and back to
 * centre and extents, while the overlap tests compare distances between centres with the extents.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Matrix4.h"

namespace Engine {

void Bounds::Encapsulate(const Vector3& point) {
    *this = MinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// Treats the point as a box of no size, so points on a face count as inside.
bool Bounds::Contains(const Vector3& point) const {
    return Intersects({point, Vector3::Zero});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = other.center - center;
    const Vector3 reach = other.extents + extents;
    return Math::Abs(gap.x) <= reach.x && Math::Abs(gap.y) <= reach.y && Math::Abs(gap.z) <= reach.z;
}

// Narrows the stretch of the ray that lies between each pair of faces. For extents of 1 around the
// origin and a ray from x = -3 along +x, it enters at 2 and leaves at 4. Distances are multiples
// of the direction's length.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float enter = Math::NegativeInfinity;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = center[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0.0f) {
            // The sign swaps the faces for a ray running backwards, so that the nearer one always
            // gives the entry.
            const float reach = extents[axis] * Math::Sign(speed);
            enter = Math::Max(enter, (gap - reach) / speed);
            leave = Math::Min(leave, (gap + reach) / speed);
        } else if (Math::Abs(gap) > extents[axis]) {
            return false;
        }
    }
    distance = enter;
    return enter <= leave && leave >= 0.0f;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result(matrix.MultiplyPoint(center), Vector3::Zero);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Absolute values let no axis cancel another: turned by 45 degrees about z, extents of
            // 1 and 1 become about 1.41 each.
            result.extents[row] += Math::Abs(matrix(row, column)) * extents[column];
        }
    }
    return result;
}

}  // namespace Engine
