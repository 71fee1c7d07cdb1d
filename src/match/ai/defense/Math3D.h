#pragma once

#include "engine/math/Vector3.h"

/// Vector geometry. The crossing operations write their point only when they answer true.
namespace Korvex::Math3D {

using Engine::Vector3;

Vector3 SetVectorLength(const Vector3& vector, float size);
/// Positive when `vec` is longer than `magnitude`, negative when it is shorter.
float CompareVectorMagnitude(const Vector3& vec, float magnitude);

/// The foot of the perpendicular from `point`. `lineVec` must have length 1.
Vector3 ProjectPointOnLine(const Vector3& linePoint, const Vector3& lineVec, const Vector3& point);
/// For a point on the segment's line: 0 on the segment, 1 at or before `linePoint1`, 2 beyond `linePoint2`.
int PointOnWhichSideOfLineSegment(const Vector3& linePoint1, const Vector3& linePoint2, const Vector3& point);
Vector3 ProjectPointOnLineSegment(const Vector3& linePoint1, const Vector3& linePoint2, const Vector3& point);
/// False, with both points zero, for parallel lines.
bool ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2, const Vector3& linePoint1,
                             const Vector3& lineVec1, const Vector3& linePoint2, const Vector3& lineVec2);

/// Where a segment meets a plane. A segment that lies in the plane does not count.
bool IntersectPlaneAndLine(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                           const Vector3& planePoint, const Vector3& planeNormal);
/// The same for the horizontal plane at the height `planePoint`.
bool IntersectPlaneNormalUpAndLine(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                                   float planePoint);
/// Where a segment, seen from above, enters a vertical cylinder. If it starts inside, the point lies behind its start.
bool VectorCylinderIntersection(Vector3& refIntersectionPoint, Vector3 vecPointStart, Vector3 vecPointEnd,
                                const Vector3& cylinderCenter, float circleRadius);

}  // namespace Korvex::Math3D
