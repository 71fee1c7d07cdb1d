#pragma once

#include <array>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"

namespace Korvex {

class BaseZone;
class BattingBallBehaviour;
class DefenseControllerSkelton;
class FieldController;
class FieldLayouter;

/// Where a batted ball comes down.
NAMED_ENUM(FieldAreaAttributeType, int, Unknown = 0, HomerunLeft = 10, HomerunCenter = 11, HomerunRight = 12)

/// The match scene's answers about the ground: bases, default positions, fair and infield, beyond the walls, the
/// ground's height, and who stands on which base.
///
/// Most questions go to the loaded field's controller. The four base zones are updated exactly once per fixed step:
/// from this object's own fixed step, or, while a play is supervised, from `UpdateMe` as the last supervised object.
class InGameFieldManager final : public SingletonComponent<InGameFieldManager>, public ISupervisedAfterBatting {
public:
    /// Layer 13, the stage, alone: the ground and wall rays test it.
    static constexpr int DetectCollisionLayerMask = 8192;
    static constexpr int BaseZoneNum = 4;
    /// One foot above the ground, in the field's coordinates.
    static const std::array<Vector3, 5> m_OutOfFieldCheckPoints;
    static constexpr std::array<BaseType, BaseZoneNum> m_BaseZones = {BaseType::Home, BaseType::First, BaseType::Second,
                                                                      BaseType::Third};

    // Life cycle, from the match scene.
    void Load();
    void Setup();

    Ref<FieldController> Controller() const { return m_MyController; }
    Ref<FieldLayouter> Layouter() const;

    Ref<BattingBallBehaviour> Ball() const { return m_Ball; }
    void SetBall(Ref<BattingBallBehaviour> ball) { m_Ball = std::move(ball); }
    bool IsExistBall() const;
    void ClearPredictionCursor() {}
    /// Set in the scene; nothing in the match reads them through here.
    Ref<SceneObject> PredictCursor() const { return m_PredictCursor; }
    Ref<SceneObject> EmotionCursor() const { return m_EmotionCursor; }
    Ref<SceneObject> BattingPredictionPath() const { return m_BattingPredictionPath; }

    // Bases.
    Ref<SceneObject> GetBase(BaseType base) const;
    Vector3 GetBasePoint(BaseType base) const;
    Vector3 GetHorizontalBaseDirection(BaseType base) const;
    static BaseType GetPrevBaseType(BaseType base);
    static BaseType GetNextBaseType(BaseType base);
    Vector3 GetPrevBasePoint(BaseType base) const;
    Vector3 GetNextBasePoint(BaseType base) const;
    Ref<BaseZone> GetBaseZone(BaseType base) const;
    /// Of bases at equal distance the earlier one wins, home first.
    BaseType GetNearestBase(const Vector3& point) const;
    /// Clears the stay flags of the four zones and stops both base-status checks.
    void RefreshBaseZone();

    // Roles.
    static bool IsDefenseRole(RoleType role);
    /// The pitcher and catcher included.
    static bool IsInfielder(RoleType role);
    static bool IsOutfielder(RoleType role);
    static bool IsOffenseRole(RoleType role);
    static bool IsFielderWithoutPitcher(RoleType role);

    // Positions on the field.
    /// `Unknown` means the stadium now loaded.
    Vector3 GetBasicPosition(RoleType role, FieldType field = FieldType::Unknown) const;
    bool IsFairZone(const Vector3& point) const;
    bool IsInfield(const Vector3& point) const;
    bool IsOutField(const Vector3& point) const;
    /// True only when the walls stand between the point and every one of the five check points.
    bool IsOutOfField(const Vector3& position) const;
    /// The height of the stage under the point, or 0 where there is none.
    float GetGroundHeightAt(const Vector3& point) const;
    bool IsDrawnInInfielder() const;
    FieldAreaAttributeType JudgeHitBallDropArea() const;

    // Characters on bases.
    Ref<DefenseControllerSkelton> GetNearestDefense(const Vector3& point, RoleType ignoreRole) const;
    bool IsDefenseOnBase(const Ref<DefenseControllerSkelton>& fielder, BaseType base) const;
    /// The out value is the base last examined: the one found, or Third when there is none.
    bool SearchOnBase(const Ref<DefenseControllerSkelton>& fielder, BaseType& base) const;
    bool CheckRunnerOnBase(BaseType base, int index) const;

    bool CheckBaseStatusForRunners = false;
    bool CheckBaseStatusForDefense = false;

    // The supervisor's contract.
    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override { m_IsSupervised = true; }
    void UpdateMe() override { UpdateBasesStatus(); }
    void OnEndSupervised() override { m_IsSupervised = false; }

    void UpdateBasesStatus();

protected:
    void OnFixedStep() override;

private:
    void UpdateBaseStatusForRunners();
    void UpdateBaseStatusForDefenses();

    Ref<FieldController> m_MyController;
    Ref<BattingBallBehaviour> m_Ball;
    Ref<SceneObject> m_PredictCursor;
    Ref<SceneObject> m_EmotionCursor;
    Ref<SceneObject> m_BattingPredictionPath;
    bool m_IsSupervised = false;

    REFLECT(InGameFieldManager, Engine::Component, m_PredictCursor, m_EmotionCursor, m_BattingPredictionPath)
};

}  // namespace Korvex
