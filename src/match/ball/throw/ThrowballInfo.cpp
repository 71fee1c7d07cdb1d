/*
 * Clears and fills the record of a single throw; the constructor also goes through Reset, so a new
 * record equals a cleared one.
 */
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {

void ThrowballInfo::Reset() {
    m_Thrower = nullptr;
    m_BallCatcher = nullptr;
    m_StartPosition = Vector3::Zero;
    m_TargetPosition = Vector3::Zero;
    m_RealPosition = Vector3::Zero;
    // Relay, not the zero value Home, is the cleared state, so an unset throw names no base.
    m_ThrowBallBase = ThrowBallBaseType::Relay;
    m_MinFrame = 0;
    m_Velocity = Vector3::Zero;
    m_ThrowErrorType = ThrowErrorType::None;
    m_Throwing = 25.0f;
}

void ThrowballInfo::SetTarget(Ref<DefenseControllerSkelton> thrower, Ref<DefenseControllerSkelton> ballCatcher,
                              const Vector3& targetPoint, const Vector3& realPoint, ThrowBallBaseType throwBaseType,
                              ThrowErrorType errorType, float shoulder) {
    // The references arrive by value and are moved in, which spares a second copy.
    m_Thrower = std::move(thrower);
    m_BallCatcher = std::move(ballCatcher);
    m_TargetPosition = targetPoint;
    m_RealPosition = realPoint;
    m_ThrowBallBase = throwBaseType;
    m_ThrowErrorType = errorType;
    m_Throwing = shoulder;
}

}  // namespace Korvex
