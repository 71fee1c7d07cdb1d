/*
 * Turns the pitch master's rows into two tables indexed by PitchType, one of parameters and one of
 * break paths, and answers lookups from them. The constructor fills both tables and the four
 * breaking-level numbers; the lookups are const and only read them. A break at the plate joins the
 * two sources: the path gives the direction and size for one unit, the level gives the factor.
 * Kinds outside a table fall back to a neutral answer instead of failing.
 */
#include "src/data/baseball/PitchInfo.h"

#include <algorithm>

#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {
// Turns a percentage from the master into a factor: 60 becomes 0.6.
constexpr float kPercent = 0.01f;
}

PitchParameter::PitchParameter(const BreakingModel& row)
    : Id(row.id),
      Category(row.category),
      ShortCategory(row.shortCategory),
      Name(row.name),
      SpeedCoefficientMax(row.speedCoefficientMax),
      ControlCoeffient(row.controlCoefficient),
      StaminaDecrease(row.staminaDecrease),
      RotationDirection(row.rotationDirection),
      RotationSpeed(row.rotationSpeed),
      Danger(row.danger),
      TimingAction(row.timingAction),
      OpenTiming(row.openTiming),
      SwingMissRateMin(row.swingMissRateMin),
      SwingMissRateMax(row.swingMissRateMax),
      ImpactPointDeclinationMinSigma(row.impactPointDeclinationMinSigma),
      ImpactPointDeclinationMinAverage(row.impactPointDeclinationMinAverage),
      ImpactPointDeclinationMaxSigma(row.impactPointDeclinationMaxSigma),
      ImpactPointDeclinationMaxAverage(row.impactPointDeclinationMaxAverage),
      RateAhead(row.rateAhead),
      RateBitAhead(row.rateBitAhead),
      RatePar(row.ratePar),
      RateBitBehind(row.rateBitBehind),
      RateBehind(row.rateBehind),
      RatePrettyBehind(row.ratePrettyBehind),
      RateNeutral(row.rateNeutral),
      RateFullCount(row.rateFullCount),
      CourceHighNonDominant(row.courseHighNonDominant),
      CourceHigh(row.courseHigh),
      CourceHighDominant(row.courseHighDominant),
      CourceMiddleNonDominant(row.courseMiddleNonDominant),
      CourceMiddle(row.courseMiddle),
      CourceMiddleDominant(row.courseMiddleDominant),
      CourceLowNonDominant(row.courseLowNonDominant),
      CourceLow(row.courseLow),
      CourceLowDominant(row.courseLowDominant),
      TerminalVelocity(row.terminalVelocity),
      Unassigned(static_cast<float>(row.unassigned) * kPercent) {}

// Only the inflection's depth rate is a percentage; the unit change, the sideways and vertical
// offset and the strength are taken as they stand.
BreakingPathInfo::BreakingPathInfo(const BreakingPathModel& row)
    : m_AnimationStartZ(row.animationStartZ),
      m_UnitChange(row.unitChangeX, row.unitChangeY),
      m_InflectionPointData{
          static_cast<float>(row.inflectionZRate) * kPercent, {row.inflectionX, row.inflectionY, 0.0f}, row.strength} {}

// The list starts with one default element for Unknown, so the first row lands at index 1. Rows
// are placed by position and their ids are not checked, so a gap or a changed order would shift
// every later kind.
PitchInfo::PitchInfo(const std::vector<BreakingModel>& data, const std::vector<BreakingPathModel>& paths)
    : m_ListPitchParameter(1) {
    for (const BreakingModel& row : data) {
        m_ListPitchParameter.emplace_back(row);
    }
    // Unknown gets a default path, so its lookup is not null and its strength is 0, not the 1 of a
    // kind without a path.
    m_BreakingPathInfoTbl.front().emplace();
    for (const BreakingPathModel& row : paths) {
        // A row whose id lies outside the table is skipped. Of two rows with the same id, the
        // later one replaces the earlier.
        if (row.breakingBallId >= 0 && row.breakingBallId < std::ssize(m_BreakingPathInfoTbl)) {
            m_BreakingPathInfoTbl[row.breakingBallId].emplace(row);
        }
    }
    // Without the manager the table stays all zero. Copying the smaller of the two sizes lets a
    // short list leave zeros at the end and a long one lose its surplus.
    if (GlobalDataManager::IsValid()) {
        const std::vector<float>& values = GlobalDataManager::I()->GetConfig(ConfigParameter::BreakingLevel2Value);
        std::copy_n(values.begin(), std::min(values.size(), m_ConfigBreakingTable.size()),
                    m_ConfigBreakingTable.begin());
    }
}

const PitchParameter& PitchInfo::GetPitchParameter(PitchType type) const {
    const auto index = static_cast<size_t>(type);
    return m_ListPitchParameter[index < m_ListPitchParameter.size() ? index : 0];
}

float PitchInfo::GetPitchBreakingCoefficient(int breakingLevel) const {
    // The order of these names is the layout of the configured values. With 1, 7, 0.4 and 1.0,
    // level 4 is halfway and gives 0.7.
    const auto [lowLevel, highLevel, low, high] = m_ConfigBreakingTable;
    return Engine::Math::Lerp(low, high,
                              Engine::Math::InverseLerp(lowLevel, highLevel, static_cast<float>(breakingLevel)));
}

const BreakingPathInfo* PitchInfo::GetBreakingPathInfo(PitchType type) const {
    const auto index = static_cast<size_t>(type);
    // The pointer leads into this object's own table, so it must not outlive the catalogue.
    return index < m_BreakingPathInfoTbl.size() && m_BreakingPathInfoTbl[index] ? &*m_BreakingPathInfoTbl[index]
                                                                                : nullptr;
}

Engine::Vector2 PitchInfo::GetChangeOnStrikeZone(PitchType pitchType, int level) const {
    const BreakingPathInfo* path = GetBreakingPathInfo(pitchType);
    return path ? path->UnitChange() * GetPitchBreakingCoefficient(level) : Engine::Vector2();
}

float PitchInfo::GetStrength(PitchType pitchType) const {
    const BreakingPathInfo* path = GetBreakingPathInfo(pitchType);
    return path ? path->GetInflectionPointData().Strength : 1.0f;
}

const PitchParameter& PitchInfo::SearchByCategory(const std::vector<UserCharaParamModel::UserCharaBreaking>& models,
                                                  PitchCategory category) const {
    // The repertoire's order decides: with two pitches of the category, the earlier one is
    // returned.
    for (const auto& model : models) {
        const PitchParameter& pitch = GetPitchParameter(static_cast<PitchType>(model.breaking));
        if (pitch.Category == category) {
            return pitch;
        }
    }
    return m_ListPitchParameter.front();
}

}  // namespace Korvex
