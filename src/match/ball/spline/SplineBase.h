#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"

namespace Korvex {

/// One node of a spline: its object gives the position and facing, the strength scales the tangent.
class SplineNode final : public Component {
public:
    float Strength() const { return m_Strength; }
    void SetStrength(float strength) { m_Strength = strength; }
    /// The chord to the next node, filled in by the spline's import.
    float Distance() const { return m_Distance; }
    void SetDistance(float distance) { m_Distance = distance; }

private:
    float m_Strength = 1.0f;
    float m_Distance = 0.0f;

    REFLECT(SplineNode, Component, m_Strength)
};

/// One point of a built spline.
class SplinePointData {
public:
    float Strength() const { return m_Strength; }
    void SetStrength(float strength) { m_Strength = strength; }
    const Vector3& Position() const { return m_Position; }
    void SetPosition(const Vector3& position) { m_Position = position; }
    const Quaternion& Rotation() const { return m_Rotation; }
    void SetRotation(const Quaternion& rotation) { m_Rotation = rotation; }
    float Distance() const { return m_Distance; }
    void SetDistance(float distance) { m_Distance = distance; }
    /// The facing scaled by the strength.
    Vector3 velocity() const { return m_Rotation * Vector3::Forward * m_Strength; }

    void Set(const SplineNode& node);
    void Set(const SplinePointData& data) { *this = data; }

private:
    float m_Strength = 0.0f;
    Vector3 m_Position;
    Quaternion m_Rotation = Quaternion::Identity;
    float m_Distance = 0.0f;
};

/// A smooth curve through a chain of node objects, sampled by a rate from 0 to 1 spread over the segments by their
/// chord lengths. Between two nodes it is a cubic Hermite segment whose end tangents follow the nodes' facings. The
/// equal-interval form resamples it into 60 short segments, so that equal steps of the rate cover nearly equal
/// distances.
class SplineBase : public Component {
public:
    static constexpr int EqualIntervalDivNum = 60;

    virtual Vector3 GetPosition(float rate) const;

    /// Gathers the nodes and builds the curve. With fewer than two nodes the previous curve stays.
    void ImportSplineNode();
    void Rebuild() { ImportSplineNode(); }
    void RootMakeButton() { ImportSplineNode(); }
    void BuildSpline();
    void BuildDetail();
    void CreatePointBuff() {}

    static Vector3 GetHermiteSpline(const Vector3& p0, const Vector3& t0, const Vector3& p1, const Vector3& t1,
                                    float weight);
    Vector3 GetStartVelocity(int index) const;
    Vector3 GetEndVelocity(int index) const;

    const Ref<Engine::SceneObject>& PointRoot() const { return m_PointRoot; }
    void SetPointRoot(Ref<Engine::SceneObject> root) { m_PointRoot = std::move(root); }
    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool loop) { m_IsLoop = loop; }
    bool IsEqualInterval() const { return m_IsEqualInterval; }
    void SetIsEqualInterval(bool equalInterval) { m_IsEqualInterval = equalInterval; }
    const std::array<SplinePointData, EqualIntervalDivNum>& PointList() const { return m_PointList; }
    int PointEnableNum() const { return m_PointEnableNum; }
    float TotalDistance() const { return m_TotalDistance; }
    bool IsForceBasicSpline() const { return m_IsForceBasicSpline; }

    std::vector<Ref<SplineNode>> ImportPointList;

private:
    bool m_EnableGizmos = false;
    Ref<Engine::SceneObject> m_PointRoot;
    bool m_IsLoop = false;
    bool m_IsEqualInterval = false;
    int RootMake = 0;
    std::array<SplinePointData, EqualIntervalDivNum> m_PointList{};
    int m_PointEnableNum = 0;
    std::array<SplinePointData, EqualIntervalDivNum> CalcPointList{};
    float m_TotalDistance = 0.0f;
    bool m_IsForceBasicSpline = false;

    REFLECT(SplineBase, Component, m_EnableGizmos, m_PointRoot, m_IsLoop, m_IsEqualInterval, RootMake)
};

}  // namespace Korvex
