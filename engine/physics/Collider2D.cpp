/*
 * Answers point, line and overlap queries on flat shapes by reducing each to an outline of corners
 * plus a radius. WorldOutline builds that outline afresh for each query, so a moved object is seen
 * at once. Contains decides whether a point lies in it, FirstTouch adds where a line enters it,
 * and Reaches tests overlap with FirstTouch. Enabled shapes also sit in the PhysicsWorld list that
 * Physics2D::Linecast walks.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

using Outline = Collider2D::Outline;

struct Segment {
    Vector2 from;
    Vector2 to;

    Vector2 Span() const { return to - from; }
};

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// The last corner joins back to the first, and a single point yields an edge of zero length, so
// circles share the polygon code. The outline must not be empty.
Segment EdgeOf(const Outline& outline, size_t index) {
    return {outline.points[index], outline.points[(index + 1) % outline.points.size()]};
}

float DistanceTo(const Segment& segment, const Vector2& point) {
    const float sqrLength = segment.Span().SqrLength();
    const float along = sqrLength > 0.0f ? Vector2::Dot(point - segment.from, segment.Span()) / sqrLength : 0.0f;
    return Vector2::Distance(point, Vector2::Lerp(segment.from, segment.to, along));
}

bool Contains(const Outline& outline, const Vector2& point) {
    bool inside = false;
    for (size_t i = 0; i < outline.points.size(); ++i) {
        const Segment edge = EdgeOf(outline, i);
        if (DistanceTo(edge, point) <= outline.radius) {
            return true;
        }
        // Even-odd count of the edges to the right of the point, for either winding. For the
        // square from (-1, -1) to (1, 1) and the point (0, 0), the right edge runs up with cross
        // product 2 and toggles; the left runs down, also with 2, and does not.
        const bool straddles = (edge.from.y > point.y) != (edge.to.y > point.y);
        inside ^= straddles && (Cross(edge.Span(), point - edge.from) > 0.0f) == (edge.Span().y > 0.0f);
    }
    return inside;
}

/// How far along `line` it crosses `edge`.
std::optional<float> Crossing(const Segment& line, const Segment& edge) {
    const float turn = Cross(line.Span(), edge.Span());
    if (turn == 0.0f) {
        return std::nullopt;
    }
    const float alongLine = Cross(edge.from - line.from, edge.Span()) / turn;
    const float alongEdge = Cross(edge.from - line.from, line.Span()) / turn;
    const bool crosses = alongLine >= 0.0f && alongLine <= 1.0f && alongEdge >= 0.0f && alongEdge <= 1.0f;
    return crosses ? std::optional(alongLine) : std::nullopt;
}

/// How far along a line that starts outside a circle it enters it.
std::optional<float> Entry(const Segment& line, const Vector2& center, float radius) {
    // A zero-length line that starts outside ends here, before the divisions by its length.
    if (DistanceTo(line, center) > radius) {
        return std::nullopt;
    }
    const float length = line.Span().Length();
    const float along = Vector2::Dot(center - line.from, line.Span()) / length;
    const float aside = Cross(center - line.from, line.Span()) / length;
    // Steps back by half the chord. From (0, 0) to (10, 0), with radius 5 about (6, 3), along is 6
    // and half the chord is 4, so the entry is at 2, or 0.2 of the line.
    return Math::Clamp01((along - Math::Sqrt(Math::Max(radius * radius - aside * aside, 0.0f))) / length);
}

std::optional<float> FirstTouch(const Outline& outline, const Segment& line) {
    if (Contains(outline, line.from)) {
        return 0.0f;
    }
    std::optional<float> first;
    for (size_t i = 0; i < outline.points.size(); ++i) {
        // The corner circles are enough while an outline with a radius of its own has a single
        // point. A polygon thickened by Reaches meets only a circle's zero-length edge, which
        // Contains has settled above.
        const auto touch =
            outline.radius > 0.0f ? Entry(line, outline.points[i], outline.radius) : Crossing(line, EdgeOf(outline, i));
        if (touch && (!first || *touch < *first)) {
            first = touch;
        }
    }
    return first;
}

/// Whether an edge of `a` reaches `b`. That misses only a `b` wholly inside `a`.
bool Reaches(const Outline& a, Outline b) {
    // Circles of radius 1 and 2 become a point and a circle of radius 3.
    b.radius += a.radius;
    for (size_t i = 0; i < a.points.size(); ++i) {
        if (FirstTouch(b, EdgeOf(a, i))) {
            return true;
        }
    }
    return false;
}

}  // namespace

REGISTER(Collider2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D)

void Collider2D::OnEnabled() {
    PhysicsWorld::Get().colliders2D.Add(*this);
}

void Collider2D::OnDisabled() {
    PhysicsWorld::Get().colliders2D.Remove(*this);
}

Outline Collider2D::WorldOutline() const {
    Outline outline = LocalOutline();
    for (Vector2& point : outline.points) {
        point = Object().TransformPoint(point + m_Offset).XY();
    }
    const Vector3 scale = Object().WorldScale();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
    outline.radius *= Math::Max(Math::Abs(scale.x), Math::Abs(scale.y));
    return outline;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled()) {
        return false;
    }
    const Outline a = WorldOutline();
    const Outline b = other.WorldOutline();
    return Reaches(a, b) || Reaches(b, a);
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    return IsActiveAndEnabled() && Contains(WorldOutline(), point);
}

std::optional<float> Collider2D::Linecast(const Vector2& from, const Vector2& to) const {
    return IsActiveAndEnabled() ? FirstTouch(WorldOutline(), {from, to}) : std::nullopt;
}

Outline BoxCollider2D::LocalOutline() const {
    const Vector2 half = m_Size * 0.5f;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

std::optional<CastHit2D> Physics2D::Linecast(const Vector2& from, const Vector2& to, int layerMask) {
    std::optional<CastHit2D> first;
    for (Collider2D* collider : PhysicsWorld::Get().colliders2D.Items()) {
        if (collider && IsInMask(collider->Object().Layer(), layerMask)) {
            const std::optional<float> fraction = collider->Linecast(from, to);
            // Strictly less, so on a tie the collider earlier in the list stays.
            if (fraction && (!first || *fraction < first->fraction)) {
                first = {collider, Vector2::Lerp(from, to, *fraction), *fraction};
            }
        }
    }
    return first;
}

}  // namespace Engine
