/*
 * Finds where a moving sphere or ray first meets a capsule, a box or a triangle surface, and
 * whether two shapes overlap. Cast cuts the sweep to a finite length and drops it if it stays
 * clear of the bounds; otherwise the shape offers its segment or faces to a Sweeper made for that
 * one call, which keeps the best contact so far. TryFace handles the flat of a triangle and hands
 * its edges to TrySegment, which also serves capsules. Overlaps goes another way, through Bullet's
 * distance between convex hulls.
 */
#include "engine/physics/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

static_assert(std::is_same_v<btScalar, double>, "the single-precision build of Bullet misses small spheres");

/// A gap this small is a contact.
constexpr double kTouching = 1e-5;
/// How far rounding may have sunk a resting sphere into a surface; also the padding of bounding boxes.
constexpr double kSkin = 1e-3;
/// A direction whose cosine to a normal is within this of zero runs along the surface.
constexpr double kGrazing = 1e-6;
/// Triangles are this much larger than their corners say, so that no ray slips between two.
constexpr double kSeam = 1e-7;
/// Up to this many triangles are simply tried in turn.
constexpr size_t kMaxWithoutTree = 12;

btVector3 Widen(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 Narrow(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btVector3 ClosestOnSegment(const btVector3& point, const btVector3& a, const btVector3& b) {
    const btVector3 edge = b - a;
    const double sqrLength = edge.length2();
    return sqrLength > 0.0 ? a + edge * std::clamp((point - a).dot(edge) / sqrLength, 0.0, 1.0) : a;
}

/// When a point that starts at `offset` from a centre first comes within `radius` of it.
std::optional<double> TimeOfEntry(const btVector3& offset, const btVector3& velocity, double radius) {
    const double approach = -offset.dot(velocity);
    // Solves |offset + velocity * t| = radius for the smaller t. With offset (-5, 3, 0), velocity
    // (1, 0, 0) and radius 5, approach is 5 and the discriminant is 25 - (34 - 25) = 16, so t = 5
    // - 4 = 1.
    const double discriminant = approach * approach - velocity.length2() * (offset.length2() - radius * radius);
    // The test on approach also turns away a zero velocity, which would make the division below
    // one by zero.
    if (approach <= 0.0 || discriminant < 0.0 || offset.length2() < radius * radius) {
        return std::nullopt;
    }
    return (approach - std::sqrt(discriminant)) / velocity.length2();
}

struct Face {
    std::array<btVector3, 3> corners;
    btVector3 normal;
    /// For each edge, the unit vector in the plane that points into the triangle.
    std::array<btVector3, 3> inward;

    bool Covers(const btVector3& point) const {
        return (point - corners[0]).dot(inward[0]) >= -kSeam && (point - corners[1]).dot(inward[1]) >= -kSeam &&
               (point - corners[2]).dot(inward[2]) >= -kSeam;
    }
};

/// Keeps the first contact of one sweep with the faces and segments offered to it.
class Sweeper {
public:
    explicit Sweeper(const Sweep& sweep)
        : m_Origin(Widen(sweep.origin)),
          m_Direction(Widen(sweep.direction)),
          m_Radius(sweep.radius),
          m_Distance(sweep.length) {}

    void TryFace(const Face& face, bool twoSided) {
        const double side = (m_Origin - face.corners[0]).dot(face.normal);
        // A two-sided face turns its normal towards the origin, so that the origin counts as in
        // front. Behind a one-sided face the height stays negative, which rules out a hit on the
        // flat.
        const btVector3 normal = twoSided && side < -kSeam ? -face.normal : face.normal;
        const double height = twoSided ? std::abs(side) : side;
        const double gap = height - m_Radius;
        const double approach = -normal.dot(m_Direction);
        if (approach > kGrazing) {
            const double distance = gap <= kTouching ? 0.0 : gap / approach;
            // The triangle lies in its plane, so a sphere that reaches the plane later than the
            // best contact cannot touch an edge sooner.
            if (distance > m_Distance) {
                return;
            }
            // The centre at the moment of contact, dropped onto the plane. From height 5 with
            // radius 1 and approach 0.5, the gap of 4 takes a distance of 8, and the drop is 5 - 4
            // = 1, the radius.
            const btVector3 point = m_Origin + m_Direction * distance - normal * (height - approach * distance);
            if (height >= -kSeam && face.Covers(point)) {
                Offer(distance, std::min(gap, 0.0), point, normal);
                return;
            }
        } else if (!twoSided || gap >= -kSkin || face.Covers(m_Origin)) {
            // The sphere moves along the plane or away from it. Only a two-sided face that it
            // already cuts by more than kSkin, from beside the triangle, can still be struck on
            // its rim. A ball of radius 0.5 at height 0.4995 stops here, so it rolls over inner
            // edges without catching on them.
            return;
        }
        for (int i = 0; i < 3 && m_Radius > 0.0; ++i) {
            TrySegment(face.corners[i], face.corners[(i + 1) % 3], 0.0);
        }
    }

    void TrySegment(const btVector3& a, const btVector3& b, double thickness) {
        const double reach = m_Radius + thickness;
        const double gap = m_Origin.distance(ClosestOnSegment(m_Origin, a, b)) - reach;
        // Either out of the sweep's reach, or the centre is already inside the thickness. With
        // thickness 0.5 and radius 0.2, a centre 0.3 from the axis has gap -0.4, below -0.2, and
        // hits nothing; one at 0.6 has gap -0.1 and counts as touching.
        if (gap > m_Distance + kTouching || gap < -m_Radius - kTouching) {
            return;
        }
        const std::optional<double> distance = gap <= kTouching ? 0.0 : TimeToSegment(a, b, reach);
        if (!distance) {
            return;
        }
        const btVector3 center = m_Origin + m_Direction * *distance;
        const btVector3 closest = ClosestOnSegment(center, a, b);
        // A centre exactly on the segment has no direction away from it, so the normal opposes the
        // motion.
        const btVector3 normal = center == closest ? -m_Direction : (center - closest).normalized();
        if (normal.dot(m_Direction) < -kGrazing) {
            Offer(*distance, std::min(gap, 0.0), closest + normal * thickness, normal);
        }
    }

    const std::optional<SweepContact>& Result() const { return m_Contact; }

private:
    /// The first touch is on the side of the cylinder about the segment, or on the sphere about one of its ends.
    std::optional<double> TimeToSegment(const btVector3& a, const btVector3& b, double reach) const {
        const double length = a.distance(b);
        if (length > 0.0) {
            const btVector3 axis = (b - a) / length;
            // With the part along the axis taken out, the cylinder becomes a circle, while the
            // time stays that of the full motion. A sweep parallel to the axis has no approach
            // left and goes on to the ends.
            const auto across = [&](const btVector3& v) { return v - axis * v.dot(axis); };
            if (const auto time = TimeOfEntry(across(m_Origin - a), across(m_Direction), reach)) {
                const double along = (m_Origin + m_Direction * *time - a).dot(axis);
                if (along >= 0.0 && along <= length) {
                    return time;
                }
            }
        }
        const auto first = TimeOfEntry(m_Origin - a, m_Direction, reach);
        const auto second = TimeOfEntry(m_Origin - b, m_Direction, reach);
        // Both must exist before std::min, as an empty optional compares less than any value.
        return first && second ? std::min(first, second) : first ? first : second;
    }

    /// Among contacts at the very start, the deepest wins: that is the face under the sphere, not a seam near it.
    void Offer(double distance, double gap, const btVector3& point, const btVector3& normal) {
        // m_Distance begins as the sweep's length, so a first contact at exactly that length still
        // counts. Later ones must be nearer, or as near and deeper.
        if (distance < m_Distance || (distance == m_Distance && (!m_Contact || gap < m_Gap))) {
            m_Distance = distance;
            m_Gap = gap;
            m_Contact = {Narrow(point), Narrow(normal), static_cast<float>(distance)};
        }
    }

    btVector3 m_Origin;
    btVector3 m_Direction;
    double m_Radius;
    double m_Distance;
    double m_Gap = 0.0;
    std::optional<SweepContact> m_Contact;
};

class CapsuleShape final : public CollisionShape {
public:
    CapsuleShape(const Vector3& a, const Vector3& b, float radius)
        : CollisionShape({a, b}, radius), m_A(Widen(a)), m_B(Widen(b)), m_Thickness(radius) {}

private:
    std::optional<SweepContact> CastWithinBounds(const Sweep& sweep) const override {
        Sweeper sweeper(sweep);
        sweeper.TrySegment(m_A, m_B, m_Thickness);
        return sweeper.Result();
    }

    btVector3 m_A;
    btVector3 m_B;
    double m_Thickness;
};

class TriangleShape final : public CollisionShape {
public:
    TriangleShape(const std::vector<Triangle>& triangles, bool twoSided)
        : CollisionShape(CornersOf(triangles), 0.0f), m_TwoSided(twoSided) {
        for (const Triangle& triangle : triangles) {
            AddFace({{Widen(triangle[0]), Widen(triangle[1]), Widen(triangle[2])}});
        }
        // The tree is filled from m_Faces, not from the input, so the index that processTriangle
        // receives fits m_Faces even when triangles without area were dropped.
        if (m_Faces.size() > kMaxWithoutTree) {
            for (const Face& face : m_Faces) {
                m_Mesh.addTriangle(face.corners[0], face.corners[1], face.corners[2]);
            }
            m_Tree = std::make_unique<btBvhTriangleMeshShape>(&m_Mesh, /*useQuantizedAabbCompression=*/false);
        }
    }

private:
    struct FaceVisitor final : btTriangleCallback {
        FaceVisitor(const TriangleShape& shape, const Sweep& sweep) : shape(shape), sweeper(sweep) {}
        void processTriangle(btVector3*, int, int index) override {
            sweeper.TryFace(shape.m_Faces[index], shape.m_TwoSided);
        }

        const TriangleShape& shape;
        Sweeper sweeper;
    };

    static std::vector<Vector3> CornersOf(const std::vector<Triangle>& triangles) {
        std::vector<Vector3> corners;
        for (const Triangle& triangle : triangles) {
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        }
        return corners;
    }

    void AddFace(Face face) {
        const btVector3 area = (face.corners[1] - face.corners[0]).cross(face.corners[2] - face.corners[0]);
        // Written so that NaN is refused along with zero area. The corners of a dropped triangle
        // still count towards the bounds and the hull.
        if (!(area.length2() > 0.0)) {
            return;
        }
        face.normal = area.normalized();
        for (int i = 0; i < 3; ++i) {
            face.inward[i] = face.normal.cross(face.corners[(i + 1) % 3] - face.corners[i]).normalized();
        }
        m_Faces.push_back(face);
    }

    std::optional<SweepContact> CastWithinBounds(const Sweep& sweep) const override {
        FaceVisitor visitor(*this, sweep);
        if (m_Tree) {
            const btVector3 from = Widen(sweep.origin);
            // The tree only picks candidates and TryFace decides, so the padding costs work but
            // adds no hits.
            const btVector3 reach = btVector3(1, 1, 1) * (sweep.radius + kSkin);
            m_Tree->performConvexcast(&visitor, from, from + Widen(sweep.direction) * (sweep.length + kSkin), -reach,
                                      reach);
        } else {
            for (const Face& face : m_Faces) {
                visitor.sweeper.TryFace(face, m_TwoSided);
            }
        }
        return visitor.sweeper.Result();
    }

    bool m_TwoSided;
    std::vector<Face> m_Faces;
    // The tree keeps a pointer to this mesh, so it is declared first and thus destroyed last.
    btTriangleMesh m_Mesh;
    std::unique_ptr<btBvhTriangleMeshShape> m_Tree;
};

}  // namespace

CollisionShape::CollisionShape(std::vector<Vector3> points, float radius)
    : m_Points(std::move(points)), m_Radius(radius) {
    Vector3 min = m_Points.empty() ? Vector3::Zero : m_Points.front();
    Vector3 max = min;
    for (const Vector3& point : m_Points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    m_Bounds = Bounds::MinMax(min, max);
    m_Bounds.Expand(radius * 2.0f);
}

std::unique_ptr<CollisionShape> CollisionShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    return std::make_unique<CapsuleShape>(a, b, radius);
}

std::unique_ptr<CollisionShape> CollisionShape::Box(const Vector3& center, const std::array<Vector3, 3>& halfAxes) {
    // Box faces are one-sided, so their normals must point outwards. When the half axes form a
    // left-handed set, the sign flips u and with it the winding.
    const float handedness = Math::Sign(Vector3::Dot(halfAxes[0], Vector3::Cross(halfAxes[1], halfAxes[2])));
    std::vector<Triangle> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 middle = center + halfAxes[axis] * side;
            const Vector3 u = halfAxes[(axis + 1) % 3] * (side * handedness);
            const Vector3 v = halfAxes[(axis + 2) % 3];
            triangles.push_back({middle - u - v, middle + u - v, middle + u + v});
            triangles.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
    return std::make_unique<TriangleShape>(triangles, /*twoSided=*/false);
}

std::unique_ptr<CollisionShape> CollisionShape::Surface(const std::vector<Triangle>& triangles) {
    return std::make_unique<TriangleShape>(triangles, /*twoSided=*/true);
}

std::optional<SweepContact> CollisionShape::Cast(const Sweep& sweep) const {
    const Vector3 offset = sweep.origin - m_Bounds.center;
    const Vector3 reach = m_Bounds.extents + Vector3::One * (sweep.radius + static_cast<float>(kSkin));
    Sweep finite = sweep;
    if (!Math::IsFinite(sweep.length) || sweep.length * sweep.length > reach.SqrLength()) {
        // Beyond this length the sphere has left the bounds: an origin 10 from the centre with
        // reach (1, 1, 1) gives about 11.73. An infinite length must not get through, as infinity
        // times a zero component would put NaN into `half`.
        finite.length = Math::Min(sweep.length, offset.Length() + reach.Length());
    }
    const Vector3 half = sweep.direction * (finite.length * 0.5f);
    const bool near = Math::Abs(offset.y + half.y) <= reach.y + Math::Abs(half.y) &&
                      Math::Abs(offset.x + half.x) <= reach.x + Math::Abs(half.x) &&
                      Math::Abs(offset.z + half.z) <= reach.z + Math::Abs(half.z);
    return near ? CastWithinBounds(finite) : std::nullopt;
}

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    if (m_Points.empty() || other.m_Points.empty() || !m_Bounds.Intersects(other.m_Bounds)) {
        return false;
    }
    const auto fill = [](btConvexHullShape& hull, const std::vector<Vector3>& points) {
        for (const Vector3& point : points) {
            hull.addPoint(Widen(point), /*recalculateLocalAabb=*/false);
        }
    };
    btConvexHullShape a;
    btConvexHullShape b;
    fill(a, m_Points);
    fill(b, other.m_Points);
    btGjkEpaSolver2::sResults result;
    const btTransform& identity = btTransform::getIdentity();
    const bool apart = btGjkEpaSolver2::Distance(&a, identity, &b, identity, btVector3(1, 0, 0), result);
    // The hulls leave out the radii, which come in here: two spheres of radius 0.5 with centres
    // 0.8 apart meet, as 0.8 <= 1. Distance returns false when the hulls themselves intersect.
    return !apart || result.distance <= m_Radius + other.m_Radius;
}

}  // namespace Engine
