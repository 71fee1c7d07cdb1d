#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {

/// The match scene's keeper of the defense's current throw: who throws to whom, where, from where and how fast.
class InGameTeamMaster final : public SingletonComponent<InGameTeamMaster> {
public:
    ThrowballInfo& ThrowInfo() { return m_ThrowInfo; }
    const ThrowballInfo& ThrowInfo() const { return m_ThrowInfo; }

    void Reset() { m_ThrowInfo.Reset(); }
    void ReserveBallCatcher(Ref<DefenseControllerSkelton> ballCatcher, const Vector3& targetPosition);
    void StartThrow(const Vector3& startPosition, const Vector3& velocity);
    void EndThrow() { m_ThrowInfo.Reset(); }
    bool IsValidThrowInfo() const { return m_ThrowInfo.Thrower() && m_ThrowInfo.BallCatcher(); }
    bool IsReservedToThrow() const { return static_cast<bool>(m_ThrowInfo.BallCatcher()); }
    /// With a throw made or reserved, only one without error lets the play end.
    bool IsEndOnePlay() const;

private:
    ThrowballInfo m_ThrowInfo;

    REFLECT(InGameTeamMaster, Component)
};

}  // namespace Korvex
