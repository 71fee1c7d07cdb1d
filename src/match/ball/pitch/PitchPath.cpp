/*
 * Builds a pitch curve from junctions and samples it evenly by length. Build cuts each segment
 * into m_DetailEachBezier pieces and stores their lengths; GetPoint turns a share of the total
 * into a distance, has GetPointRate find the segment and local parameter for it, and evaluates the
 * curve there. Build has to run before GetPoint returns anything but the origin.
 */
#include "src/match/ball/pitch/PitchPath.h"

namespace Korvex {

PitchPath::PitchPath() {
    m_ListCubicBezierData.reserve(4);
}

Vector3 PitchPath::Bezier(const Vector3& a, const Vector3& c1, const Vector3& c2, const Vector3& e, float f) {
    const float g = 1.0f - f;
    return a * (g * g * g) + c1 * (3.0f * g * g * f) + c2 * (3.0f * g * f * f) + e * (f * f * f);
}

void PitchPath::Build(std::vector<CubicBezierData> junctions, const Vector3& pointOnStrikeZone) {
    m_ListCubicBezierData = std::move(junctions);
    m_PointOnStrikeZone = pointOnStrikeZone;
    const int segments = static_cast<int>(m_ListCubicBezierData.size()) - 1;
    m_IsValidPath = segments > 0;
    // Entry 0 stays zero and each piece fills one further entry: two segments of 25 pieces give
    // 51. The Max keeps the size valid for an empty junction list.
    m_CubicBezierDistances.assign(static_cast<size_t>(Math::Max(segments, 0) * m_DetailEachBezier + 1), 0.0f);
    m_CubicBezierDistance = 0.0f;
    for (int segment = 0; segment < segments; ++segment) {
        const CubicBezierData& from = m_ListCubicBezierData[static_cast<size_t>(segment)];
        const CubicBezierData& to = m_ListCubicBezierData[static_cast<size_t>(segment + 1)];
        // The handle is added when leaving a junction and subtracted when arriving, so both sides
        // share one tangent direction there.
        const Vector3 c1 = from.Point() + from.Control();
        const Vector3 c2 = to.Point() - to.Control();
        Vector3 previous = from.Point();
        for (int step = 1; step <= m_DetailEachBezier; ++step) {
            const float f = static_cast<float>(step) / static_cast<float>(m_DetailEachBezier);
            const Vector3 point = Bezier(from.Point(), c1, c2, to.Point(), f);
            const float length = (point - previous).Length();
            m_CubicBezierDistances[static_cast<size_t>(segment * m_DetailEachBezier + step)] = length;
            m_CubicBezierDistance += length;
            previous = point;
        }
    }
}

Vector3 PitchPath::GetPoint(float t) const {
    if (!m_IsValidPath) return Vector3::Zero;
    const float u = Math::Clamp01(t) * m_CubicBezierDistance;
    const float a = GetPointRate(u, m_DetailEachBezier, m_CubicBezierDistances);
    const int count = static_cast<int>(m_ListCubicBezierData.size());
    const int i = Math::Clamp(Math::FloorToInt(a), 0, count - 1);
    // At the very end the rate can equal the last junction's index; j then stays on it and f is 0,
    // which yields that junction.
    const int j = Math::Clamp(i + 1, 0, count - 1);
    const float f = Math::Clamp01(a - static_cast<float>(i));
    const CubicBezierData& start = m_ListCubicBezierData[static_cast<size_t>(i)];
    const CubicBezierData& end = m_ListCubicBezierData[static_cast<size_t>(j)];
    return Bezier(start.Point(), start.Point() + start.Control(), end.Point() - end.Control(), end.Point(), f);
}

float PitchPath::GetPointRate(float distance, int detail, const std::vector<float>& distances) {
    const int length = static_cast<int>(distances.size());
    float start = 0.0f;
    for (int k = 0; k + 1 < length; ++k) {
        const float end = start + distances[static_cast<size_t>(k + 1)];
        if (end >= distance) {
            // A piece without length would divide by zero, so its start is taken. With detail 25,
            // halfway through piece 30 the result is 1 + 5/25 + 0.5/25 = 1.22.
            const float r = end > start ? (distance - start) / (end - start) : 0.0f;
            return static_cast<float>(k / detail) + static_cast<float>(k % detail) / static_cast<float>(detail) +
                   r / static_cast<float>(detail);
        }
        start = end;
    }
    return static_cast<float>(length / detail) - 1.0f + distance;
}

Vector3 PitchPath::FindCatcherHandPoint(const Vector3& inflectionPoint, const Vector3& controlPoint,
                                        const Vector3& strikeZonePoint) {
    // The second handle lies on the end point, so the curve's derivative vanishes there; the
    // direction comes from a sample slightly before the end instead.
    const Vector3 p = Bezier(inflectionPoint, controlPoint, strikeZonePoint, strikeZonePoint, 0.95f);
    return strikeZonePoint + (strikeZonePoint - p).Normalized() * Math::Abs(strikeZonePoint.z - CatcherHandPointZ);
}

}  // namespace Korvex
