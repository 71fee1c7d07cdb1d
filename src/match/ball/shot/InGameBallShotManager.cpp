/*
 * Turns a selected pitch type, level and timing into a ball in flight. Setup caches the tuning
 * rows, DecidePitchingParam draws the speed and knuckle angle, PreShotSetup works out which part
 * of the zone the pitch will reach, and Shot builds the path and starts the ball's animation.
 * These steps share the m_CurrentSelect fields, m_PitchingSpeed and m_KnuckleRot, so selection
 * comes first, then the draw, then Shot; during replay playback Shot overwrites them from the
 * record. The same break helpers serve both the predicted area and the flown path.
 */
#include "src/match/ball/shot/InGameBallShotManager.h"

#include "src/audio/SoundManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/pitch/BreakingBallDataCluster.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/shot/ShotManagerServices.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/SpeedGun.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameBallShotManager)

namespace {

// Cuts the rate range from -1 to 1 into three equal bands, each two thirds wide.
constexpr float kThird = 1.0f / 3.0f;
constexpr float kNearStrikeRate = 1.05f;
// A wider centre than kThird gives: a rate of 0.5 is still middle here, and only beyond 0.8 does
// it count as an edge course.
constexpr float kCourseEdgeRate = 0.8f;

// Gives null when the data manager or the row is absent. Setup keeps several of these pointers in
// members, so the rows must outlive their use here.
const GameParameterConfigData* Record(ConfigParameter id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetGameParameterConfigData(id) : nullptr;
}

int Truncate(float value) {
    return static_cast<int>(value);
}

/// Row and column of a rate on the 3 x 3 grid, inner column first, for rates already turned to the batter's side.
PitchCourseDirection GridArea(float x, float y, float edge) {
    // The result is cast straight to the enum, so its first nine values must run row by row from
    // the top. With an edge of 1/3, the rate (0.5, -0.5) gives column 2 and row 6, hence value 8.
    // A rate exactly on an edge counts as middle.
    const int column = x < -edge ? 0 : (x > edge ? 2 : 1);
    const int row = y > edge ? 0 : (y < -edge ? 6 : 3);
    return static_cast<PitchCourseDirection>(row + column);
}

}  // namespace

InGameBallShotManager::InGameBallShotManager() = default;
InGameBallShotManager::~InGameBallShotManager() = default;

void InGameBallShotManager::Initialize() {
    m_SpeedGun = std::make_unique<SpeedGun>();
    m_IsThrow = false;
    m_CurrentSelectPitchType = PitchType::Straight;
    m_CurrentSelectPitchTiming = PitchingTimingResult::Perfect;
    m_CurrentSelectPitchLevel = 1;
    m_PitchingSpeed = 0.0f;
}

// Must run after the global data is loaded. Missing speed values become 0 and missing rows stay
// null, which the methods reading those rows check for.
void InGameBallShotManager::Setup() {
    const GameParameterConfigData* speed = Record(ConfigParameter::PitchingSpeed);
    m_BallSpeedCoefficient = speed ? speed->param1 : 0.0f;
    // Both specific coefficients are factors on top of the general one, so that one is set first:
    // 0.5 with a factor of 0.9 gives 0.45.
    m_BallSpeedCoefficientBreakingBall = (speed ? speed->param3 : 0.0f) * m_BallSpeedCoefficient;
    m_BallSpeedCoefficientStraight = (speed ? speed->param2 : 0.0f) * m_BallSpeedCoefficient;
    m_ConfigPitchingVisual = Record(ConfigParameter::Pitching_VisualConfig);
    m_BallCursorAnimationCoefficient = Record(ConfigParameter::BallCursorAnimation);
    if (const GameParameterConfigData* waver = Record(ConfigParameter::KnuckleWaver)) m_KnuckleWaver = waver->param1;
    m_ConfigPitchingBallSpeedCoefficient = Record(ConfigParameter::PitchingBallSpeedCoeff);
    m_ConfigPitchinActionBallSpeed1 = Record(ConfigParameter::Pitching_ActionBallSpeed1);
    m_ConfigPitchinActionBallSpeed2 = Record(ConfigParameter::Pitching_ActionBallSpeed2);
    m_ConfigPitchinActionBallSpeed3 = Record(ConfigParameter::Pitching_ActionBallSpeed3);
    m_ConfigPitchinActionBallSpeed4 = Record(ConfigParameter::Pitching_ActionBallSpeed4);
    m_ConfigPitchinActionBallCursorMoveStart = Record(ConfigParameter::Pitching_ActionBallCursorMoveStart);
    m_ConfigPitchinActionBreakingBallLevel = Record(ConfigParameter::Pitching_ActionBreakingBallLevel);
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        const std::vector<float>& range = data->GetConfig(ConfigParameter::StrikezoneAttribute_Range);
        // An empty list leaves the range at the value it already had.
        if (!range.empty()) m_ConfigStikezoneAttrRange = range.front();
    }
    const GameParameterConfigData* lock = Record(ConfigParameter::Batting_Hybrid_LockRange);
    m_configLockFrame = lock ? Truncate(lock->param3) : 0;
}

float InGameBallShotManager::ReleasePointAdjustY() const {
    return m_ConfigPitchingVisual ? m_ConfigPitchingVisual->param1 : 0.0f;
}

float InGameBallShotManager::CatchPointAdjustY() const {
    return m_ConfigPitchingVisual ? m_ConfigPitchingVisual->param2 : 0.0f;
}

float InGameBallShotManager::ReleasePointAdjustZ() const {
    return m_ConfigPitchingVisual ? m_ConfigPitchingVisual->param3 : 0.0f;
}

Vector3 InGameBallShotManager::LastStrikePoint() const {
    return m_ball ? m_ball->PointOnStrikeZone() : Vector3::Zero;
}

// The pitch parameters

const GameParameterConfigData* InGameBallShotManager::SpeedRecordOf(PitchingTimingResult timing) const {
    // Bad and Miss share the fourth row; Perfect and any unlisted timing take the first.
    switch (timing) {
        case PitchingTimingResult::Great: return m_ConfigPitchinActionBallSpeed2;
        case PitchingTimingResult::Nice: return m_ConfigPitchinActionBallSpeed3;
        case PitchingTimingResult::Bad:
        case PitchingTimingResult::Miss: return m_ConfigPitchinActionBallSpeed4;
        default: return m_ConfigPitchinActionBallSpeed1;
    }
}

// Draws the values that vary from pitch to pitch. Call it once type and timing are selected, since
// both feed the speed; Shot uses the stored results and does not draw again.
void InGameBallShotManager::DecidePitchingParam() {
    const std::optional<float> pitcherSpeed = ShotServices::CurrentPitcherSpeed();
    // Without a current pitcher both results are zeroed, so nothing from the previous pitch
    // carries over, and no random numbers are used up.
    if (!pitcherSpeed) {
        m_PitchingSpeed = 0.0f;
        m_KnuckleRot = 0.0f;
        return;
    }
    float coefficient = 0.0f;
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->PitchData())
        coefficient = data->PitchData()->GetSpeedCoefficient(m_CurrentSelectPitchType);
    const GameParameterConfigData* row = SpeedRecordOf(m_CurrentSelectPitchTiming);
    const float upper = row ? row->param1 : 0.0f;
    const float lower = row ? row->param2 : 0.0f;
    m_PitchingSpeed = GetPitchSpeed(coefficient * *pitcherSpeed, Truncate(lower), Truncate(upper));
    // Drawn for every pitch type, though only the knuckleballs use it, so the number of draws does
    // not depend on the type. With a waver of 30, a draw of 0.75 gives 15 degrees.
    const float draw = InGameControlManager::I()->GetRandomFloat(InGameControlManager::RandomType::Default);
    m_KnuckleRot = Math::Lerp(-m_KnuckleWaver, m_KnuckleWaver, draw);
}

// Adds a random whole offset to the truncated speed. For speed 135.8, min -2 and max 3, the draw
// is made with a count of 6; if it returns 4, the result is 135 - 2 + 4 = 137.
float InGameBallShotManager::GetPitchSpeed(float speed, int min, int max) {
    const int s = Truncate(speed);
    const int r = InGameControlManager::I()->GetRandomNumber(max - min + 1, InGameControlManager::RandomType::Default);
    return static_cast<float>(s + min + r);
}

float InGameBallShotManager::ConvertSpeedToSpeedMSec(float ballSpeed, PitchType) {
    return ballSpeed * 1000.0f / 3600.0f;
}

// The area of the coming pitch

void InGameBallShotManager::PreShotSetup() {
    const Vector3 aim = ShotServices::ReleaseStrike();
    const float range = m_ConfigStikezoneAttrRange;
    // Classifies the point after the break, not the aim point, because a breaking pitch can end in
    // a different cell from the one aimed at.
    const Vector3 point =
        GetPositionOnStrikeZone(aim, m_CurrentSelectPitchType, m_CurrentSelectPitchLevel, IsLeftHandPitcher());
    const Vector2 rate = ShotServices::StrikeZoneRate(point, false);
    m_LastPitchAreaDirection = GetAreaDirection(rate);
    m_LastPitchAreaAttribute = GetAreaAttribute(m_LastPitchAreaDirection);
    // Compares absolute values, so this needs no mirroring for a left-handed batter; a rate
    // exactly on the range still counts as inside.
    m_LastPitchCourseIsInnerForAreaChange = Math::Abs(rate.x) <= range && Math::Abs(rate.y) <= range;
}

PitchCourseDirection InGameBallShotManager::GetAreaDirection(const Vector2& positionRate) const {
    const std::optional<bool> isLeft = ShotServices::IsCurrentBatterLeftHanded();
    if (!isLeft) return PitchCourseDirection::Out;
    // Mirrors x for a left-handed batter so that columns mean inner and outer rather than left and
    // right. A rate of (-0.5, 0.5) becomes (0.5, 0.5), which is column 2 of the top row, value 2.
    const float x = *isLeft ? -positionRate.x : positionRate.x;
    const float y = positionRate.y;
    const float range = m_ConfigStikezoneAttrRange;
    if (x < -range || x > range || y < -range || y > range) return PitchCourseDirection::Out;
    return GridArea(x, y, kThird);
}

StrikezoneAreaAttribute InGameBallShotManager::GetAreaAttribute(PitchCourseDirection direction) const {
    return ShotServices::CurrentBatterAreaAttribute(direction);
}

// Unlike GetAreaDirection this does not answer Out: a point beyond the zone falls into the nearest
// edge cell, and a missing batter gives the centre.
PitchCourseDirection InGameBallShotManager::CalcCourseDirection(const Vector3& pointOnStrikeZone) const {
    const Vector2 rate = ShotServices::StrikeZoneRate(pointOnStrikeZone, true);
    const std::optional<bool> isLeft = ShotServices::IsCurrentBatterLeftHanded();
    if (!isLeft) return PitchCourseDirection::MiddleCenter;
    const float x = *isLeft ? -rate.x : rate.x;
    return GridArea(x, rate.y, kCourseEdgeRate);
}

bool InGameBallShotManager::CalcNearStrikeBall(const Vector3& strikePoint) const {
    const Vector2 rate = ShotServices::StrikeZoneRate(strikePoint, false);
    // The zone's edge is at rate 1, so 1.03 is near while exactly 1.0 is not. One axis in this
    // band is enough.
    const auto isNear = [](float value) {
        const float a = Math::Abs(value);
        return a > 1.0f && a < kNearStrikeRate;
    };
    return isNear(rate.x) || isNear(rate.y);
}

// The break at the strike zone

Vector2 InGameBallShotManager::GetChangeOnStrikeZone(PitchType pitchType, int level, bool isLeftHand) const {
    Vector2 change;
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->PitchData())
        change = data->PitchData()->GetChangeOnStrikeZone(pitchType, level);
    // The table holds the break as thrown by a right-hander; a left-hander's is its mirror image,
    // so only x changes sign. Without pitch data the break is zero.
    if (isLeftHand) change.x = -change.x;
    return change;
}

Vector2 InGameBallShotManager::GetChangeOnStrikeZoneWithEndPoint(const Vector3& endStrikeZonePoint, PitchType pitchType,
                                                                 int level, bool isLeftHand) const {
    const Vector2 change = GetChangeOnStrikeZone(pitchType, level, isLeftHand);
    const float y = ShotServices::StrikeZoneRate(endStrikeZonePoint, false).y;
    const PitchCategory category = InGameExtension::Category(pitchType);
    // Only the dropping categories are weakened, and only when they end high in the zone.
    const bool drops =
        category == PitchCategory::Curve || category == PitchCategory::Fork || category == PitchCategory::Sinker;
    if (y >= AttenuationPoint_ChangeOnStrikeZone && drops) {
        // The break shrinks steadily to half its size as the end point rises 1.333 above the
        // threshold, then stays at half. At 0.6665 above, t is 0.5 and a drop of 0.4 becomes 0.3;
        // the sideways part shrinks equally.
        const float t = Math::Clamp01((y - AttenuationPoint_ChangeOnStrikeZone) / 1.333f);
        return Vector2::Lerp(change, change * 0.5f, t);
    }
    return change;
}

Vector2 InGameBallShotManager::GetChangeOnStrikeZoneWithStartPoint(const Vector3& startStrikeZonePoint,
                                                                   PitchType pitchType, int level,
                                                                   bool isLeftHand) const {
    // The weakening depends on the end point, which itself depends on the break, so the full break
    // is used to estimate that end. This is a single pass: the end is not worked out again from
    // the weakened break.
    const Vector2 first = GetChangeOnStrikeZone(pitchType, level, isLeftHand);
    const Vector3 end(startStrikeZonePoint.x + first.x, startStrikeZonePoint.y + first.y, startStrikeZonePoint.z);
    return GetChangeOnStrikeZoneWithEndPoint(end, pitchType, level, isLeftHand);
}

Vector3 InGameBallShotManager::GetPositionOnStrikeZone(const Vector3& strikeZonePoint, PitchType pitchType, int level,
                                                       bool isLeftHand) const {
    const Vector2 change = GetChangeOnStrikeZoneWithStartPoint(strikeZonePoint, pitchType, level, isLeftHand);
    return {strikeZonePoint.x + change.x, strikeZonePoint.y + change.y, strikeZonePoint.z};
}

Vector2 InGameBallShotManager::GetGapOfStrikeZoneForPitchType(const Vector2& endStrikeZonePoint, PitchType pitch,
                                                              int level, bool isLeftHand) const {
    const Vector2 change = GetChangeOnStrikeZoneWithEndPoint(Vector3(endStrikeZonePoint.x, endStrikeZonePoint.y, 0.0f),
                                                             pitch, level, isLeftHand);
    const std::optional<ShotServices::ScreenArea> area = ShotServices::BattingStrikeArea();
    if (!area) return Vector2::Zero;
    if (area->width == 0.0f || area->height == 0.0f || area->scale.x == 0.0f || area->scale.y == 0.0f) {
        // A panel that is not laid out would give a NaN aim: no gap, and say so.
        Engine::Log::Error("InGameBallShotManager: the batting panel's strike area is not laid out");
        return Vector2::Zero;
    }
    // Converts the break to a fraction of the strike area's scaled size: 0.3 over a width of 2 at
    // scale 1.5 gives 0.1. The check above keeps zero divisors out.
    return {change.x / area->width / area->scale.x, change.y / area->height / area->scale.y};
}

// The release

Ref<SceneObject> InGameBallShotManager::Shot(float, bool isSharp) {
    // Only a ball in hand is launched. It is cleared below, so a repeated call launches nothing,
    // yet still runs the start callback and returns the ball shot last.
    if (m_Ballet) {
        // Comes before anything reads the selection, so that during playback the type, level,
        // speed and aim all follow the record.
        LoadReplayShotData(isSharp);
        if (const Ref<PoolManager> pools = PoolManager::I()) pools->StockIn(m_Ballet);
        PitchType pitchType = m_CurrentSelectPitchType;
        // A badly timed pitch is thrown as a slow ball whatever was chosen. The change is written
        // back to the selection, so the replay record holds the type really thrown. The speed
        // already drawn is kept.
        if (m_CurrentSelectPitchTiming == PitchingTimingResult::Bad ||
            m_CurrentSelectPitchTiming == PitchingTimingResult::Miss) {
            pitchType = PitchType::Slowball;
            m_CurrentSelectPitchType = pitchType;
        }
        // Stays 0 for a Miss or when the row is absent, leaving the chosen level as it is.
        int addend = 0;
        if (const GameParameterConfigData* row = m_ConfigPitchinActionBreakingBallLevel) {
            switch (m_CurrentSelectPitchTiming) {
                case PitchingTimingResult::Perfect: addend = Truncate(row->param1); break;
                case PitchingTimingResult::Great: addend = Truncate(row->param2); break;
                case PitchingTimingResult::Nice: addend = Truncate(row->param3); break;
                case PitchingTimingResult::Bad: addend = Truncate(row->param4); break;
                default: break;
            }
        }
        const int chosen = m_CurrentSelectPitchLevel;
        // Timing can lower the level but not raise it, and does not push it below 50 unless the
        // choice was already lower. Chosen 80 with -20 gives 60, with -40 gives 50; chosen 30
        // stays 30.
        const int level = Math::Min(Math::Max(50, chosen + addend), chosen);
        const float speed = m_PitchingSpeed;
        m_Ballet->SetActive(true);

        const bool isLeftHand = IsLeftHandPitcher();
        Vector3 release = ShotServices::ReleaseStartPosition();
        release += ShotServices::ReleaseStartRight() * ReleasePointAdjustY();
        BuildPitchPath(release, ShotServices::ReleaseStrike(), pitchType, level, isLeftHand, false);
        // Reads the path just built, so the ball appears on its first point; the strike point
        // below also comes from that path.
        m_Ballet->SetPosition(m_ball->GetPointAt(0));
        m_ShotBallPointOnStrikeZone = m_ball->PointOnStrikeZone();
        ShotServices::SetMitIntersect(m_ShotBallPointOnStrikeZone);

        // The earlier animation is stopped first, so that two routines do not run side by side.
        m_CoBallAnimation.Stop();
        m_CoBallAnimation = StartRoutine(
            Co_BallAnimation(m_Ballet, isLeftHand ? Baseball::Hand::LEFT : Baseball::Hand::RIGHT, pitchType, speed));

        m_LastSelectPitchType = pitchType;
        m_LastShotBreakingLevel = level;
        m_LastPitchCourseIsNearStrikeBall = CalcNearStrikeBall(m_ball->PointOnStrikeZone());
        m_LastPitchCourseDirection = CalcCourseDirection(m_ball->PointOnStrikeZone());
        PlayBallShotSe(true);
        // Ownership of the pitch passes from the hand slot to the flying slot, which is also what
        // the method returns.
        m_ShotPitchingBall = m_Ballet;
        m_PitchingBallIsCatched = false;
        m_Ballet = nullptr;
        SaveReplayShotData(isSharp);
    }
    if (m_OnShotStart) m_OnShotStart();
    return m_ShotPitchingBall;
}

// Gathers the shape, speed and time scale of one pitch and hands them to the simulator. It reads
// m_PitchingSpeed and m_KnuckleRot, so both must already be drawn or loaded. The last parameter is
// ignored.
void InGameBallShotManager::BuildPitchPath(const Vector3& releasePoint, const Vector3& strikeZonePoint,
                                           PitchType pitchType, int level, bool isLeftHand, bool) {
    if (!m_ball) {
        Engine::Log::Error("InGameBallShotManager: no pitch path simulator; the ball in hand is missing");
        return;
    }
    PitchParameter parameter;
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->PitchData())
        parameter = data->PitchData()->GetPitchParameter(pitchType);
    // Always as for a right-hander: the simulation mirrors the break.
    Vector2 change = GetChangeOnStrikeZoneWithStartPoint(strikeZonePoint, pitchType, level, false);
    // Turning the break about the forward axis changes its direction but keeps its length, so each
    // knuckleball strays differently by the same amount.
    if (pitchType == PitchType::Knuckleball || pitchType == PitchType::HKnuckleball) {
        const Vector3 turned = Quaternion::AngleAxis(m_KnuckleRot, Vector3::Forward) * Vector3(change.x, change.y, 0);
        change = Vector2(turned.x, turned.y);
    }
    BreakingBallData data;
    if (const Ref<BreakingBallDataCluster> cluster = BreakingBallDataCluster::I())
        data = cluster->GetBreakingBallData(pitchType);
    m_ball->SetTimeScale(pitchType == PitchType::Straight ? m_BallSpeedCoefficientStraight
                                                          : m_BallSpeedCoefficientBreakingBall);
    float kmh = m_PitchingSpeed;
    if (const GameParameterConfigData* band = m_ConfigPitchingBallSpeedCoefficient) {
        // Speeds inside the band are remapped linearly and others pass unchanged. For a band of
        // 100 to 160 mapped to 120 to 150, 130 km/h becomes 135. Only the local copy changes, so
        // m_PitchingSpeed keeps the drawn value.
        if (band->param1 <= kmh && kmh <= band->param2) {
            kmh = Math::Lerp(band->param3, band->param4, (kmh - band->param1) / (band->param2 - band->param1));
        }
    }
    const float metresPerSecond = kmh > 0.0f ? kmh * 1000.0f / 3600.0f : 0.0f;
    const Vector3 u0 = data.u0.Normalized() * metresPerSecond;
    // The shot's aim point, which the caller reads from the strike-zone marker.
    m_ball->Simulate(releasePoint, u0, Vector3::Zero, strikeZonePoint, change, parameter.TerminalVelocity,
                     data.breakingStrength, isLeftHand);
}

// The flag lets the sound play once per pitch. A caller may play it early with reset false; Shot's
// later call with reset true then stays silent and only clears the flag for the next pitch.
void InGameBallShotManager::PlayBallShotSe(bool reset) {
    if (!m_IsPlayBallShotSe) {
        m_IsPlayBallShotSe = true;
        const std::shared_ptr<InGameSettings> settings =
            InGameManager::I() ? InGameManager::GameSettings() : std::shared_ptr<InGameSettings>();
        const bool perfect = m_CurrentSelectPitchTiming == PitchingTimingResult::Perfect &&
                             !(settings && settings->IsDisabledShotPerfect);
        if (const Ref<SoundManager> sound = SoundManager::I()) {
            sound->PlaySe(perfect ? SoundId::InGame::Pitching_Perfect : SoundId::InGame::Pitching_Normal, 1.0f, false);
        }
    }
    if (reset) m_IsPlayBallShotSe = false;
}

// Samples the path at even steps and stores the swing timing at each. The returned reference is to
// a member that the next call overwrites; without a usable path every entry is None.
const std::vector<TimingType>& InGameBallShotManager::TestTiming() {
    m_TimingCalcValues.assign(TimingDivideCount, TimingType::None);
    // Before a pitch has flown the path's length is 0, and the samples would have no time.
    if (m_ball && m_ball->IsValidPath() && m_ball->GetTotalFrame() > 0 && m_LastPathLength > 0.0f) {
        const float length = m_LastPathLength;
        float sum = 0.0f;
        for (int i = 0; i < TimingDivideCount; ++i) {
            sum += length / static_cast<float>(TimingDivideCount);
            // The length cancels out, leaving (i + 1) / TimingDivideCount: the release point is
            // not sampled, and the last sample is the path's end. The minimum stops rounding in
            // the sum from passing 1.
            const float t = Math::Min(1.0f, sum / length);
            m_TimingCalcValues[static_cast<size_t>(i)] = ShotServices::CalcSwingTiming(m_ball->GetPointAt(t).z);
        }
    }
    return m_TimingCalcValues;
}

TimingType InGameBallShotManager::GetSwingTimingTypeFromLastTested(int index) const {
    // Also covers a call before TestTiming has run, when the list is still empty.
    if (index < 0 || index >= std::ssize(m_TimingCalcValues)) return TimingType::None;
    return m_TimingCalcValues[static_cast<size_t>(index)];
}

void InGameBallShotManager::SaveReplayShotData(bool isSharp) {
    if (!ShotServices::IsReplayRecording()) return;
    ReplayDataPitching record;  // zeroed: the shift stays Normal
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    // With no pitcher data the record keeps its default ids and stamina, and the rest of the pitch
    // is still saved.
    if (pitcher && pitcher->MyData()) {
        record.PlayerId = pitcher->MyData()->Id();
        if (const Ref<TeamInfo> team = pitcher->MyData()->Team()) record.TeamId = team->TeamId();
        record.CurrentStamina = pitcher->MyData()->CurrentStamina();
    }
    if (const Ref<MitManager> mit = MitManager::I()) {
        record.StrikePosition = mit->GetImpactPosition();
        record.AreaCursorRate = mit->GetMitPositionRate();
    }
    record.PitchType = m_CurrentSelectPitchType;
    record.TimingResult = m_CurrentSelectPitchTiming;
    // Stores the chosen level, not the one lowered by timing, because playback goes through Shot
    // and lowers it again. Saving 60 for a chosen 80 with -20 would replay at 50.
    record.PitchLevel = m_CurrentSelectPitchLevel;
    record.PitchingSpeed = m_PitchingSpeed;
    record.KnuckleRot = m_KnuckleRot;
    record.IsMiss = m_IsMiss;
    record.IsHaveKireSkill = isSharp;
    InGameReplayManager::I()->SaveCurrentPitchingReplayData(record);
}

void InGameBallShotManager::LoadReplayShotData(bool& isSharp) {
    // Outside playback nothing is touched, so the live selection and the caller's isSharp stand.
    if (!ShotServices::IsReplayPlaying()) return;
    const ReplayDataPitching& record = InGameReplayManager::I()->GetPitchingReplayData();
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetImpactPosition(record.StrikePosition);
        mit->SetPitchingMitPositionRate(record.AreaCursorRate);
    }
    m_CurrentSelectPitchType = record.PitchType;
    m_CurrentSelectPitchTiming = record.TimingResult;
    m_CurrentSelectPitchLevel = record.PitchLevel;
    // Speed and knuckle angle are restored rather than drawn again, since a new draw would give a
    // different pitch from the recorded one.
    m_PitchingSpeed = record.PitchingSpeed;
    m_KnuckleRot = record.KnuckleRot;
    m_IsMiss = record.IsMiss;
    isSharp = record.IsHaveKireSkill;
}

bool InGameBallShotManager::IsLeftHandPitcher() const {
    return ShotServices::CurrentPitcherHand() == Baseball::Hand::LEFT;
}

}  // namespace Korvex
