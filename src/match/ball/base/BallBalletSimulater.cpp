/*
 * Holds launch settings and computes the velocity from them anew on each call.
 */
#include "src/match/ball/base/BallBalletSimulater.h"

namespace Korvex {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void BallBalletSimulater::SetShotParam(float theta, float phi, float power) {
    m_Theta = theta;
    m_Phi = phi;
    m_Power = power;
}

Vector3 BallBalletSimulater::GetVelocity() const {
    const float a = (m_Theta + 90.0f) * kDegToRad;
    const float b = m_Phi * kDegToRad;
    // The horizontal part keeps length 1 whatever phi is, so phi 30 rises 0.75 per 1, about 37
    // degrees.
    const Vector3 direction = Vector3(-Math::Cos(a), 1.5f * Math::Sin(b), Math::Sin(a)).Normalized();
    return direction * (m_Power * 0.5f);
}

}  // namespace Korvex
