#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/Prelude.h"

namespace Korvex {
class SplineBase;
}

namespace Korvex::AI {

/// One piece of a planned move, read by frame from its own start. Frames are fixed steps of 1/60 s.
class IPathElement {
public:
    virtual ~IPathElement() = default;
    virtual Vector3 GetPoint(int frame) const = 0;
    virtual Vector3 GetVelocity(int frame) const = 0;
    /// Where the element ends.
    virtual Vector3 TargetPoint() const = 0;
    virtual int TotalFrame() const = 0;
    /// The velocity after the end.
    virtual Vector3 LastVelocity() const = 0;
};

/// A character's planned move: a chain of elements, read by frame from `StartFrame`.
class Path {
public:
    Path() { m_PathList.reserve(10); }

    /// A missing element is ignored.
    void AddPathElement(std::shared_ptr<IPathElement> element);
    void Clear();
    int StartFrame() const { return m_StartFrame; }
    void SetStartFrame(int frame) { m_StartFrame = frame; }
    int TotalFrame() const;
    /// The last element's; the origin for an empty path.
    Vector3 TargetPoint() const;
    Vector3 LastVelocity() const;
    /// Past the end: the target point.
    Vector3 GetPoint(int frame) const;
    /// Past the end: the last velocity.
    Vector3 GetVelocity(int frame) const;
    int Count() const { return m_PathCountCache; }

private:
    std::vector<std::shared_ptr<IPathElement>> m_PathList;
    int m_PathCountCache = 0;
    int m_StartFrame = 0;
};

/// Speeding up or slowing down at a constant rate toward a target speed along a direction.
class PathElementAccelerate final : public IPathElement {
public:
    PathElementAccelerate(const Vector3& currentPosition, const Vector3& currentVelocity, float targetSpeed,
                          float acceleration, const Vector3& direction);

    void Setup(float targetSpeed, float acceleration);
    Vector3 CalculatePosition(int frame) const;
    static int SimulateFrame(float acceleration, float currentSpeed, float targetSpeed);
    /// The length of such an element along a straight line.
    static float SimulateDistance(float acceleration, float currentSpeed, float targetSpeed);

    Vector3 GetPoint(int frame) const override;
    Vector3 GetVelocity(int frame) const override;
    Vector3 TargetPoint() const override { return m_TargetPoint; }
    void SetTargetPoint(const Vector3& point) { m_TargetPoint = point; }
    int TotalFrame() const override { return m_TotalFrame; }
    void SetTotalFrame(int frames) { m_TotalFrame = frames; }
    Vector3 LastVelocity() const override { return m_TargetVelocity; }

private:
    Vector3 m_InitialVelocity;
    Vector3 m_TargetVelocity;
    Vector3 m_InitialPosition;
    Vector3 m_Acceleration;
    Vector3 m_Direction;
    Vector3 m_TargetPoint;
    int m_TotalFrame = 0;
};

/// Constant speed to a point.
class PathElementConstant final : public IPathElement {
public:
    PathElementConstant(const Vector3& targetPoint, const Vector3& currentPosition, float speed);
    PathElementConstant(int frame, const Vector3& velocity, const Vector3& currentPosition);

    void Setup();
    Vector3 CalculatePosition(int frame) const;
    static int SimulateFrame(float currentSpeed, float targetDistance);

    Vector3 GetPoint(int frame) const override;
    Vector3 GetVelocity(int) const override { return m_InitialVelocity; }
    Vector3 TargetPoint() const override { return m_TargetPoint; }
    int TotalFrame() const override { return m_TotalFrame; }
    void SetTotalFrame(int frames) { m_TotalFrame = frames; }
    Vector3 LastVelocity() const override { return m_InitialVelocity; }

private:
    Vector3 m_InitialVelocity;
    Vector3 m_InitialPosition;
    Vector3 m_TargetPoint;
    int m_TotalFrame = 0;
};

/// An evenly braked stop at a point within a time.
class PathElementStopAt final : public IPathElement {
public:
    PathElementStopAt(const Vector3& targetPoint, const Vector3& currentPosition, float sec);

    void Setup();
    Vector3 CalculatePosition(int frame) const;
    static float SimulateInitialVelocity(float sec, float targetDistance);

    Vector3 GetPoint(int frame) const override { return CalculatePosition(frame); }
    /// The velocity that the positions imply.
    Vector3 GetVelocity(int frame) const override;
    Vector3 TargetPoint() const override { return m_TargetPoint; }
    int TotalFrame() const override { return m_TotalFrame; }
    void SetTotalFrame(int frames) { m_TotalFrame = frames; }
    Vector3 LastVelocity() const override { return Vector3::Zero; }

private:
    Vector3 m_InitialVelocity;
    Vector3 m_Acceleration;  ///< per frame
    Vector3 m_InitialPosition;
    Vector3 m_TargetPoint;
    Vector3 m_TargetDirection;
    int m_TotalFrame = 0;
};

/// A ride along a spline over a number of frames.
class SplinePathElement final : public IPathElement {
public:
    const Ref<SplineBase>& Spline() const { return m_Spline; }
    void SetSpline(Ref<SplineBase> spline) { m_Spline = std::move(spline); }

    Vector3 GetPoint(int frame) const override;
    Vector3 GetVelocity(int frame) const override;
    Vector3 TargetPoint() const override;
    int TotalFrame() const override { return m_TotalFrame; }
    void SetTotalFrame(int frames) { m_TotalFrame = frames; }
    Vector3 LastVelocity() const override { return GetVelocity(m_TotalFrame); }

private:
    Ref<SplineBase> m_Spline;
    int m_TotalFrame = 0;
};

/// One node for building a spline path.
class BuildSplineData {
public:
    float Strength() const { return m_Strength; }
    void SetStrength(float strength) { m_Strength = strength; }
    Vector3 Position;
    Vector3 Forward;

private:
    float m_Strength = 0.6f;
};

/// Builds the moves that actions need, and estimates run times in closed form.
class PathPlanner {
public:
    static Path MakePathRunToTarget(Vector3 targetPoint, Vector3 currentPosition, Vector3 currentVelocity,
                                    float maxSpeed, float acceleration);
    static Path MakePathRunToTargetWithStop(Vector3 targetPoint, Vector3 currentPosition, Vector3 currentVelocity,
                                            float maxSpeed, float acceleration);
    /// None when there is no horizontal velocity.
    static std::optional<Path> MakePathDecelerate(const Vector3& currentPosition, const Vector3& currentVelocity,
                                                  float acceleration);
    static Path MakePathReachAndDec(const Vector3& targetPoint, const Vector3& currentPosition, int frame,
                                    float decAcceleration);
    static int SimulateFrameRunToTarget(float distance, float currentSpeed, float maxSpeed, float acceleration);
};

}  // namespace Korvex::AI
