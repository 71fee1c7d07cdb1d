#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/render/renderers/LineRenderer.h"
#include "src/match/rules/InGameBattingData.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/support/MathMatchers.h"

namespace Korvex::Testing {

namespace {

constexpr float kDeg = 3.1415927f / 180.0f;
constexpr int kPowerA = 80;

class BatControllerSkeltonTest : public BattingTest {
protected:
    BatControllerSkeltonTest() : m_Bat(SceneObject::Create("Bat")->AddComponent<DepthBat>()) { RunFrames(1); }

    /// A contact of the computer batter: the place on the bat and the timing are given.
    bool Swing(float depth, float h, float v, float timing, BatJudgeResult& result) {
        m_Bat->depth = depth;
        m_Bat->BeginHomingMode(h, v, timing);
        const bool hit =
            m_Bat->JudgeBatResult(kPowerA, 50, PitchingTimingResult::Nice, PitchType::Straight, result, false, false);
        m_Bat->EndHomingMode();
        return hit;
    }

    Ref<DepthBat> m_Bat;
};

TEST_F(BatControllerSkeltonTest, ASwingOnTimeAndOnTheBallIsAHitTowardCentreField) {
    BatJudgeResult result;
    ASSERT_TRUE(Swing(0.03f, 0.1f, 0.4f, 0.0f, result));
    EXPECT_EQ(result.result, BatHitResult::Hit);
    EXPECT_EQ(result.BatHitSub, Vector3(0.1f, 0.4f, 0.0f));
    // Inside the centre box of rank A: 6.4 x 6.9 m/s, no losses.
    EXPECT_FLOAT_EQ(m_Bat->HitPower(), 44.16f);
    // Direction 0.1 x 10 + 90 = 91 degrees; the ideal for a pitch down the middle is 90: 0.4 % lost.
    EXPECT_NEAR(
        std::sqrt(result.force.x * result.force.x + result.force.y * result.force.y + result.force.z * result.force.z),
        44.16f * 0.996f, 1e-3f);
    // Vertical value 1.15 (the curve) + 0.05 (a straight): 5 + 1.15 x 19.0986 degrees up.
    const float elevation = 5.0f + 1.15f * 57.29578f * 2 * (30.0f / 180.0f);
    EXPECT_NEAR(result.force.y, 44.16f * 0.996f * std::sin(elevation * kDeg), 1e-3f);
    EXPECT_LT(result.force.x, 0.0f);
    EXPECT_GT(result.force.z, 39.0f);
    EXPECT_EQ(result.range, ImpactRangeType::Good);  // 0.41 from the sweet spot
    EXPECT_NEAR(result.justmeetTiming, -1.0f / 35.0f, 1e-6f);
}

TEST_F(BatControllerSkeltonTest, EarlyAndLateSwingsGoToOppositeFields) {
    BatJudgeResult early;
    BatJudgeResult late;
    ASSERT_TRUE(Swing(0.4f, 0.0f, 0.4f, 0.6f, early));
    ASSERT_TRUE(Swing(-0.3f, 0.0f, 0.4f, -0.6f, late));
    // 90 + 35 x 0.6 = 111 degrees: pulled to left field; 69 degrees: to right field.
    EXPECT_NEAR(std::atan2(early.force.z, early.force.x) / kDeg, 111.0f, 1e-3f);
    EXPECT_NEAR(std::atan2(late.force.z, late.force.x) / kDeg, 69.0f, 1e-3f);
    EXPECT_LT(early.force.x, -10.0f);
    EXPECT_GT(late.force.x, 10.0f);
    // Both lose 21 degrees x 0.4 % against the ideal for the middle, and 15 % for the timing.
    EXPECT_FLOAT_EQ(m_Bat->HitPower(), 6.4f * 6.9f * (1 - 0.25f * 0.6f));
}

TEST_F(BatControllerSkeltonTest, ASwingTooLateOrOffTheBallMisses) {
    BatJudgeResult result;
    // The ball is 0.55 m past the centre, beyond the zone's 0.5 m: even a forced contact misses.
    EXPECT_FALSE(Swing(-0.55f, 0.0f, 0.4f, 0.0f, result));
    EXPECT_EQ(result.result, BatHitResult::Miss);
    EXPECT_EQ(result.force, Vector3());
    EXPECT_EQ(result.range, ImpactRangeType::Normal);
    EXPECT_EQ(result.justmeetTiming, 0.0f);

    // On time but the cursors apart.
    m_Bat->depth = 0.0f;
    m_Bat->overlap = false;
    EXPECT_FALSE(
        m_Bat->JudgeBatResult(kPowerA, 50, PitchingTimingResult::Nice, PitchType::Straight, result, false, false));
    // Unless the place is forced.
    EXPECT_TRUE(
        m_Bat->JudgeBatResult(kPowerA, 50, PitchingTimingResult::Nice, PitchType::Straight, result, false, true));
}

TEST_F(BatControllerSkeltonTest, HitPowerFollowsThePlaceTheTimingThePitchAndThePower) {
    struct Case {
        float v, h, t;
        int level;
        CatchType course;
        PitchingTimingResult pitcher;
        float power;
    };
    const float loss8 = 1 - 0.4f * 0.8f * 0.8f;
    for (const Case& c : {
             Case{0.5f, 0.2f, 0.0f, kPowerA, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 6.4f * 6.9f},
             // Off the centre box, just short of the horizontal loss, with the vertical one.
             Case{0.8f, 0.49f, 0.0f, kPowerA, CatchType::Catcher_Strike, PitchingTimingResult::Nice,
                  6.1f * 6.9f * loss8},
             // At 0.5 across and 0.25 up both losses apply; a perfect pitch and a late swing cost more.
             Case{0.25f, 0.5f, 0.4f, kPowerA, CatchType::Catcher_Strike, PitchingTimingResult::Perfect,
                  6.1f * 0.85f * 6.9f * (1 - 0.3f * 0.25f) * (1 - 0.4f * 0.0625f) * (1 - 0.25f * 0.4f)},
             // A ball outside the zone.
             Case{0.5f, 0.2f, 0.0f, kPowerA, CatchType::Catcher_Ball, PitchingTimingResult::Nice, 6.4f * 6.9f * 0.85f},
             // The top of rank A, the bottom of rank SS, the highest value and beyond it.
             Case{0.8f, 0.49f, 0.0f, 89, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 6.4f * 6.9f * loss8},
             Case{0.8f, 0.49f, 0.0f, 100, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 6.7f * 6.9f * loss8},
             Case{0.8f, 0.49f, 0.0f, 120, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 7.0f * 6.9f * loss8},
             Case{0.8f, 0.49f, 0.0f, 130, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 7.0f * 6.9f * loss8},
             // No power at all reads rank G from its start.
             Case{0.8f, 0.49f, 0.0f, 0, CatchType::Catcher_Strike, PitchingTimingResult::Nice, 4.2f * 6.9f * loss8},
         }) {
        EXPECT_NEAR(m_Bat->CalcPower(c.v, c.h, c.t, c.level, false, 1.0f, c.course, c.pitcher), c.power, 1e-4f)
            << c.v << " " << c.h << " " << c.level;
    }
}

TEST_F(BatControllerSkeltonTest, AGradeOnItsThresholdIsTheBetterOne) {
    EXPECT_EQ(m_Bat->JudgeImpactRange(0.91f), ImpactRangeType::Graze);
    EXPECT_EQ(m_Bat->JudgeImpactRange(0.9f), ImpactRangeType::Normal);
    EXPECT_EQ(m_Bat->JudgeImpactRange(0.5f), ImpactRangeType::Good);
    EXPECT_EQ(m_Bat->JudgeImpactRange(0.2f), ImpactRangeType::Perfect);
    EXPECT_EQ(m_Bat->JudgeTimingResult(Vector3(0, 0, 38)), BattingTimingResult::Normal);
    EXPECT_EQ(m_Bat->JudgeTimingResult(Vector3(0, 10, 37)), BattingTimingResult::Just);
    Settings().BuntMode = true;
    EXPECT_EQ(m_Bat->JudgeTimingResult(Vector3(0, 10, 37)), BattingTimingResult::Normal);
}

TEST_F(BatControllerSkeltonTest, ABuntGoesWhereTheBatterAimsItWithItsOwnPower) {
    Settings().BuntMode = true;
    m_Bat->SetForceHorizontalDirecton(60.0f);
    BatControllerSkelton::ForceGenInput input;
    input.VerticalRate = 0.5f;
    input.HorizontalRate = 0.3f;
    input.TimingRate = 0.5f;
    input.PowerLevel = kPowerA;
    const Vector3 force = m_Bat->GenerateForce(input);
    // 1.2 x 6.9 x (1 - 0.5 x 0.5), at 5 + 0.5 x 19.0986 degrees up.
    EXPECT_FLOAT_EQ(m_Bat->HitPower(), 1.2f * 6.9f * 0.75f);
    const float up = (5.0f + 0.5f * 57.29578f * 2 * (30.0f / 180.0f)) * kDeg;
    EXPECT_TRUE(Engine::Near(
        force, Vector3(std::cos(up) * std::cos(60 * kDeg), std::sin(up), std::cos(up) * std::sin(60 * kDeg)) *
                   m_Bat->HitPower()));

    // A bunt squared up in the chip band: 1.0 + 0.2 for a straight, inside the band the power is 1.5 times.
    input.VerticalRate = 1.0f;
    m_Bat->GenerateForce(input);
    EXPECT_FLOAT_EQ(m_Bat->HitPower(), 1.2f * 1.5f * 6.9f * (1 - 0.5f * 0.8f));
}

TEST_F(BatControllerSkeltonTest, TheMatchSceneCurvesLiftTheBallFromGroundersToFlyBalls) {
    // Without the match scene's contact curves every swing left the bat at the base angle: all grounders.
    const Ref<SceneObject> managers = Engine::Resources::Load<SceneObject>("System/InGameManagers");
    ASSERT_TRUE(managers);
    const Ref<InGameBattingData> source = managers->GetComponent<InGameBattingData>();
    ASSERT_TRUE(source);
    for (const char* field :
         {"m_battingVerticalCurve", "m_battingVerticalCurveForStrongSwing", "m_buntVerticalCurve"}) {
        const Engine::Curve* curve = source->Reflect().FindField(field, Engine::Style::Declared).As<Engine::Curve>();
        ASSERT_NE(curve, nullptr) << field;
        EXPECT_FALSE(curve->Empty()) << field;
        SetDeclaredField(*InGameBattingData::I(), field, *curve);
    }
    // The curves are lowered to suit the master data's elevation row, whose base angle lifts the bat's core.
    SetConfig(ConfigInfo::ConfigParameter::Ballistic_Calculation_Parameter, {60, 21});
    struct Case {
        float v;
        float lowest;
        float highest;
    };
    // Launch angles in degrees: driven into the ground off the bottom of the bat and just below the core, a drive off
    // the core, a line drive just above it, a fly ball.
    for (const Case c : {Case{-1.0f, -90.0f, 0.0f}, Case{-0.5f, -20.0f, 0.0f}, Case{0.0f, 20.0f, 26.0f},
                         Case{0.18f, 5.0f, 20.0f}, Case{0.6f, 35.0f, 60.0f}}) {
        BatJudgeResult result;
        ASSERT_TRUE(Swing(0.03f, 0.0f, c.v, 0.0f, result)) << c.v;
        const float flat = std::sqrt(result.force.x * result.force.x + result.force.z * result.force.z);
        const float angle = std::atan2(result.force.y, flat) / kDeg;
        EXPECT_GE(angle, c.lowest) << c.v;
        EXPECT_LE(angle, c.highest) << c.v;
    }
}

TEST_F(BatControllerSkeltonTest, TheSwingTrailShowsOnlyWhileASwingPlays) {
    const Ref<BatControllerSkelton> bat = SceneObject::Create("TrailBat")->AddComponent<BatControllerSkelton>();
    const Ref<SceneObject> trail = SceneObject::Create("Trail", Ref<SceneObject>(&bat->Object()));
    trail->AddComponent<Engine::TrailRenderer>();
    SetDeclaredField(*bat, "m_SwingTrail", trail);
    RunFrames(1);
    EXPECT_FALSE(trail->ActiveSelf());  // hidden from the start

    bat->NotifyStartSwing();
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_TRUE(bat->IsPlayingTrail());
    bat->NotifyStopSwing(false);
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_FALSE(bat->IsPlayingTrail());
    // Stopping again changes nothing; a forced stop clears even a hidden trail.
    bat->NotifyStopSwing(true);
    EXPECT_FALSE(bat->IsPlayingTrail());
}

}  // namespace
}  // namespace Korvex::Testing
