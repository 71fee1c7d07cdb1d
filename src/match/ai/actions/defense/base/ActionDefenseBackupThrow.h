#pragma once

#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/ball/path/Path.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Runs behind a base along the line of a throw, to back it up.
class ActionDefenseBackupThrow final : public ActionEntity<DefenseControllerSkelton> {
public:
    /// The way point a backup of a throw home runs through, beside the first-base line.
    static constexpr Vector3 m_HomeWayPoint = Vector3(4.5f, 0.0f, 0.0f);

    ActionDefenseBackupThrow() : ActionEntity(ActionID::DefenseBackupThrow) { m_ListBSD.reserve(3); }

    /// The spline's way points from `position` to `targetPoint` behind `targetBase`.
    static std::vector<BuildSplineData> WayPoints(const Vector3& position, const Vector3& targetPoint,
                                                  BaseType targetBase, const Vector3& basePoint);

    void Setup(Ref<DefenseControllerSkelton> owner, Vector3 targetPoint, BaseType targetBase);

    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;

private:
    Vector3 m_TargetPoint;
    BaseType m_TargetBase = BaseType::Home;
    std::vector<BuildSplineData> m_ListBSD;
};

}  // namespace Korvex::AI
