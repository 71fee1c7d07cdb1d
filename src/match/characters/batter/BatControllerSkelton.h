#pragma once

#include <array>
#include <functional>
#include <vector>

#include "src/audio/SoundId.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/MitManager.h"

namespace Korvex {

struct GameParameterConfigData;

NAMED_ENUM(BatHitResult, int, Miss, Hit, Deadball)
/// How near the sweet spot of the bat the ball was met.
NAMED_ENUM(ImpactRangeType, int, Perfect, Good, Normal, Graze)
NAMED_ENUM(BattingTimingResult, int, Normal, Just, Miss)

/// The outcome of one contact judgement.
struct BatJudgeResult {
    /// The batted ball's launch velocity in m/s: x across the field, y up, z toward centre field.
    Vector3 force;
    /// Where on the bat the ball was met: horizontal rate, vertical rate, and the cursor offset's third component.
    Vector3 BatHitSub;
    BatHitResult result = BatHitResult::Miss;
    ImpactRangeType range = ImpactRangeType::Normal;
    /// The timing rate that would have sent the ball in its ideal direction.
    float justmeetTiming = 0.0f;
};

/// The bat, and the match's model of the batted ball: whether a swing met the ball, and the launch vector that the
/// place on the bat, the timing, the batter's power, the pitcher's timing, the pitch and the strike call give. The
/// vector's length is the hit power. The bat gives no spin; the ball adds it.
///
/// Every number of the model that is not a constant here comes from the configuration rows it loads at start.
class BatControllerSkelton : public CharacterAttachmentController {
public:
    /// The base multiplier of every hit power.
    static constexpr float m_BasePowerConst = 6.9f;

    /// The inputs of one launch vector.
    struct ForceGenInput {
        float VerticalRate = 0.0f;
        float HorizontalRate = 0.0f;
        float TimingRate = 0.0f;
        /// The batter's power value.
        int PowerLevel = 0;
        PitchingTimingResult PitcherTiming = PitchingTimingResult::Perfect;
        Korvex::PitchType PitchType = Korvex::PitchType::Straight;
        CatchType CourseType = CatchType::Unknown;
    };

    /// A replacement judge: (power, trajectory, pitcher timing, pitch type, result) to contact.
    using JudgeBatResultCallback = std::function<bool(int, int, PitchingTimingResult, PitchType, BatJudgeResult&)>;

    BatControllerSkelton();

    void ResetLocalPlacement();
    /// Takes the side of the batter who rents the bat.
    void SetupFromBatterSetting(Ref<GameCharacterController> batter);
    Vector3 GetPosition() const;
    void SetPosition(const Vector3& p);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& q);
    /// Re-applies the world position; the flag has no effect.
    void SetOnGround(bool isYZero);

    virtual bool JudgeOverlapBat();
    virtual bool JudgeSwingTimingSuccess();
    /// Whether the swing met the ball and, when it did, how it launches. Runs the replacement judge when one is set.
    virtual bool JudgeBatResult(int normalLevel, int trajectoryLevel, PitchingTimingResult pitcherTiming,
                                PitchType pitchType, BatJudgeResult& result, bool ignoretiming, bool ignorePos);

    /// The launch vector of a contact; keeps its clamped power in `HitPower`.
    Vector3 GenerateForce(const ForceGenInput& input);
    /// The hit power before the clamp to the power range.
    float CalcPower(float vSubAbs, float hSubAbs, float timingAbs, int powerLevel, bool bBunt, float buntPowerRate,
                    CatchType courseType, PitchingTimingResult pitchingTimingResult) const;
    /// Degrees, 90 toward centre field.
    float CalcHorizontalDirection(bool powerful, float hSub, float timing) const;
    /// The timing rate that would have sent the ball in `hDirection`.
    float CalcTimingFromHorizontalDirection(bool powerful, float hDirection, float hSub) const;
    /// The power factor for the launch direction's error from the ideal for the pitch's place across the zone.
    float CalcPowerAttenuation(float inoutRate, const Vector3& forceDir, float& justmeetDir) const;
    ImpactRangeType JudgeImpactRange(float rate, float sqrVelocity = 0.0f) const;
    BattingTimingResult JudgeTimingResult(const Vector3& force) const;

    // Score damping: the batting side's runs of the current inning weaken its hits.

    float GetRateAttenuationByScore() const;
    float GetPowerAttenuationByScore() const;
    float GetVSubAttenuationByScore(float c) const;

    // The power tables, indexed by the rank of the batter's power value.

    const GameParameterConfigData& GetConfigDataWithRank(
        int param, const std::array<const GameParameterConfigData*, 9>& list) const;
    /// Where the value lies within its rank, 0 at the rank's lowest value.
    float GetNormalizedPowerLevel(int level) const;
    float ConvertNormalPowerLevelToValue(int level) const;
    float ConvertCenterNormalPowerLevelToValue(int level) const;
    float ConvertPowerfulPowerLevelToValue(int level) const;
    float ConvertCenterPowerfulPowerLevelToValue(int level) const;
    float ConvertDeadCenterPowerfulPowerLevelToValue(int level) const;
    float ConvertDeadCenterNormalPowerLevelToValue(int level) const;
    float ConvertNormalBalLevelToValue(int) const { return 0.0f; }
    float ConvertPowerfulBalLevelToValue(int) const { return 0.0f; }

    /// The hit effect and the bat's sound, which is returned.
    SoundId::InGame PlayHitEffect(bool bunt);
    void PlayHitEffect(int effectType);
    /// The crowd's reaction to the launch vector, half a second later.
    void PlayCheerSe(const Vector3& vForce);
    void NotifyStartSwing();
    void NotifyStopSwing(bool force);
    void BeginHomingMode(float x, float y, float timing);
    void EndHomingMode();

    void Lockin() override;
    /// Back on the locker's shelf after a hit, still lent and on its lent list.
    void LetGo();

    float HitPower() const { return m_HitPower; }
    bool IsPlayingTrail() const { return m_IsPlayingTrail; }
    void SetForceHorizontalDirecton(float degrees) { m_ForceHorizontalDirection = degrees; }
    bool IsHomingMode() const { return m_IsHomingMode; }
    bool isAverageHitter() const;
    bool isPowerHitter() const;
    void SetIsAverageHitter(bool value) { m_isAverageHitter = value; }
    void SetIsPowerHitter(bool value) { m_isPowerHitter = value; }

    /// The bunt level record whose reach covers |vSub|, walked from the highest level down.
    const GameParameterConfigData* GetApplyBuntSetting(float vSub) const;
    static float GenerateTheta(float minPos, float maxPos, float pos, float minTheta, float maxTheta,
                               float randomTheta);
    static float Degree2Radian(float degree) { return degree * 3.1415927f / 180.0f; }

    JudgeBatResultCallback OnJudgeBatResult;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    virtual void Initialize();

private:
    Routine PlayCheerSeInternal(Vector3 vForce);
    /// Loads every configuration row of the model.
    void LoadConfig();

    Vector3 m_OffsetPosition;
    Vector3 m_OffsetRotation;
    Ref<SceneObject> m_HitEffectPosition;
    float m_AttackRate = 0.8f;
    bool m_IsHomingMode = false;
    float m_HomingPositionX = 0.0f;
    float m_HomingPositionY = 0.0f;
    float m_HomingTiming = 0.0f;
    Ref<SceneObject> m_SwingTrail;
    Ref<Component> m_TrailController;
    bool m_IsPlayingTrail = false;
    Ref<MitManager> m_mm;
    float m_Attack = 1.0f;
    const GameParameterConfigData* m_ConfigHitPowerNormal = nullptr;
    const GameParameterConfigData* m_ConfigHitPowerPowerful = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionNormal_V_Plu = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionNormal_V_Min = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionPowerful_V_Plu = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionPowerful_V_Min = nullptr;
    const GameParameterConfigData* m_ConfigPowerfulSettings = nullptr;
    const GameParameterConfigData* m_ConfigHitPowerBunt = nullptr;
    std::array<const GameParameterConfigData*, 5> m_ConfigBuntLevelSettings{};
    const GameParameterConfigData* m_ConfigHitDirectionNormal_H = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionPowerful_H = nullptr;
    const GameParameterConfigData* m_ConfigHitPowerRange = nullptr;
    const GameParameterConfigData* m_ConfigHitDirectionAttenuation = nullptr;
    const GameParameterConfigData* m_ConfigPitchTimingCoefficient = nullptr;
    const GameParameterConfigData* m_ConfigTimingNormal = nullptr;
    const GameParameterConfigData* m_ConfigTimingPowerful = nullptr;
    const GameParameterConfigData* m_ConfigImpactRange = nullptr;
    const GameParameterConfigData* m_ConfigImpactOffset = nullptr;
    const GameParameterConfigData* m_ConfigImpactCheerRange = nullptr;
    const GameParameterConfigData* m_ConfigBattingCalc_Ballistic = nullptr;
    const GameParameterConfigData* m_ConfigBattingCalc_Power = nullptr;
    const GameParameterConfigData* m_ConfigBattingCalcCurve_Power = nullptr;
    const GameParameterConfigData* m_ConfigBallCourseCoe = nullptr;
    const GameParameterConfigData* m_ConfigBuntChip = nullptr;
    std::array<const GameParameterConfigData*, 9> m_ConfigNormalSwing2ValueTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigPowerfulSwing2ValueTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigCenterNormalSwing2ValueTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigCenterPowerfulSwing2ValueTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigDeadCenterPowerfulSwing2ValueTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigCenterNormalSwingJudgeTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigCenterPowerfulSwingJudgeTables{};
    std::array<const GameParameterConfigData*, 9> m_ConfigDeadCenterPowerfulSwingJudgeTables{};
    std::vector<float> m_ConfigDiffScorePowerAttenuationTable;
    const GameParameterConfigData* m_ConfigPlayerParamRange = nullptr;
    const GameParameterConfigData* m_ConfigBattingCalc_Vertical = nullptr;
    bool m_LeftHandFlag = false;
    float m_HitPower = 0.0f;
    /// The bunt's direction in degrees, 90 toward centre field; the batter sets it before each judgement.
    float m_ForceHorizontalDirection = 0.0f;
    float m_JustPowerTheoushold = 0.0f;
    float m_TrailTimer = 0.0f;
    float m_TrailAnimationTime = 0.5f;
    Ref<SceneObject> m_hitEffect;
    int m_hitEffectType = 0;
    bool m_isAverageHitter = false;
    bool m_isPowerHitter = false;

    REFLECT(BatControllerSkelton, CharacterAttachmentController, m_OffsetPosition, m_OffsetRotation,
            m_HitEffectPosition, m_SwingTrail, m_TrailController)
};

}  // namespace Korvex
