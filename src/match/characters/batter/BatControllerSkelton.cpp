/*
 * Turns a contact of bat and ball into a judged result and a launch force, and plays the effect,
 * sound, cheer and swing trail that go with it. JudgeBatResult checks timing and overlap, then
 * hands the offsets to GenerateForce, which picks the launch angles and asks CalcPower for the
 * strength; the force is then weakened by how far its direction strays from the ideal one. The
 * tuning comes from config rows cached by LoadConfig, so Initialize has to run before the first
 * judgement. Powerful and bunt mode are looked up at each use, not stored here.
 */
#include "src/match/characters/batter/BatControllerSkelton.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/batter/BattingConfig.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameBattingData.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/ShareLocker.h"

namespace Korvex {

REGISTER(BatControllerSkelton)

namespace {

using Config = ConfigInfo::ConfigParameter;
using BattingConfig::Row;

constexpr float kRad2Deg = 57.29578f;
/// The swing trail's two segments, in seconds.
constexpr float kTrailSegmentTimes[2] = {0.2f, 0.1f};
// CalcHorizontalDirection evaluates this with the horizontal offset as x and
// CalcTimingFromHorizontalDirection undoes it, so both have to use the same formula.
constexpr const char* kHorizontalFormula = "dir = x * param2 + param3 ";

// Hit effects of the effect pool.
constexpr int kEffectHitHit = 28;
constexpr int kEffectHitOver = 29;
constexpr int kEffectHitHomerun = 30;
constexpr int kEffectHitBunt = 31;
constexpr int kEffectHitFoul = 32;

using BatterServices::IsBuntMode;

bool IsPowerful() {
    return BatterServices::IsPowerfulMode();
}

float SqrLength(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// All four edges count as inside. param1 and param2 bound the horizontal offset, param3 and param4
// the vertical one.
bool InsideBox(const GameParameterConfigData& box, float hSubAbs, float vSubAbs) {
    return box.param1 <= hSubAbs && hSubAbs <= box.param2 && box.param3 <= vSubAbs && vSubAbs <= box.param4;
}

const PitchParameter* FindPitchParameter(PitchType type) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->PitchData()) return nullptr;
    return &data->PitchData()->GetPitchParameter(type);
}

/// The pitch type now selected in the ball shot manager.
PitchType CurrentSelectPitchType(PitchType fallback) {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots ? shots->CurrentSelectPitchType() : fallback;
}

template <size_t N>
void LoadRows(std::array<const GameParameterConfigData*, N>& rows, Config first) {
    // Row i is the config entry i places after first, so the enum entries of a table have to stay
    // consecutive and in rank or level order.
    for (size_t i = 0; i < N; ++i) rows[i] = BattingConfig::Find(static_cast<Config>(static_cast<int>(first) + i));
}

}  // namespace

BatControllerSkelton::BatControllerSkelton() = default;

void BatControllerSkelton::OnStarted() {
    Initialize();
}

void BatControllerSkelton::Initialize() {
    m_mm = MitManager::I();
    ResetLocalPlacement();
    LoadConfig();
    if (m_SwingTrail) {
        m_SwingTrail->SetActive(false);
        if (m_TrailController) m_TrailController->SetEnabled(false);
    }
}

void BatControllerSkelton::LoadConfig() {
    m_ConfigHitPowerNormal = BattingConfig::Find(Config::HitPower_Normal);
    m_ConfigHitPowerPowerful = BattingConfig::Find(Config::HitPower_Powerful);
    m_ConfigHitDirectionNormal_V_Plu = BattingConfig::Find(Config::Hit_Normal_V_Plu);
    m_ConfigHitDirectionNormal_V_Min = BattingConfig::Find(Config::Hit_Normal_V_Min);
    m_ConfigHitDirectionPowerful_V_Plu = BattingConfig::Find(Config::Hit_Powerful_V_Plu);
    m_ConfigHitDirectionPowerful_V_Min = BattingConfig::Find(Config::Hit_Powerful_V_Min);
    m_ConfigPowerfulSettings = BattingConfig::Find(Config::Batting_Powerful_Settings);
    m_ConfigHitPowerBunt = BattingConfig::Find(Config::HitPower_Bunt);
    LoadRows(m_ConfigBuntLevelSettings, Config::Bunt_Settings_Lev0);
    m_ConfigHitDirectionNormal_H = BattingConfig::Find(Config::Hit_Normal_H);
    m_ConfigHitDirectionPowerful_H = BattingConfig::Find(Config::Hit_Powerful_H);
    m_ConfigHitPowerRange = BattingConfig::Find(Config::HitPowerRange);
    m_ConfigHitDirectionAttenuation = BattingConfig::Find(Config::Batter_PitchingCourse_PowerAttenuation);
    m_ConfigPitchTimingCoefficient = BattingConfig::Find(Config::Pitching_Timing_PowerCoefficient);
    m_ConfigTimingNormal = BattingConfig::Find(Config::Batting_Timing_Normal);
    m_ConfigTimingPowerful = BattingConfig::Find(Config::Batting_Timing_Powerful);
    m_ConfigImpactRange = BattingConfig::Find(Config::Batting_Impact_Define);
    m_ConfigImpactOffset = BattingConfig::Find(Config::Batting_Impact_Offset);
    m_ConfigImpactCheerRange = BattingConfig::Find(Config::Batting_Impact_Cheer_Define);
    m_ConfigBattingCalc_Ballistic = BattingConfig::Find(Config::Ballistic_Calculation_Parameter);
    m_ConfigBattingCalc_Power = BattingConfig::Find(Config::BattingPower_Calculation_Parameter);
    m_ConfigBattingCalcCurve_Power = BattingConfig::Find(Config::BattingPower_CalculationCurve_Parameter);
    m_ConfigBallCourseCoe = BattingConfig::Find(Config::Batting_BallCourse_Coe);
    m_ConfigBuntChip = BattingConfig::Find(Config::Bunt_Chip);
    LoadRows(m_ConfigNormalSwing2ValueTables, Config::NormalSwing2Value_G);
    LoadRows(m_ConfigPowerfulSwing2ValueTables, Config::PowerfulSwing2Value_G);
    LoadRows(m_ConfigCenterNormalSwing2ValueTables, Config::CenterNormalSwing2Value_G);
    LoadRows(m_ConfigCenterPowerfulSwing2ValueTables, Config::CenterPowerfulSwing2Value_G);
    LoadRows(m_ConfigDeadCenterPowerfulSwing2ValueTables, Config::DeadCenterPowerfulSwing2Value_G);
    LoadRows(m_ConfigCenterNormalSwingJudgeTables, Config::CenterNormalSwingJudgeValue_G);
    LoadRows(m_ConfigCenterPowerfulSwingJudgeTables, Config::CenterPowerfulSwingJudgeValue_G);
    LoadRows(m_ConfigDeadCenterPowerfulSwingJudgeTables, Config::DeadCenterPowerfulSwingJudgeValue_G);
    // Cleared first, so that without a data manager the table is empty rather than stale; the
    // score methods take an empty table as no damping.
    m_ConfigDiffScorePowerAttenuationTable.clear();
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigDiffScorePowerAttenuationTable = data->GetConfig(Config::DiffScorePowerAttenuation);
    }
    m_ConfigPlayerParamRange = BattingConfig::Find(Config::PlayerParamRange);
    m_ConfigBattingCalc_Vertical = BattingConfig::Find(Config::BattingCalc_Vertical);
    m_JustPowerTheoushold = Row(Config::CommentaryTestParam).param1;
}

void BatControllerSkelton::OnDestroyed() {
    if (m_hitEffect) Destroy(*m_hitEffect);
}

void BatControllerSkelton::ResetLocalPlacement() {
    Object().SetLocalPosition(m_OffsetPosition);
    Object().SetLocalEulerAngles(m_OffsetRotation);
}

// The side is copied here, so this has to run again when the batter changes. No batter counts as
// right-handed.
void BatControllerSkelton::SetupFromBatterSetting(Ref<GameCharacterController> batter) {
    m_LeftHandFlag = batter && batter->IsCurrentLeftHandBatting();
}

Vector3 BatControllerSkelton::GetPosition() const {
    return Object().Position();
}

void BatControllerSkelton::SetPosition(const Vector3& p) {
    Object().SetPosition(p);
}

Quaternion BatControllerSkelton::GetRotation() const {
    return Object().Rotation();
}

void BatControllerSkelton::SetRotation(const Quaternion& q) {
    Object().SetRotation(q);
}

void BatControllerSkelton::SetOnGround(bool) {
    Object().SetPosition(Object().Position());
}

bool BatControllerSkelton::JudgeOverlapBat() {
    return m_mm && m_mm->OverlapBatterBatOnBall();
}

bool BatControllerSkelton::JudgeSwingTimingSuccess() {
    return m_mm && m_mm->SwingTimingSuccess();
}

// Returns false when the timing or overlap check fails, with result left at its defaults. A set
// OnJudgeBatResult replaces the whole judgement, both checks included. ignorePos skips only the
// overlap test, while ignoretiming also makes the timing rate 0 unless homing supplies one.
bool BatControllerSkelton::JudgeBatResult(int normalLevel, int trajectoryLevel, PitchingTimingResult pitcherTiming,
                                          PitchType pitchType, BatJudgeResult& result, bool ignoretiming,
                                          bool ignorePos) {
    result = BatJudgeResult{};
    if (OnJudgeBatResult) return OnJudgeBatResult(normalLevel, trajectoryLevel, pitcherTiming, pitchType, result);
    if (!ignoretiming && !JudgeSwingTimingSuccess()) return false;
    if (!ignorePos && !m_IsHomingMode && !JudgeOverlapBat()) return false;
    result.result = BatHitResult::Hit;

    float t = ignoretiming || !m_mm ? 0.0f : m_mm->JudgeJustmeatTiming();
    Vector3 sub;
    if (m_IsHomingMode) {
        sub = Vector3(m_HomingPositionX, m_HomingPositionY, 0.0f);
        t = m_HomingTiming;
    } else if (m_mm) {
        sub = m_mm->JudgeJustmeatBat();
    }
    result.BatHitSub = sub;
    const float h = sub.x;
    const float v = sub.y;

    ForceGenInput input;
    input.VerticalRate = v;
    input.HorizontalRate = h;
    input.TimingRate = t;
    input.PowerLevel = normalLevel;
    input.PitcherTiming = pitcherTiming;
    input.PitchType = pitchType;
    input.CourseType = m_mm ? m_mm->JudgeCatcherResult() : CatchType::Unknown;
    Vector3 force = GenerateForce(input);
    // For a swing, GenerateForce mirrors twice when left-handed, so its x is that of a
    // right-hander and this line does the actual mirroring. For a bunt it mirrors once and this
    // second flip restores x, so a bunt goes the same way for both hands.
    if (m_LeftHandFlag) force.x = -force.x;

    float justmeetDir = 0.0f;
    const float inout = m_mm ? m_mm->GetBallInoutOnStrikeZone() : 0.0f;
    // Has to follow the mirroring, because it measures the direction of the final force.
    // justmeetDir comes back as the ideal direction for this course.
    const float k = CalcPowerAttenuation(inout, force, justmeetDir);
    result.force = force * k;
    result.range = JudgeImpactRange(std::sqrt(h * h + v * v));
    // This is the timing that would have sent the ball in the ideal direction at this horizontal
    // offset, not the timing of the swing itself.
    result.justmeetTiming = CalcTimingFromHorizontalDirection(IsPowerful(), justmeetDir, h);
    return true;
}

Vector3 BatControllerSkelton::GenerateForce(const ForceGenInput& input) {
    const float v = input.VerticalRate;
    const float h = input.HorizontalRate;
    const float t = input.TimingRate;
    const bool powerful = IsPowerful();
    const bool bunt = IsBuntMode();
    const GameParameterConfigData& ballistic = Row(m_ConfigBattingCalc_Ballistic);
    const Ref<InGameBattingData> curves = InGameBattingData::I();

    float theta = 0.0f;
    float phi = 0.0f;
    float verticalRate = 0.0f;
    float buntPowerRate = 1.0f;
    if (bunt) {
        const GameParameterConfigData& chip = Row(m_ConfigBuntChip);
        float b = curves ? curves->buntVerticalCurve().Evaluate(v) : 0.0f;
        // Offsets below param4 leave the curve for a straight line that stops at -2. With param4
        // at -0.5 and param5 at -0.3, an offset of -1 gives -1.3 and one of -1.9 gives -2.
        if (v < chip.param4) b = std::max(v + chip.param5, -2.0f);
        if (chip.param1 <= b && b <= 2.0f) {
            b = std::min(b + (input.PitchType == PitchType::Straight ? chip.param3 : chip.param2), 2.0f);
        }
        // Tested after the pitch adjustment, which can move a value into or out of the span from 1
        // to 2 that takes the separate power rate.
        buntPowerRate = 1.0f <= b && b <= 2.0f ? Row(m_ConfigHitPowerBunt).param2 : 1.0f;
        // Each unit of b adds param1 times 2 / pi degrees to the base angle param2: with param1 at
        // 45, a b of 1 adds about 28.6 degrees.
        theta = ballistic.param2 + b * kRad2Deg * 2 * (ballistic.param1 / 180.0f);
        phi = m_ForceHorizontalDirection;
        verticalRate = std::fabs(b);
    } else {
        phi = CalcHorizontalDirection(powerful, h, t);
        const InGameBattingData::VerticalCurveType curveType = powerful
                                                                   ? InGameBattingData::VerticalCurveType::StrongSwing
                                                                   : InGameBattingData::VerticalCurveType::MeetSwing;
        const auto curve = [&](float x) { return curves ? curves->EvaluateBattingVerticalCurve(x, curveType) : 0.0f; };
        float c = 0.0f;
        if (v > 0.1f) {
            c = curve(v);
            // The pitch adjusts only values the curve put between 1 and 2, and the sum is capped
            // at 2. A straight pitch uses param1, others go by their short category; without pitch
            // data the value stays as it is.
            if (1.0f <= c && c <= 2.0f && m_ConfigBattingCalc_Vertical) {
                const GameParameterConfigData& vertical = *m_ConfigBattingCalc_Vertical;
                if (input.PitchType == PitchType::Straight) {
                    c += vertical.param1;
                } else if (const PitchParameter* pitch = FindPitchParameter(input.PitchType)) {
                    switch (pitch->ShortCategory) {
                        case PitchCategory3::Straight: c += vertical.param2; break;
                        case PitchCategory3::Curve: c += vertical.param3; break;
                        case PitchCategory3::Fork: c += vertical.param4; break;
                        default: break;
                    }
                }
                c = std::min(c, 2.0f);
            }
        } else {
            // Offsets from -0.2 to 0.1 are all held at 0.1. Between -0.2 and -0.3 the value falls
            // to 0, so -0.25 gives 0.05. Below that the curve is read at the offset raised by 0.3,
            // so -0.5 reads it at -0.2.
            c = std::min(v + 0.3f, 0.1f);
            if (c < 0.0f) c = curve(c);
        }
        c = GetVSubAttenuationByScore(c);
        theta = ballistic.param2 + c * kRad2Deg * 2 * (ballistic.param1 / 180.0f);
        if (m_LeftHandFlag) phi = 180.0f - phi;
        verticalRate = std::fabs(v);
    }

    // The limits apply after all power factors, so a swing whose power came out as 0 for lack of
    // pitch data still leaves the bat with param1.
    const GameParameterConfigData& range = Row(m_ConfigHitPowerRange);
    const float power = Math::Clamp(CalcPower(verticalRate, std::fabs(h), std::fabs(t), input.PowerLevel, bunt,
                                              buntPowerRate, input.CourseType, input.PitcherTiming),
                                    range.param1, range.param2);
    // Stored before JudgeBatResult weakens the force for its direction, so it can differ from the
    // length of result.force.
    m_HitPower = power;

    // Angles to vector, with theta as the loft and phi as the horizontal direction: a power of 40
    // at theta 30 and phi 90 gives x 0, y 20 and z about 34.6.
    const float th = Degree2Radian(theta);
    const float ph = Degree2Radian(phi);
    float x = power * std::cos(th) * std::cos(ph);
    if (m_LeftHandFlag) x = -x;
    return {x, power * std::sin(th), power * std::cos(th) * std::sin(ph)};
}

// Bunts and swings have separate formulas that share the base constant. A swing starts from a
// value chosen by rank and by how central the contact is, multiplies it by pitch, score and
// pitcher timing factors, then takes off separate losses for horizontal offset, vertical offset
// and timing. Powerful swings can differ for equal input because of the random draw.
float BatControllerSkelton::CalcPower(float vSubAbs, float hSubAbs, float timingAbs, int powerLevel, bool bBunt,
                                      float buntPowerRate, CatchType courseType,
                                      PitchingTimingResult pitchingTimingResult) const {
    float power = 0.0f;
    if (bBunt) {
        const GameParameterConfigData& bunt = Row(m_ConfigHitPowerBunt);
        power = bunt.param1 * buntPowerRate * m_BasePowerConst *
                (1.0f - bunt.param3 * std::pow(std::min(0.8f, vSubAbs), bunt.param5));
    } else {
        float a = 0.0f;
        if (IsPowerful()) {
            // The dead centre value needs both the box and a draw below param3. The draw is made
            // only inside the box, and a failed one goes on to the centre test, so the swing can
            // still earn the centre value.
            if (InsideBox(GetConfigDataWithRank(powerLevel, m_ConfigDeadCenterPowerfulSwingJudgeTables), hSubAbs,
                          vSubAbs) &&
                Engine::Random::Value() <
                    GetConfigDataWithRank(powerLevel, m_ConfigDeadCenterPowerfulSwing2ValueTables).param3) {
                a = ConvertDeadCenterPowerfulPowerLevelToValue(powerLevel);
            } else if (InsideBox(GetConfigDataWithRank(powerLevel, m_ConfigCenterPowerfulSwingJudgeTables), hSubAbs,
                                 vSubAbs)) {
                a = ConvertCenterPowerfulPowerLevelToValue(powerLevel);
            } else {
                a = ConvertPowerfulPowerLevelToValue(powerLevel);
            }
            a *= Row(m_ConfigPowerfulSettings).param1;
        } else if (InsideBox(GetConfigDataWithRank(powerLevel, m_ConfigCenterNormalSwingJudgeTables), hSubAbs,
                             vSubAbs)) {
            a = ConvertCenterNormalPowerLevelToValue(powerLevel);
        } else {
            a = ConvertNormalPowerLevelToValue(powerLevel);
        }

        const GameParameterConfigData& coefficient = Row(m_ConfigPitchTimingCoefficient);
        float k = 1.0f;
        switch (pitchingTimingResult) {
            case PitchingTimingResult::Perfect: k = coefficient.param1; break;
            case PitchingTimingResult::Great: k = coefficient.param2; break;
            case PitchingTimingResult::Nice: k = coefficient.param3; break;
            case PitchingTimingResult::Bad: k = coefficient.param4; break;
            case PitchingTimingResult::Miss: k = coefficient.param5; break;
            default: break;
        }
        // Horizontal offsets below 0.5 and vertical ones strictly between 0.25 and 0.75 cost
        // nothing. Elsewhere the full offset counts, not the excess: 0.6 horizontal enters the
        // loss as 0.6, and 0.1 vertical as 0.1.
        const float h = hSubAbs < 0.5f ? 0.0f : hSubAbs;
        const float v = 0.25f < vSubAbs && vSubAbs < 0.75f ? 0.0f : vSubAbs;
        // The factor belongs to the pitch selected in the shot manager, not to the type handed to
        // GenerateForce. Without pitch data u is 0, and so is the power.
        const PitchParameter* pitch = FindPitchParameter(CurrentSelectPitchType(PitchType::Straight));
        const float u = pitch ? pitch->Unassigned : 0.0f;
        const GameParameterConfigData& loss = Row(m_ConfigBattingCalc_Power);
        const GameParameterConfigData& exponent = Row(m_ConfigBattingCalcCurve_Power);
        power = u * GetPowerAttenuationByScore() * a * k * m_BasePowerConst *
                (1.0f - loss.param1 * std::pow(h, exponent.param1)) *
                (1.0f - loss.param2 * std::pow(v, exponent.param2)) * (1.0f - loss.param3 * timingAbs);
    }
    // Applies to bunts and swings alike.
    if (courseType == CatchType::Catcher_Ball) power *= Row(m_ConfigBallCourseCoe).param1;
    return power;
}

// The result is in degrees. With param2 20, param3 90 and param4 30, an offset of 0.5 and a timing
// of 0.2 give 10 + 90 + 6 = 106.
float BatControllerSkelton::CalcHorizontalDirection(bool powerful, float hSub, float timing) const {
    const GameParameterConfigData& row = Row(powerful ? m_ConfigHitDirectionPowerful_H : m_ConfigHitDirectionNormal_H);
    return row.CalcString(kHorizontalFormula, hSub) + row.param4 * timing;
}

// Solves CalcHorizontalDirection for the timing: with param2 20, param3 90, param4 30 and an
// offset of 0.5, an angle of 106 gives (106 - 100) / 30 = 0.2. hDirection is measured from the
// negative x axis, so a right-hander's is turned round first; a left-hander's mirrored x has
// already done that. param4 must not be 0.
float BatControllerSkelton::CalcTimingFromHorizontalDirection(bool powerful, float hDirection, float hSub) const {
    const GameParameterConfigData& row = Row(powerful ? m_ConfigHitDirectionPowerful_H : m_ConfigHitDirectionNormal_H);
    const float d = m_LeftHandFlag ? hDirection : 180.0f - hDirection;
    return (d - row.CalcString(kHorizontalFormula, hSub)) / row.param4;
}

// d is the angle from the negative x axis, so straight along z is 90. The factor drops by param3
// for each degree between d and the ideal: at 0.01, a gap of 30 degrees leaves 0.7. The floor of
// 0.01 keeps a force far off the ideal from vanishing or turning round.
float BatControllerSkelton::CalcPowerAttenuation(float inoutRate, const Vector3& forceDir, float& justmeetDir) const {
    const GameParameterConfigData& row = Row(m_ConfigHitDirectionAttenuation);
    const float d = std::atan2(forceDir.z, -forceDir.x) * kRad2Deg;
    const float ideal = Math::Lerp(row.param1, row.param2, inoutRate);
    justmeetDir = ideal;
    return std::max(0.01f, 1.0f - row.param3 * std::fabs(d - ideal));
}

// The first limit exceeded decides, so the limits must fall from param1 to param3. A rate equal to
// a limit takes the better class: exactly param1 is Normal, not Graze.
ImpactRangeType BatControllerSkelton::JudgeImpactRange(float rate, float) const {
    const GameParameterConfigData& row = Row(m_ConfigImpactRange);
    if (rate > row.param1) return ImpactRangeType::Graze;
    if (rate > row.param2) return ImpactRangeType::Normal;
    if (rate > row.param3) return ImpactRangeType::Good;
    return ImpactRangeType::Perfect;
}

// Decided by the strength of the force, not by when the bat was swung. A bunt is never Just.
BattingTimingResult BatControllerSkelton::JudgeTimingResult(const Vector3& force) const {
    if (IsBuntMode()) return BattingTimingResult::Normal;
    return SqrLength(force) > m_JustPowerTheoushold * m_JustPowerTheoushold ? BattingTimingResult::Just
                                                                            : BattingTimingResult::Normal;
}

// Tells how far the batting side's runs in the current inning have come between the run counts in
// table elements 0 and 2. With 3 and 8 there, 5 runs give 0.4 and fewer than 3 give 0; more than 8
// go above 1, as nothing caps the rate here. The two counts must differ, since their gap is the
// divisor. Outside Normal mode and its scene the rate is 0.
float BatControllerSkelton::GetRateAttenuationByScore() const {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    if (!manager || !manager->CurrentScene().As<NormalGameScene>() || !InGameManager::I()) return 0.0f;
    if (manager->InGameMode() != InGameMode::Normal) return 0.0f;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score || m_ConfigDiffScorePowerAttenuationTable.size() < 4) return 0.0f;
    const ScoreCountData* inning = score->GetScoreCount(score->CurrentInning());
    if (!inning) return 0.0f;
    const int runs = score->IsCurrentTop() ? inning->away_Score : inning->home_Score;
    const int t0 = static_cast<int>(m_ConfigDiffScorePowerAttenuationTable[0]);
    const int t2 = static_cast<int>(m_ConfigDiffScorePowerAttenuationTable[2]);
    if (runs < t0) return 0.0f;
    return static_cast<float>(runs - t0) / static_cast<float>(t2 - t0);
}

float BatControllerSkelton::GetPowerAttenuationByScore() const {
    // Without the table there is no damping.
    if (m_ConfigDiffScorePowerAttenuationTable.size() < 4) return 1.0f;
    // Elements 1 and 3 are the factors at rates 0 and 1: with 1.0 and 0.5, a rate of 0.4 gives
    // 0.8. Element 1 also applies when the score has no effect, so a value other than 1 there
    // scales those swings too.
    return Math::Lerp(m_ConfigDiffScorePowerAttenuationTable[1], m_ConfigDiffScorePowerAttenuationTable[3],
                      GetRateAttenuationByScore());
}

// Raises a value from 0 to 1 by half the rate: 0.6 at a rate of 0.4 becomes 0.8. Values outside
// that span pass unchanged.
float BatControllerSkelton::GetVSubAttenuationByScore(float c) const {
    if (c > 1.0f || c < 0.0f) return c;
    return Math::Lerp(c, c + 0.5f, GetRateAttenuationByScore());
}

// Rank 1 reads row 0 and so on up; rank 0 and ranks past the table fall back to row 0.
const GameParameterConfigData& BatControllerSkelton::GetConfigDataWithRank(
    int param, const std::array<const GameParameterConfigData*, 9>& list) const {
    const int r = static_cast<int>(Baseball::Logic::Param::ToRank(param));
    if (r >= 1 && r - 1 < static_cast<int>(list.size())) return Row(list[r - 1]);
    return Row(list[0]);
}

// Gives the place of the level within its rank, from 0 at the start to 1 at the last value before
// the next rank. If a rank starts at 40 and the next at 50, level 45 gives 5 / 9. SS has no rank
// above it, so its end comes from the player parameter range.
float BatControllerSkelton::GetNormalizedPowerLevel(int level) const {
    const Baseball::Rank r = Baseball::Logic::Param::ToRank(level);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return 0.0f;
    const int lo = data->GetRankParam(r);
    const int hi = r == Baseball::Rank::SS
                       ? static_cast<int>(Row(m_ConfigPlayerParamRange).param1)
                       : data->GetRankParam(static_cast<Baseball::Rank>(static_cast<int>(r) + 1)) - 1;
    // A rank one value wide (the lowest, below rank G) has no span to divide: its values sit at the start.
    if (hi <= lo) return 0.0f;
    return static_cast<float>(level - lo) / static_cast<float>(hi - lo);
}

// The rank picks the row, and the place within the rank blends param1 into param2: 5 / 9 of the
// way from 100 to 109 gives 105. The next four conversions differ only in the table they read.
float BatControllerSkelton::ConvertNormalPowerLevelToValue(int level) const {
    const GameParameterConfigData& row = GetConfigDataWithRank(level, m_ConfigNormalSwing2ValueTables);
    return Math::Lerp(row.param1, row.param2, GetNormalizedPowerLevel(level));
}

float BatControllerSkelton::ConvertCenterNormalPowerLevelToValue(int level) const {
    const GameParameterConfigData& row = GetConfigDataWithRank(level, m_ConfigCenterNormalSwing2ValueTables);
    return Math::Lerp(row.param1, row.param2, GetNormalizedPowerLevel(level));
}

float BatControllerSkelton::ConvertPowerfulPowerLevelToValue(int level) const {
    const GameParameterConfigData& row = GetConfigDataWithRank(level, m_ConfigPowerfulSwing2ValueTables);
    return Math::Lerp(row.param1, row.param2, GetNormalizedPowerLevel(level));
}

float BatControllerSkelton::ConvertCenterPowerfulPowerLevelToValue(int level) const {
    const GameParameterConfigData& row = GetConfigDataWithRank(level, m_ConfigCenterPowerfulSwing2ValueTables);
    return Math::Lerp(row.param1, row.param2, GetNormalizedPowerLevel(level));
}

float BatControllerSkelton::ConvertDeadCenterPowerfulPowerLevelToValue(int level) const {
    const GameParameterConfigData& row = GetConfigDataWithRank(level, m_ConfigDeadCenterPowerfulSwing2ValueTables);
    return Math::Lerp(row.param1, row.param2, GetNormalizedPowerLevel(level));
}

float BatControllerSkelton::ConvertDeadCenterNormalPowerLevelToValue(int level) const {
    return ConvertDeadCenterPowerfulPowerLevelToValue(level);
}

// The order of the tests decides: a foul outranks a bunt, and a bunt outranks a home run. In the
// pitching phase a home run gets the effect and sound of a hit over instead. The sound is returned
// even when there is no sound manager to play it.
SoundId::InGame BatControllerSkelton::PlayHitEffect(bool bunt) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    int effect = kEffectHitHit;
    SoundId::InGame sound = SoundId::InGame::Bat_Hit_Normal;
    if (ball && ball->IsScheduledToFoul()) {
        effect = kEffectHitFoul;
        sound = SoundId::InGame::Bat_Hit_Graze;
    } else if (bunt) {
        effect = kEffectHitBunt;
        sound = SoundId::InGame::Bat_Bunt_Normal;
    } else if (ball && ball->IsHomerunFollowSwing() && !InGameManager::IsPitchingPhase()) {
        effect = kEffectHitHomerun;
        sound = SoundId::InGame::Bat_Hit_Best;
    } else if (ball && (ball->IsHomerunFollowSwing() || ball->IsHitOver())) {
        effect = kEffectHitOver;
        sound = SoundId::InGame::Bat_Hit_Good;
    }
    PlayHitEffect(effect);
    if (const Ref<SoundManager> sounds = SoundManager::I()) sounds->PlayInGameSe(sound, false, 1.0f, false);
    return sound;
}

void BatControllerSkelton::PlayHitEffect(int effectType) {
    // The burst of the last contact goes back to its pool; this one bursts at the impact point.
    const Ref<InGameEffect> effects = InGameEffect::I();
    if (!effects) return;
    // Released under the type it was taken with, so m_hitEffectType must not change before this
    // call.
    effects->ReleaseEffect(static_cast<InGameEffect::EffectType>(m_hitEffectType), m_hitEffect);
    const Ref<MitManager> mit = MitManager::I();
    m_hitEffect = effects->GetEffectOldType(static_cast<InGameEffect::EffectType>(effectType),
                                            mit ? mit->ImpactPointMarker() : nullptr);
    m_hitEffectType = effectType;
}

void BatControllerSkelton::PlayCheerSe(const Vector3& vForce) {
    StartRoutine(PlayCheerSeInternal(vForce));
}

// Takes the force by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine BatControllerSkelton::PlayCheerSeInternal(Vector3 vForce) {
    co_await Seconds(0.5f);
    const GameParameterConfigData& cheer = Row(m_ConfigImpactCheerRange);
    const float strong = cheer.param1 * cheer.param1;
    const float weak = cheer.param2 * cheer.param2;
    const float sqr = SqrLength(vForce);
    // True within 45 degrees of straight ahead: x 10 with z 20 passes, x 20 with z 10 does not.
    const bool forward = vForce.z > std::fabs(vForce.x);
    const bool just = sqr > strong;
    const bool tip = sqr < weak;
    const bool powerful = IsPowerful();
    AudienceSurpriseType type = AudienceSurpriseType::PositiveSmall;
    // A strong hit to the side stays PositiveSmall, while a weak contact is NegativeSmall whatever
    // its direction.
    if (forward && just) {
        type = powerful ? AudienceSurpriseType::PositiveBig : AudienceSurpriseType::PositiveMiddle;
    } else if (tip) {
        type = AudienceSurpriseType::NegativeSmall;
    }
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnImpact, type, AudienceSurpriseTime::Nomal);
    }
    // A high, deep hit in powerful mode also changes the stadium situation and gets a second cheer
    // a quarter of a second later. The stadium is looked up anew after the wait, as it may be gone
    // by then.
    if (powerful && vForce.y > 20.0f && vForce.z > 30.0f) {
        if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
            stadium->ChangeSituation(StadiumSituation::BestHit);
        }
        co_await Seconds(0.25f);
        if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
            stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnImpact, AudienceSurpriseType::PositiveBig,
                                          AudienceSurpriseTime::Nomal);
        }
    }
}

void BatControllerSkelton::NotifyStartSwing() {
    if (!m_SwingTrail || m_SwingTrail->ActiveSelf()) return;
    m_SwingTrail->SetActive(true);
    if (const Ref<Engine::TrailRenderer> trail = m_SwingTrail->GetComponent<Engine::TrailRenderer>()) {
        // A point of the band lives for its two segments, then fades within the trail's fade-out time.
        trail->Clear();
        // The two segments add up to 0.3 seconds, but a shorter m_TrailAnimationTime wins: 0.25
        // gives 0.25.
        trail->SetLifetime(std::min(kTrailSegmentTimes[0] + kTrailSegmentTimes[1], m_TrailAnimationTime));
        trail->SetEmitting(true);
    }
    m_TrailTimer = 0.0f;
    if (m_TrailController) m_TrailController->SetEnabled(true);
    m_IsPlayingTrail = true;
}

// With force the shutdown runs even when the trail object is already inactive, which also resets
// the controller and the playing flag. Without a trail object nothing happens, forced or not.
void BatControllerSkelton::NotifyStopSwing(bool force) {
    if (!m_SwingTrail || (!m_SwingTrail->ActiveSelf() && !force)) return;
    if (const Ref<Engine::TrailRenderer> trail = m_SwingTrail->GetComponent<Engine::TrailRenderer>()) {
        trail->SetEmitting(false);
        trail->Clear();
    }
    m_SwingTrail->SetActive(false);
    if (m_TrailController) m_TrailController->SetEnabled(false);
    m_IsPlayingTrail = false;
}

// Until EndHomingMode, the built-in judgement uses these offsets and this timing in place of the
// measured ones and skips the overlap test. The swing timing check still applies unless the caller
// ignores timing.
void BatControllerSkelton::BeginHomingMode(float x, float y, float timing) {
    m_IsHomingMode = true;
    m_HomingPositionX = x;
    m_HomingPositionY = y;
    m_HomingTiming = timing;
}

void BatControllerSkelton::EndHomingMode() {
    m_IsHomingMode = false;
}

void BatControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnBat(this);
}

void BatControllerSkelton::LetGo() {
    if (MyLocker()) MyLocker()->ReturnBat(this);
}

// This flag counts only outside powerful mode and the one in isPowerHitter only within it, so in a
// given mode at most one of the two is true.
bool BatControllerSkelton::isAverageHitter() const {
    return m_isAverageHitter && !IsPowerful();
}

bool BatControllerSkelton::isPowerHitter() const {
    return m_isPowerHitter && IsPowerful();
}

const GameParameterConfigData* BatControllerSkelton::GetApplyBuntSetting(float vSub) const {
    const GameParameterConfigData* answer = nullptr;
    for (auto it = m_ConfigBuntLevelSettings.rbegin(); it != m_ConfigBuntLevelSettings.rend(); ++it) {
        if (!*it) continue;
        if ((*it)->param2 < std::fabs(vSub)) break;
        answer = *it;
    }
    return answer;
}

// Maps the size of pos between minPos and maxPos onto the angles, holding back randomTheta so that
// the random part stays within maxTheta. With positions 0 to 2, angles 10 to 40 and a random part
// of 6, a pos of 1 gives a base of 22 and an angle from 22 to 28, negated because pos is positive.
// minPos and maxPos must differ.
float BatControllerSkelton::GenerateTheta(float minPos, float maxPos, float pos, float minTheta, float maxTheta,
                                          float randomTheta) {
    const float base = (maxTheta - minTheta - randomTheta) * (std::fabs(pos) - minPos) / (maxPos - minPos) + minTheta;
    const float r = Engine::Random::Range(base, base + randomTheta);
    return pos > 0.0f ? -r : r;
}

}  // namespace Korvex
