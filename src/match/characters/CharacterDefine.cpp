// The table that names a batted ball, and its test.

#include "src/match/characters/CharacterDefine.h"

#include <cmath>
#include <limits>

#include "engine/base/Reset.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex {

namespace {

using Row = CharacterDefine::BattedBallPropertyConditions;
using Kind = Row::ParamKind;

// Used as a bound that no finite value exceeds; -Open does the same for a lower bound.
constexpr float Open = std::numeric_limits<float>::max();
constexpr float DegreesPerRadian = 57.29578f;

// Builds a row that matches swings only and stays the same when the infield is drawn in.
constexpr Row Swing(float minTheta, float maxTheta, float minDist, float maxDist, float minPhi, float maxPhi,
                    float minHSpeed, float maxHSpeed, float minHeight) {
    return {minTheta,  maxTheta,  minDist, maxDist,    minPhi, maxPhi, minHSpeed,
            maxHSpeed, minHeight, false,   Kind::None, 0.0f,   0.0f};
}

// Builds a row that matches bunts only. Speed has no upper limit, and distance and elevation have
// no lower one, so a bunt hit downward (negative phi) can pass.
constexpr Row BuntRow(float minTheta, float maxTheta, float maxDist, float maxPhi) {
    return {minTheta, maxTheta, -Open, maxDist, -Open, maxPhi, 0.0f, Open, 0.0f, true, Kind::None, 0.0f, 0.0f};
}

}  // namespace

// Row index is the property it names.
std::array<Row, 49> CharacterDefine::m_BattedBallProperties = {
    Swing(-43, -22.5f, 0, Open, -Open, 11, 20, Open, 0),  // Pull
    Swing(22.5f, 43, 0, Open, -Open, 11, 20, Open, 0),    // Push
    Swing(-2, 2, 0, Open, -Open, 10, 20, Open, 0),        // ComeBacker
    Swing(-4, 4, 0, Open, -Open, 11, 30, Open, 0),        // CenterBacker
    Swing(41, 90, 0, Open, -Open, Open, 0, Open, 0),      // FoulFirstBaseLine
    Swing(-90, -41, 0, Open, -Open, Open, 0, Open, 0),    // FoulThirdBaseLine
    Swing(41, 180, 0, Open, -Open, Open, 0, Open, 0),     // FoulRightBack
    Swing(-180, -41, 0, Open, -Open, Open, 0, Open, 0),   // FoulLeftBack
    Swing(43, 47, 0, Open, -Open, 0, 20, Open, 0),        // FirstBaseLine
    Swing(-47, -43, 0, Open, -Open, 0, 20, Open, 0),      // ThirdBaseLine
    Swing(-5, 5, -Open, 5, -Open, 0, 0, 5, 0),            // GrounderPitcher
    Swing(-45, 45, -Open, 1, -Open, 0, 0, 1, 0),          // GrounderCatcher
    Swing(38, 43, -Open, 5, -Open, 0, 0, 10, 0),          // GrounderFirst
    Swing(15, 25, -Open, 5, -Open, 0, 0, 10, 0),          // GrounderSecond
    Swing(-43, -38, -Open, 5, -Open, 0, 0, 10, 0),        // GrounderThird
    Swing(-25, -15, -Open, 5, -Open, 0, 0, 10, 0),        // GrounderShort
    Swing(-45, -40, 35, 60, -Open, 40, 0, Open, 0),       // HitLeftFieldLine
    Swing(-40, -20, 40, 60, -Open, 40, 0, Open, 0),       // HitInFrontOfTheLeft
    Swing(-20, -10, 40, 60, 20, 40, 0, Open, 0),          // HitBetweenLeftAndCenter
    Swing(-10, 10, 40, 60, -Open, 40, 0, Open, 0),        // HitInFrontOfTheCenter
    Swing(10, 20, 40, 60, 20, 40, 0, Open, 0),            // HitBetweenRightAndCenter
    Swing(20, 40, 40, 60, -Open, 40, 0, Open, 0),         // HitInFrontOfTheRight
    Swing(40, 45, 40, 60, -Open, 40, 0, Open, 0),         // HitRightFieldLine
    // FlyInfield: a drawn-in infield takes ten metres off its far end.
    Row(-45, 45, 0, 42, 45, Open, 0, Open, 3, false, Kind::Dist, 0, -10),
    Swing(-45, -39, 60, 100, 10, Open, 0, Open, 3),       // FlyLeftFieldLine
    Swing(-39, -21, 60, 100, 10, Open, 0, Open, 3),       // FlyLeft
    Swing(-15, -9, 60, 100, 10, Open, 30, Open, 3),       // DeepBetweeenLeftAndCenter
    Swing(-21, -9, 60, 100, 10, Open, 0, Open, 3),        // FlyBetweenLeftAndCenter
    Swing(-9, 9, 60, 100, 10, Open, 0, Open, 3),          // FlyCenter
    Swing(9, 15, 60, 100, 10, Open, 30, Open, 3),         // DeepBetweenRightAndCenter
    Swing(9, 21, 60, 100, 10, Open, 0, Open, 3),          // FlyBetweenRightAndCenter
    Swing(21, 39, 60, 100, 10, Open, 0, Open, 3),         // FlyRight
    Swing(39, 45, 60, 100, 10, Open, 0, Open, 3),         // FlyRightFieldLine
    Swing(50, -50, 0, 5, 45, Open, 0, Open, 3),           // FoulFlyCatcher: a range through the back
    Swing(50, 55, 25, 30, 45, Open, 0, Open, 3),          // FoulFlyFirst
    Swing(-55, -50, 25, 30, 45, Open, 0, Open, 3),        // FoulFlyThird
    Swing(-45, -21, 100, 130, 20, Open, 0, Open, 0),      // ToweringDriveLeft
    Swing(-21, -9, 100, 130, 20, Open, 0, Open, 0),       // ToweringDriveBetweenLeftAndCenter
    Swing(-9, 9, 100, 130, 20, Open, 0, Open, 0),         // ToweringDriveCenter
    Swing(9, 21, 100, 130, 20, Open, 0, Open, 0),         // ToweringDriveBetweenRightAndCenter
    Swing(21, 45, 100, 130, 20, Open, 0, Open, 0),        // ToweringDriveRight
    Swing(-45, -15, 130, Open, 20, Open, 0, Open, 0),     // LeftHomerun
    Swing(-15, 15, 130, Open, 20, Open, 0, Open, 0),      // CenterHomerun
    Swing(15, 45, 130, Open, 20, Open, 0, Open, 0),       // RightHomerun
    Swing(-42, -39, 50, 90, 10, Open, 0, Open, 3),        // FoulOrFairLeftLine
    Swing(39, 42, 50, 90, 10, Open, 0, Open, 3),          // FoulOrFairRightLine
    Swing(-Open, Open, -Open, 10, 45, Open, 0, Open, 0),  // BuntFly
    BuntRow(-40, -30, 10, 10),                            // BuntGoodLeft
    BuntRow(30, 40, 10, 10),                              // BuntGoodRight
};

// Works on a copy, so the shared table stays unchanged and the offsets cannot add up from one ball
// to the next. FlyInfield goes from 0..42 m to 0..32 m, so a fly that falls at 35 m passes the row
// normally but fails it with a drawn-in infield.
CharacterDefine::BattedBallPropertyConditions CharacterDefine::BattedBallPropertyConditions::GetDrawnInProperty()
    const {
    Row row = *this;
    switch (DrawnInOffsetKind) {
        case ParamKind::Theta:
            row.MinTheta += DrawnInMinOffset;
            row.MaxTheta += DrawnInMaxOffset;
            break;
        case ParamKind::Dist:
            row.MinDist += DrawnInMinOffset;
            row.MaxDist += DrawnInMaxOffset;
            break;
        case ParamKind::Phi:
            row.MinPhi += DrawnInMinOffset;
            row.MaxPhi += DrawnInMaxOffset;
            break;
        case ParamKind::Speed:
            row.MinHSpeed += DrawnInMinOffset;
            row.MaxHSpeed += DrawnInMaxOffset;
            break;
        // Height has a lower bound only, so the max offset has no effect for this kind.
        case ParamKind::Height: row.MinHeight += DrawnInMinOffset; break;
        default: break;
    }
    return row;
}

bool CharacterDefine::BattedBallPropertyConditions::Test(float theta, float dist, float phi, float hSpeed,
                                                         float maxHeight, bool isBunt) const {
    // A minimum above the maximum means a range that wraps through 180 degrees. For 50..-50, theta
    // 170 and -170 both pass and 0 fails.
    const bool thetaIn =
        MinTheta <= MaxTheta ? (MinTheta <= theta && theta <= MaxTheta) : (theta >= MinTheta || theta <= MaxTheta);
    // All bounds are inclusive, so neighbouring rows share their edge values and the order of the
    // table decides which one gets the ball.
    return thetaIn && MinDist <= dist && dist <= MaxDist && MinPhi <= phi && phi <= MaxPhi && MinHSpeed <= hSpeed &&
           hSpeed <= MaxHSpeed && maxHeight >= MinHeight && Bunt == isBunt;
}

// theta and phi are written before the table is searched, so the caller gets both angles even when
// the result is None.
BattedBallProperty CharacterDefine::CalcBattedBallProperty(const Engine::Vector3& initialVelocity,
                                                           const Engine::Vector3& fallPoint, float maxHeight,
                                                           bool isRightHanded, bool isBunt, float& theta, float& phi) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Vector3 home = field ? field->GetBasePoint(BaseType::Home) : Vector3();
    // Only x and z count, so the distance is measured across the ground and the height of the fall
    // point plays no part.
    const float dx = fallPoint.x - home.x;
    const float dz = fallPoint.z - home.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const float sqrHSpeed = initialVelocity.x * initialVelocity.x + initialVelocity.z * initialVelocity.z;
    const float hSpeed = std::sqrt(sqrHSpeed);

    theta = 0.0f;
    // Guards the division by hSpeed. A ball with almost no horizontal speed has no usable
    // direction and keeps theta 0.
    if (sqrHSpeed > 1e-5f) {
        // The field's forward direction is +z.
        const float cosine = std::clamp(initialVelocity.z / hSpeed, -1.0f, 1.0f);
        theta = std::acos(cosine) * DegreesPerRadian;
        // acos gives 0 to 180 degrees and cannot tell the sides apart, so the sign comes from x. A
        // velocity of x -10 and z 10 has a cosine of about 0.707 and ends as -45.
        if (initialVelocity.x < 0.0f) theta = -theta;
    }
    phi = 0.0f;
    // Beyond this threshold length is above zero, so the division below is defined. With hSpeed 20
    // and y 20 the length is about 28.3 and phi is 45; with y -20 it is -45.
    if (std::fabs(initialVelocity.y) > 1e-5f) {
        const float length = std::sqrt(initialVelocity.y * initialVelocity.y + hSpeed * hSpeed);
        phi = std::acos(std::clamp(hSpeed / length, -1.0f, 1.0f)) * DegreesPerRadian;
        if (initialVelocity.y < 0.0f) phi = -phi;
    }

    const bool drawnIn = field && field->IsDrawnInInfielder();
    for (std::size_t index = 0; index < m_BattedBallProperties.size(); ++index) {
        // The first match wins, so narrower rows have to stand before wider ones. At theta -12, 80
        // m, phi 25 and a top of 20 m, a horizontal speed of 35 meets DeepBetweeenLeftAndCenter
        // first; at 25 that row fails and FlyBetweenLeftAndCenter takes the ball.
        const Row row = drawnIn ? m_BattedBallProperties[index].GetDrawnInProperty() : m_BattedBallProperties[index];
        if (!row.Test(theta, dist, phi, hSpeed, maxHeight, isBunt)) continue;
        // The index is the enum value, so moving or inserting a row changes the returned names as
        // well as the precedence. Setup also addresses rows by number.
        auto property = static_cast<BattedBallProperty>(index);
        // The table is written for a right-handed batter, whose pull side has negative theta. A
        // ball matched as Pull at theta -30 is therefore Push for a left-hander. The other names
        // do not depend on the batter's side.
        if (!isRightHanded) {
            if (property == BattedBallProperty::Pull)
                property = BattedBallProperty::Push;
            else if (property == BattedBallProperty::Push)
                property = BattedBallProperty::Pull;
        }
        return property;
    }
    return BattedBallProperty::None;
}

namespace {

// The table as built, kept at the first load so that a reset can put it back.
std::optional<std::array<Row, 49>>& DefaultTable() {
    // Empty until the first Setup fills it, which lets RestoreDefaults tell whether there is a
    // copy to put back.
    static std::optional<std::array<Row, 49>> table;
    return table;
}

const Engine::OnReset kRestoreDefaults(&CharacterDefine::RestoreDefaults);

}  // namespace

void CharacterDefine::Setup() {
    if (m_DoneSetup) return;
    // Set before the data manager is fetched, so a call without a manager also counts as the load.
    // The built-in values then stay until RestoreDefaults clears the flag.
    m_DoneSetup = true;
    // The copy must be taken before the speed rows below are overwritten. An existing copy is
    // kept, so a later load cannot replace it with changed values.
    if (!DefaultTable()) DefaultTable() = m_BattedBallProperties;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    // A missing row, or a short one, leaves the built-in values.
    const auto load = [&data](ConfigParameter id, std::initializer_list<float*> fields) {
        const std::vector<float>& values = data->GetConfig(id);
        if (values.empty()) return;
        size_t k = 0;
        for (float* field : fields) {
            // Values are matched to fields by position. A null field skips its value, and fields
            // past the end of a short row keep what they have: two values for four fields set the
            // first two.
            if (k < values.size() && field) *field = values[k];
            ++k;
        }
    };
    load(ConfigParameter::Defense_CatchableRange,
         {&m_CatchableHeight, &m_CatchableHeightExtensionByJump, &m_CatchableHorizotalDistance,
          &m_CatchableHorizontalDistanceExtensionByDiving});
    load(ConfigParameter::Runner_DistanceAimNextBase, {&m_DistanceAimNextBaseBefore, &m_DistanceAimNextBaseAfter});
    // The configuration lists first, second, third and home in this order; the BaseType index
    // decides where each value is stored.
    load(ConfigParameter::Runner_DistanceAimTagginUp, {&m_DistanceAimTaggingUp[static_cast<size_t>(BaseType::First)],
                                                       &m_DistanceAimTaggingUp[static_cast<size_t>(BaseType::Second)],
                                                       &m_DistanceAimTaggingUp[static_cast<size_t>(BaseType::Third)],
                                                       &m_DistanceAimTaggingUp[static_cast<size_t>(BaseType::Home)]});
    load(ConfigParameter::Defense_DistanceRateForDecideTarget, {&m_DistanceThreshouldRateForOutfielderDecideTarget});
    load(ConfigParameter::Defense_ThrowToRelay,
         {&m_DistanceThreshouldForRelay, &m_DistanceThreshouldForRelayLaserBeam});
    const std::vector<float>& speeds = data->GetConfig(ConfigParameter::Live_ShotSpeedDefine);
    if (!speeds.empty()) {
        auto& rows = m_BattedBallProperties;
        // Each bound falls back to its own current value, so a short list updates some limits and
        // leaves the others.
        const auto at = [&speeds](size_t k, float fallback) { return k < speeds.size() ? speeds[k] : fallback; };
        // These are Pull, Push, FirstBaseLine and ThirdBaseLine, which share one minimum speed.
        for (const size_t row : {0u, 1u, 8u, 9u}) rows[row].MinHSpeed = at(1, rows[row].MinHSpeed);
        // One value serves as the lower limit of GrounderPitcher and the upper limit of
        // GrounderCatcher, so the two ranges meet. With 10, 5 and 1 at positions 2, 3 and 4, the
        // catcher's row covers 0..1, the pitcher's 1..5 and the four infield grounder rows 5..10.
        rows[10].MinHSpeed = at(4, rows[10].MinHSpeed);
        rows[11].MaxHSpeed = at(4, rows[11].MaxHSpeed);
        rows[10].MaxHSpeed = at(3, rows[10].MaxHSpeed);
        for (size_t row = 12; row <= 15; ++row) {
            rows[row].MinHSpeed = at(3, rows[row].MinHSpeed);
            rows[row].MaxHSpeed = at(2, rows[row].MaxHSpeed);
        }
    }
    load(ConfigParameter::Defense_RunningSpeedCoeff, {&m_RunningSpeedCoeffInDefense});
    // The two null entries step over the first two values, so the third one becomes the minimum
    // throwing force.
    load(ConfigParameter::Defense_ThrowForce, {nullptr, nullptr, &m_MinThrowingForce});
}

// Repeats the initial values from the header, so a default has to be changed in both places.
// Clearing m_DoneSetup lets the next Setup read the configuration again.
void CharacterDefine::RestoreDefaults() {
    m_DoneSetup = false;
    m_RunningSpeedCoeffInDefense = 0.7f;
    // Other reaches are derived from these numbers: a jump reaches 2.0 + 0.5 = 2.5 m, the best
    // height for a fly is 0.8 * 2.0 = 1.6 m, and a dive spans 0.75 + 0.75 = 1.5 m up to 2.5 m.
    m_CatchableHeight = 2.0f;
    m_CatchableHeightExtensionByJump = 0.5f;
    m_CatchableHorizotalDistance = 0.75f;
    m_CatchableHorizontalDistanceExtensionByDiving = 1.0f;
    m_CatchPointSearchOffsetHorizontalDistance = 0.1f;
    m_DistanceAimNextBaseBefore = 60.0f;
    m_DistanceAimNextBaseAfter = 60.0f;
    m_DistanceAimTaggingUp = {60.0f, 60.0f, 60.0f, 60.0f};
    m_DistanceThreshouldRateForOutfielderDecideTarget = 0.25f;
    m_DistanceThreshouldForRelay = 60.0f;
    m_DistanceThreshouldForRelayLaserBeam = 100.0f;
    m_MinThrowingForce = 22.0f;
    // Before the first Setup there is no copy, and the table is left as it stands.
    if (DefaultTable()) m_BattedBallProperties = *DefaultTable();
}

}  // namespace Korvex
