#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

/// A path that can be sampled by the share of its length.
class IPathConst {
public:
    virtual ~IPathConst() = default;
    virtual Vector3 GetPoint(float t) const = 0;
    virtual float PathLength() const = 0;
};

/// A pitch path as a chain of cubic Bezier segments, sampled by arc length.
class PitchPath final : public IPathConst {
public:
    static constexpr float CatcherHandPointZ = -0.95f;

    /// A junction of the chain and the tangent handle there.
    class CubicBezierData {
    public:
        CubicBezierData() = default;
        CubicBezierData(const Vector3& point, const Vector3& control) : m_Point(point), m_Control(control) {}

        const Vector3& Point() const { return m_Point; }
        void SetPoint(const Vector3& point) { m_Point = point; }
        const Vector3& Control() const { return m_Control; }
        void SetControl(const Vector3& control) { m_Control = control; }

    private:
        Vector3 m_Point;
        Vector3 m_Control;
    };

    PitchPath();

    /// Makes the chain of these junctions, measures it and marks the path valid when it has a segment.
    void Build(std::vector<CubicBezierData> junctions, const Vector3& pointOnStrikeZone);

    bool IsValidPath() const { return m_IsValidPath; }
    float PathLength() const override { return m_CubicBezierDistance; }
    const Vector3& PointOnStrikeZone() const { return m_PointOnStrikeZone; }

    /// The point at a share of the chain's length; the origin when the path is not valid.
    Vector3 GetPoint(float t) const override;
    /// The segment index plus the local parameter at a distance along the chain, from a table of piece lengths
    /// whose entry k is the length of piece k - 1.
    static float GetPointRate(float distance, int detail, const std::vector<float>& distances);
    /// Carries the end of a curve on to the catcher's hand plane.
    static Vector3 FindCatcherHandPoint(const Vector3& inflectionPoint, const Vector3& controlPoint,
                                        const Vector3& strikeZonePoint);

    static Vector3 Bezier(const Vector3& a, const Vector3& c1, const Vector3& c2, const Vector3& e, float f);

private:
    int m_DetailEachBezier = 25;
    float m_CubicBezierDistance = 0.0f;
    std::vector<float> m_CubicBezierDistances;
    Vector3 m_PointOnStrikeZone;
    bool m_IsValidPath = false;
    std::vector<CubicBezierData> m_ListCubicBezierData;
};

}  // namespace Korvex
