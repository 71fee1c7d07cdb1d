/*
 * Answers geometric questions with plain vector arithmetic and keeps no state. The two plane tests
 * turn their ends into signed distances and share one zero-crossing search, while the cylinder
 * test drops to the ground plane, uses the line and segment projections there, and puts the height
 * back at the end. Projections onto a line expect a direction of length 1, which the segment
 * version prepares itself.
 */
#include "src/match/ai/defense/Math3D.h"

#include <algorithm>
#include <cmath>

#include "src/data/baseball/InGameExtension.h"

namespace Korvex::Math3D {

namespace {

// Ends nearer to the plane than this count as lying on it, so rounding does not turn a touch into
// a miss.
constexpr float kOnPlaneTolerance = 1e-6f;
constexpr double kMinDirectionSqr = 0.0001;

/// The point of a segment at which a signed distance that runs linearly between its ends is 0.
bool FindZeroCrossing(Vector3& point, const Vector3& start, const Vector3& end, float atStart, float atEnd) {
    // Snapping comes first, because the sign tests and the division below depend on exact zeros.
    if (std::abs(atStart) < kOnPlaneTolerance) atStart = 0;
    if (std::abs(atEnd) < kOnPlaneTolerance) atEnd = 0;
    // One end at 0 still counts as a crossing, at that end. Two zeros are refused, which also
    // keeps the division below from being 0 / 0.
    if ((atStart == 0 && atEnd == 0) || (atStart > 0 && atEnd > 0) || (atStart < 0 && atEnd < 0)) return false;
    // The distances split the segment in their own ratio: 3 at the start and -1 at the end give 3
    // / (3 + 1) = 0.75 of the way.
    point = start + (end - start) * (std::abs(atStart) / (std::abs(atStart) + std::abs(atEnd)));
    return true;
}

}  // namespace

Vector3 SetVectorLength(const Vector3& vector, float size) {
    return vector.Normalized() * size;
}

// Compares squares to avoid a root, so only the sign is meaningful as a length comparison: length
// 5 against 3 gives 16, not 2.
float CompareVectorMagnitude(const Vector3& vec, float magnitude) {
    return vec.SqrLength() - magnitude * magnitude;
}

// The dot product is the distance along the line only for a unit direction; a direction of length
// 2 would move the foot four times too far.
Vector3 ProjectPointOnLine(const Vector3& linePoint, const Vector3& lineVec, const Vector3& point) {
    return linePoint + lineVec * Vector3::Dot(point - linePoint, lineVec);
}

// On a segment from x = 0 to x = 4, x = 3 gives 0, x = 5 gives 2 and x = -1 gives 1. The first end
// itself gives 1, the second gives 0.
int PointOnWhichSideOfLineSegment(const Vector3& linePoint1, const Vector3& linePoint2, const Vector3& point) {
    const Vector3 lineVec = linePoint2 - linePoint1;
    const Vector3 pointVec = point - linePoint1;
    if (Vector3::Dot(pointVec, lineVec) > 0) return pointVec.SqrLength() <= lineVec.SqrLength() ? 0 : 2;
    return 1;
}

Vector3 ProjectPointOnLineSegment(const Vector3& linePoint1, const Vector3& linePoint2, const Vector3& point) {
    const Vector3 foot = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, foot)) {
        case 0: return foot;
        case 1: return linePoint1;
        default: return linePoint2;
    }
}

// The directions need not have length 1. The results are zeroed before the inputs are read, so
// they must not be the same variables as the inputs.
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, const Vector3& linePoint1,
                             const Vector3& lineVec1, const Vector3& linePoint2, const Vector3& lineVec2) {
    closestPointLine1 = closestPointLine2 = Vector3::Zero;
    const float a = Vector3::Dot(lineVec1, lineVec1);
    const float b = Vector3::Dot(lineVec1, lineVec2);
    const float e = Vector3::Dot(lineVec2, lineVec2);
    const float determinant = a * e - b * b;
    if (determinant == 0) return false;

    const Vector3 offset = linePoint1 - linePoint2;
    const float c = Vector3::Dot(lineVec1, offset);
    const float f = Vector3::Dot(lineVec2, offset);
    // For the x axis and a vertical-free line through (3, 2, 5) along z, c is -3, f is -5 and the
    // determinant 1, giving (3, 0, 0) here and (3, 2, 0) below.
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / determinant);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / determinant);
    return true;
}

// The length of the normal cancels in the ratio of the distances and only scales the on-plane
// tolerance.
bool IntersectPlaneAndLine(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                           const Vector3& planePoint, const Vector3& planeNormal) {
    return FindZeroCrossing(refIntersectionPoint, vecPointStart, vecPointEnd,
                            Vector3::Dot(planePoint - vecPointStart, planeNormal),
                            Vector3::Dot(planePoint - vecPointEnd, planeNormal));
}

bool IntersectPlaneNormalUpAndLine(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                                   float planePoint) {
    return FindZeroCrossing(refIntersectionPoint, vecPointStart, vecPointEnd, planePoint - vecPointStart.y,
                            planePoint - vecPointEnd.y);
}

bool VectorCylinderIntersection(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                                const Vector3& cylinderCenter, float circleRadius) {
    using namespace InGameExtension;

    const Vector3 direction = HorizontalDirection(vecPointStart, vecPointEnd);
    if (HorizontalMagnitudeSqr(direction) < kMinDirectionSqr) return false;

    const Vector3 start = vecPointStart.WithY(0);
    const Vector3 end = vecPointEnd.WithY(0);
    const Vector3 center = cylinderCenter.WithY(0);
    const float radiusSqr = circleRadius * circleRadius;
    // Tests the segment, not the endless line, so a cylinder beyond either end is missed. Exactly
    // touching counts as a hit.
    if (radiusSqr < HorizontalLengthSqr(ProjectPointOnLineSegment(start, end, center), center)) return false;

    const Vector3 foot = ProjectPointOnLine(start, direction, center);
    // Rounding can put the foot of a tangent just outside the circle.
    const float halfChord = std::sqrt(std::max(radiusSqr - HorizontalLengthSqr(foot, center), 0.0f));
    // Half a chord back from the foot is the near side of the circle: centre at 6, radius 2 and a
    // start at 0 give an entry at 4.
    const Vector3 entry = foot - direction * halfChord;
    const float fraction = HorizontalLength(start, entry) / HorizontalLength(start, end);
    // The fraction has no sign, so this restores it when the start is inside and the entry lies
    // behind it. The height is then continued backwards along the segment's slope.
    const float sign = Engine::Math::Sign(Vector3::Dot(direction, entry - start));
    refIntersectionPoint = entry.WithY(vecPointStart.y + (vecPointEnd.y - vecPointStart.y) * sign * fraction);
    return true;
}

}  // namespace Korvex::Math3D
