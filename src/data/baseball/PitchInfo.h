#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

/// The numbers of one kind of pitch. The default stands for no pitch.
struct PitchParameter {
    PitchParameter() = default;
    explicit PitchParameter(const BreakingModel& row);

    int Id = 0;
    PitchCategory Category{};
    PitchCategory3 ShortCategory{};
    std::string Name;
    float SpeedCoefficientMax = 0.0f;  ///< factor on the pitcher's top speed
    float ControlCoeffient = 0.0f;
    float StaminaDecrease = 0.0f;
    PitchBallRotationDirectionType RotationDirection{};
    PitchBallRotationSpeedType RotationSpeed{};
    int Danger = 0;
    float TimingAction = 0.0f;
    float OpenTiming = 0.0f;
    int SwingMissRateMin = 0;
    int SwingMissRateMax = 0;
    float ImpactPointDeclinationMinSigma = 0.0f;
    float ImpactPointDeclinationMinAverage = 0.0f;
    float ImpactPointDeclinationMaxSigma = 0.0f;
    float ImpactPointDeclinationMaxAverage = 0.0f;
    float RateAhead = 0.0f;
    float RateBitAhead = 0.0f;
    float RatePar = 0.0f;
    float RateBitBehind = 0.0f;
    float RateBehind = 0.0f;
    float RatePrettyBehind = 0.0f;
    float RateNeutral = 0.0f;
    float RateFullCount = 0.0f;
    float CourceHighNonDominant = 0.0f;
    float CourceHigh = 0.0f;
    float CourceHighDominant = 0.0f;
    float CourceMiddleNonDominant = 0.0f;
    float CourceMiddle = 0.0f;
    float CourceMiddleDominant = 0.0f;
    float CourceLowNonDominant = 0.0f;
    float CourceLow = 0.0f;
    float CourceLowDominant = 0.0f;
    float TerminalVelocity = 0.0f;  ///< speed at the plate as a share of the release speed
    float Unassigned = 0.0f;        ///< factor on the power of the batted ball
};

/// Where and how sharply a path bends.
struct InflectionPointData {
    float ZRate = 0.0f;
    Engine::Vector3 Offset;
    float Strength = 0.0f;  ///< the exponent of the ball cursor's drift
};

/// How one kind of pitch breaks.
class BreakingPathInfo {
public:
    BreakingPathInfo() = default;
    explicit BreakingPathInfo(const BreakingPathModel& row);

    int AnimationStartZ() const { return m_AnimationStartZ; }
    /// Metres of break at the plate for each unit of breaking coefficient, for a right-hander.
    Engine::Vector2 UnitChange() const { return m_UnitChange; }
    const InflectionPointData& GetInflectionPointData() const { return m_InflectionPointData; }

private:
    int m_AnimationStartZ = 0;
    Engine::Vector2 m_UnitChange;
    InflectionPointData m_InflectionPointData;
};

/// The catalogue of pitches, built from the master data of each user download.
class PitchInfo {
public:
    /// `data` lists the kinds in id order without gaps. The breaking levels are read from the configuration.
    PitchInfo(const std::vector<BreakingModel>& data, const std::vector<BreakingPathModel>& paths);

    /// The empty parameter for a kind that the master lacks.
    const PitchParameter& GetPitchParameter(PitchType type) const;
    /// Indexed by PitchType.
    const std::vector<PitchParameter>& GetAllPitchParameter() const { return m_ListPitchParameter; }
    float GetSpeedCoefficient(PitchType type) const { return GetPitchParameter(type).SpeedCoefficientMax; }
    float GetPitchBreakingCoefficient(int breakingLevel) const;
    const BreakingPathInfo* GetBreakingPathInfo(PitchType type) const;
    /// The break at the plate in metres, for a right-hander.
    Engine::Vector2 GetChangeOnStrikeZone(PitchType pitchType, int level) const;
    /// 1, an even drift, for a kind without a path.
    float GetStrength(PitchType pitchType) const;
    /// The first pitch of a repertoire that breaks in that direction, or the empty parameter.
    const PitchParameter& SearchByCategory(const std::vector<UserCharaParamModel::UserCharaBreaking>& models,
                                           PitchCategory category) const;

private:
    std::vector<PitchParameter> m_ListPitchParameter;
    /// The lowest and highest breaking level, and the coefficient at each.
    std::array<float, 4> m_ConfigBreakingTable{};
    std::array<std::optional<BreakingPathInfo>, static_cast<size_t>(PitchType::NUM)> m_BreakingPathInfoTbl;
};

}  // namespace Korvex
