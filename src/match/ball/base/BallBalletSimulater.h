#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Launch settings (an emit point, two angles and a power) turned into a launch velocity.
class BallBalletSimulater {
public:
    const Vector3& position() const { return m_EmitPoint; }
    void SetPosition(const Vector3& position) { m_EmitPoint = position; }
    /// Degrees from +z toward +x.
    float Theta() const { return m_Theta; }
    /// Degrees of rise.
    float Phi() const { return m_Phi; }
    /// Twice the launch speed.
    float Power() const { return m_Power; }
    void SetShotParam(float theta, float phi, float power);
    /// The rise is weighted 1.5 before the direction is normalised.
    Vector3 GetVelocity() const;

private:
    Vector3 m_EmitPoint;
    float m_Theta = 0.0f;
    float m_Phi = 0.0f;
    float m_Power = 0.0f;
};

}  // namespace Korvex
