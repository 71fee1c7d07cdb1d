#pragma once

#include "src/Prelude.h"

namespace Korvex {

class DefenseControllerSkelton;

NAMED_ENUM(ThrowBallBaseType, int, Home = 0, First = 1, Second = 2, Third = 3, Relay = 4)
/// `Up` is a high, wild throw.
NAMED_ENUM(ThrowErrorType, int, None = 0, Up = 1)

/// The one throw that the defense is preparing or making: who throws to whom, where, and how it flies.
class ThrowballInfo {
public:
    ThrowballInfo() { Reset(); }

    void Reset();
    /// Leaves the release point, the velocity and the arrival frame as they are.
    void SetTarget(Ref<DefenseControllerSkelton> thrower, Ref<DefenseControllerSkelton> ballCatcher,
                   const Vector3& targetPoint, const Vector3& realPoint, ThrowBallBaseType throwBaseType,
                   ThrowErrorType errorType, float shoulder);

    const Ref<DefenseControllerSkelton>& Thrower() const { return m_Thrower; }
    void SetThrower(Ref<DefenseControllerSkelton> thrower) { m_Thrower = std::move(thrower); }
    const Ref<DefenseControllerSkelton>& BallCatcher() const { return m_BallCatcher; }
    void SetBallCatcher(Ref<DefenseControllerSkelton> catcher) { m_BallCatcher = std::move(catcher); }
    const Vector3& StartPosition() const { return m_StartPosition; }
    void SetStartPosition(const Vector3& position) { m_StartPosition = position; }
    const Vector3& TargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(const Vector3& position) { m_TargetPosition = position; }
    const Vector3& RealPosition() const { return m_RealPosition; }
    void SetRealPosition(const Vector3& position) { m_RealPosition = position; }
    ThrowBallBaseType ThrowBallBase() const { return m_ThrowBallBase; }
    void SetThrowBallBase(ThrowBallBaseType base) { m_ThrowBallBase = base; }
    /// The earliest arrival, as a value of the match's frame counter.
    int MinFrame() const { return m_MinFrame; }
    void SetMinFrame(int frame) { m_MinFrame = frame; }
    const Vector3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& velocity) { m_Velocity = velocity; }
    ThrowErrorType ErrorType() const { return m_ThrowErrorType; }
    void SetErrorType(ThrowErrorType type) { m_ThrowErrorType = type; }
    /// The thrower's shoulder.
    float Throwing() const { return m_Throwing; }
    void SetThrowing(float throwing) { m_Throwing = throwing; }

private:
    Ref<DefenseControllerSkelton> m_Thrower;
    Ref<DefenseControllerSkelton> m_BallCatcher;
    Vector3 m_StartPosition;
    Vector3 m_TargetPosition;
    Vector3 m_RealPosition;
    ThrowBallBaseType m_ThrowBallBase = ThrowBallBaseType::Relay;
    int m_MinFrame = 0;
    Vector3 m_Velocity;
    ThrowErrorType m_ThrowErrorType = ThrowErrorType::None;
    float m_Throwing = 25.0f;
};

}  // namespace Korvex
