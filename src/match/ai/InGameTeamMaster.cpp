/*
 * Records a throw through two separate calls, one for receiver and target, one for start and
 * velocity, and derives from that record whether the play may end.
 */
#include "src/match/ai/InGameTeamMaster.h"

#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex {

REGISTER(InGameTeamMaster)

void InGameTeamMaster::ReserveBallCatcher(Ref<DefenseControllerSkelton> ballCatcher, const Vector3& targetPosition) {
    m_ThrowInfo.SetBallCatcher(std::move(ballCatcher));
    m_ThrowInfo.SetRealPosition(targetPosition);
}

void InGameTeamMaster::StartThrow(const Vector3& startPosition, const Vector3& velocity) {
    m_ThrowInfo.SetStartPosition(startPosition);
    m_ThrowInfo.SetVelocity(velocity);
}

bool InGameTeamMaster::IsEndOnePlay() const {
    // Amounts to no ball catcher being set, since a valid throw needs one.
    if (!IsValidThrowInfo() && !IsReservedToThrow()) return true;
    return m_ThrowInfo.ErrorType() == ThrowErrorType::None;
}

}  // namespace Korvex
