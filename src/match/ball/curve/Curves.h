#pragma once

#include <memory>
#include <vector>

#include "src/Prelude.h"

namespace Korvex {

/// A curve of one parameter: 0 at its start, 1 at its end.
class ICurve {
public:
    virtual ~ICurve() = default;
    virtual Vector3 Evaluate(float t) const = 0;
};

/// An arc `Height` above the straight line from `Point1` to `Point2`, highest halfway.
struct ParabolicCurve final : ICurve {
    ParabolicCurve(const Vector3& point1, const Vector3& point2, float height)
        : Point1(point1), Point2(point2), Height(height) {}

    /// Outside 0 to 1 the ends stay fixed and the added height turns negative.
    static Vector3 Parabola(const Vector3& point1, const Vector3& point2, float height, float t);
    Vector3 Evaluate(float t) const override { return Parabola(Point1, Point2, Height, t); }

    Vector3 Point1;
    Vector3 Point2;
    float Height = 0.0f;
};

/// Bounces that each take an equal share of time, shrinking in length and height by `Bounciness` each time; every
/// bounce lands at `Point2`'s height. A bounciness of 1 is not defined.
struct BounceCurve final : ICurve {
    BounceCurve(const Vector3& point1, const Vector3& point2, float height, int bounceCount, float bounciness)
        : Point1(point1), Point2(point2), Height(height), BounceCount(bounceCount), Bounciness(bounciness) {}

    /// The zero vector past the last bounce.
    static Vector3 Bounce(const Vector3& point1, const Vector3& point2, float height, int bounceCount, float bounciness,
                          float t);
    Vector3 Evaluate(float t) const override { return Bounce(Point1, Point2, Height, BounceCount, Bounciness, t); }

    Vector3 Point1;
    Vector3 Point2;
    float Height = 0.0f;
    int BounceCount = 0;
    float Bounciness = 0.0f;
};

/// A Bezier curve over any number of control points.
struct BezierCurve final : ICurve {
    explicit BezierCurve(std::vector<Vector3> points) : controlPoints(std::move(points)) {}

    /// The zero vector without control points.
    static Vector3 BezierCurveFunction(const std::vector<Vector3>& controlPoints, float t);
    static float Bernstein(int i, int n, float t);
    static float Binaminal(int i, int n);
    static float Factorial(int n);
    Vector3 Evaluate(float t) const override { return BezierCurveFunction(controlPoints, t); }

    std::vector<Vector3> controlPoints;
};

struct CurveUtils {
    /// The length of a curve by sampling every `deltaPosition` of its parameter, which must be positive.
    static float GetDistance(const ICurve& curve, float deltaPosition);
};

/// A point as a distance and two angles in degrees: `v` from the +y axis, `h` in the ground plane from +x to +z.
class Polar {
public:
    Polar() = default;
    Polar(float d_, float v_, float h_) : d(d_), v(v_), h(h_) {}
    explicit Polar(const Vector3& pos);

    std::unique_ptr<Polar> Clone() const { return std::make_unique<Polar>(d, v, h); }
    Vector3 Direction() const;
    Vector3 GetPos() const { return Direction() * d; }
    /// The angles go the shorter way around.
    static Polar Lerp(const Polar& a, const Polar& b, float rate);

    float d = 0.0f;
    float v = 0.0f;
    float h = 0.0f;
};

/// A ball of space, for a fielder's catch range.
struct Sphere {
    Sphere() = default;
    Sphere(const Vector3& center, float radius) : m_Center(center), m_Radius(radius) {}

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { m_Center = center; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    /// Strictly inside the sphere moved by `offset`.
    bool IsInside(const Vector3& offset, const Vector3& target) const {
        return (m_Center + offset - target).SqrLength() < m_Radius * m_Radius;
    }

private:
    Vector3 m_Center;
    float m_Radius = 0.0f;
};

}  // namespace Korvex
