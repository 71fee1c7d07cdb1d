/*
 * Checks how a pitch or a throw is turned into a flight: the manager builds a path on a pooled
 * ball and a routine moves the ball along it, while a throw is a velocity found for the batted
 * ball. The fixture supplies a small pitch catalogue, two pools and the managers, but no pitcher
 * and no batting judge, and several expected values rest on that. Tests that expect a throw first
 * place the ground and spawn a ball with its simulators. A last test leaves the fixture aside and
 * loads the ball prefabs.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "engine/physics/Body.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/pitch/BreakingBallDataCluster.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/input/SpeedGun.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Config = ConfigInfo::ConfigParameter;

constexpr float kDiameter = BallFixtures::kBallDiameter;
// The pitch is released at z = 17.4 and flies towards falling z, reaching the plate at z = 0,
// which is where the aim lies.
const Vector3 kRelease(0.4f, 1.8f, 17.4f);
const Vector3 kAim(0.0f, 0.8f, 0.0f);

/// The crossing of a path with the plane of the plate.
Vector3 PointOverPlate(const PitchingBall& ball) {
    // The loop starts at 1 because it looks back one frame, and relies on the release lying in
    // front of the plate, so that a.z is above 0 when b.z is not. With a.z = 0.3 and b.z = -0.1
    // the crossing is 0.3 / 0.4, three quarters of the way from a to b.
    for (int f = 1; f < ball.GetTotalFrame(); ++f) {
        if (ball.GetPointAt(f).z <= 0.0f) {
            const Vector3 a = ball.GetPointAt(f - 1);
            const Vector3 b = ball.GetPointAt(f);
            return Vector3::Lerp(a, b, a.z / (a.z - b.z));
        }
    }
    return ball.GetLastPoint();
}

using BallFixtures::MakeSimulator;

void PlaceGround() {
    BallFixtures::PlaceGround(0.45f);
}

/// The shot manager with the pitch catalogue, the pitch shapes and the two ball pools of a match.
class ShotManagerTest : public Testing::EngineTest {
protected:
    // The member initialiser has already created the data manager when this body runs. Config,
    // catalogue, field, control and pools are put in place before Setup, which comes last.
    ShotManagerTest() {
        m_Data->SetConfig(Config::PitchingSpeed, {0.5f, 1.0f, 1.0f});
        m_Data->SetConfig(Config::BreakingLevel2Value, {1, 7, 0.45f, 1.0f});
        m_Data->SetConfig(Config::Pitching_ActionBreakingBallLevel, {0, -5, -10, -20});
        m_Data->SetPitchData(std::make_shared<PitchInfo>(Rows(), Paths()));
        SceneObject::Create("BreakingBallDataCluster")
            ->AddComponent<BreakingBallDataCluster>()
            ->breakingBallData.push_back({PitchType::Unknown, {0, 0, -1}, {}, 2.0f});
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        SceneObject::Create("Control")->AddComponent<InGameControlManager>();
        MakePools();
        m_Shots = SceneObject::Create("Shots")->AddComponent<InGameBallShotManager>();
        m_Shots->Setup();
    }

    static std::vector<BreakingModel> Rows() {
        // Ids start at 1 while rows start at 0, so the row of a pitch type is its value minus one,
        // as in the two lookups below.
        std::vector<BreakingModel> rows(static_cast<size_t>(PitchType::NUM) - 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].id = static_cast<int>(i) + 1;
            rows[i].terminalVelocity = 0.9f;
        }
        rows[static_cast<size_t>(PitchType::Slider) - 1].category = PitchCategory::Slider;
        rows[static_cast<size_t>(PitchType::Fork) - 1].category = PitchCategory::Fork;
        return rows;
    }

    // Only the slider and the fork get a movement, one mostly sideways and one straight down; the
    // tests rely on these two breaking in different directions.
    static std::vector<BreakingPathModel> Paths() {
        return {{.breakingBallId = static_cast<int>(PitchType::Slider),
                 .strength = 2,
                 .unitChangeX = -0.32f,
                 .unitChangeY = -0.05f},
                {.breakingBallId = static_cast<int>(PitchType::Fork),
                 .strength = 2.6f,
                 .unitChangeX = 0,
                 .unitChangeY = -0.36f}};
    }

    void MakePools() {
        const Ref<PoolManager> pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
        // The sources are created inert, as they serve as templates for the pools and not as balls
        // in play.
        const Ref<SceneObject> pitching = SceneObject::CreateInert("PitchingBall");
        pitching->AddComponent<Engine::Body>()->SetKinematic(true);
        pitching->AddComponent<PitchingBall>();
        pitching->AddComponent<PitchingBallBehaviour>();
        const Ref<SceneObject> batting = SceneObject::CreateInert("BattingBall");
        batting->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
        batting->AddComponent<Engine::Body>();
        batting->AddComponent<BattingBallBehaviour>();
        for (const Ref<SceneObject>& source : {pitching, batting}) {
            PoolManager::Pool& pool = pools->PoolList.emplace_back();
            pool.name = source->Name();
            pool.templateName = "Balls/" + source->Name();
            pool.max = 2;
            pool.UseTemplate(source);
        }
        pools->Setup();
    }

    /// Where a pitch of this kind, aimed at the middle of the zone, crosses the plate.
    Vector3 Pitch(PitchType type, bool isLeftHand) {
        // The ballet is put first, because the path is built on the ball that the manager then
        // holds and is read back from it.
        m_Shots->PutBallet(nullptr);
        m_Shots->SetPitchingSpeed(145.0f);
        m_Shots->BuildPitchPath(kRelease, kAim, type, 7, isLeftHand, false);
        return PointOverPlate(*m_Shots->ball());
    }

    Ref<GlobalDataManager> m_Data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    Ref<InGameBallShotManager> m_Shots;
};

TEST_F(ShotManagerTest, AForkAndASliderAimedAtOnePointCrossThePlateApartAndMirrorForALeftHander) {
    // Before any pitch has flown the swing-timing table answers None.
    EXPECT_EQ(m_Shots->GetSwingTimingTypeFromLastTested(0), TimingType::None);
    const Vector3 slider = Pitch(PitchType::Slider, false);
    EXPECT_EQ(m_Shots->TestTiming()[0], TimingType::None);
    const Vector3 fork = Pitch(PitchType::Fork, false);
    const Vector3 leftSlider = Pitch(PitchType::Slider, true);
    const Vector3 leftFork = Pitch(PitchType::Fork, true);

    // The slider runs off to the glove side, the fork drops; both land where the shot manager predicts.
    EXPECT_LT(slider.x, kAim.x - 0.15f);
    EXPECT_LT(fork.y, kAim.y - 0.15f);
    EXPECT_GT((slider - fork).Length(), 0.2f);
    // The left-handed fork is left out here and is covered by the mirror checks below. The 1 cm
    // allowance leaves room for the straight line that PointOverPlate draws between two frames of
    // a curved path.
    for (const auto& [type, isLeft, over] :
         {std::tuple{PitchType::Slider, false, slider}, std::tuple{PitchType::Fork, false, fork},
          std::tuple{PitchType::Slider, true, leftSlider}}) {
        const Vector3 predicted = m_Shots->GetPositionOnStrikeZone(kAim, type, 7, isLeft);
        EXPECT_NEAR(over.x, predicted.x, 0.01f) << EnumName(type) << isLeft;
        EXPECT_NEAR(over.y, predicted.y, 0.01f) << EnumName(type) << isLeft;
    }
    // A left-hander's break is the mirror image across the plate's middle.
    EXPECT_NEAR(leftSlider.x, -slider.x, 0.01f);
    EXPECT_NEAR(leftSlider.y, slider.y, 0.01f);
    EXPECT_NEAR(leftFork.x, -fork.x, 0.01f);
    EXPECT_NEAR(leftFork.y, fork.y, 0.01f);
}

TEST_F(ShotManagerTest, TheBreakingLevelLosesTheTimingsAddendButNeverFallsBelowFiftyOrRisesAboveTheChoice) {
    // Without a pitcher the release point is the origin; only the level matters here.
    m_Data->SetConfig(Config::Pitching_ActionBreakingBallLevel, {10, -5, -10, -20});
    m_Shots->Setup();
    struct Case {
        PitchingTimingResult timing;
        int chosen;
        int level;
        PitchType type;
    };
    // Great takes 80 to 75 through its -5. Bad takes 60 down to the floor of 50 but leaves 45
    // alone, since the floor may not lift a level above the choice. Miss keeps 60. Bad and Miss
    // also replace the chosen fork with a Slowball.
    for (const Case& c : {Case{PitchingTimingResult::Bad, 60, 50, PitchType::Slowball},
                          Case{PitchingTimingResult::Bad, 45, 45, PitchType::Slowball},
                          Case{PitchingTimingResult::Perfect, 80, 80, PitchType::Fork},
                          Case{PitchingTimingResult::Great, 80, 75, PitchType::Fork},
                          Case{PitchingTimingResult::Miss, 60, 60, PitchType::Slowball}}) {
        m_Shots->SetCurrentSelectPitchType(PitchType::Fork);
        m_Shots->SetCurrentSelectPitchTiming(c.timing);
        m_Shots->SetCurrentSelectPitchLevel(c.chosen);
        m_Shots->SetPitchingSpeed(140.0f);
        m_Shots->PutBallet(nullptr);
        const Ref<SceneObject> pitched = m_Shots->Shot(0.0f, false);
        ASSERT_TRUE(pitched);
        EXPECT_EQ(m_Shots->LastShotBreakingLevel(), c.level) << EnumName(c.timing) << c.chosen;
        EXPECT_EQ(m_Shots->LastSelectPitchType(), c.type);
        // The shot takes the ballet out of the manager's hands, so each pass must put a new one.
        // The ball is destroyed afterwards because the pool is set to a maximum of two and the
        // loop throws five.
        EXPECT_FALSE(m_Shots->Ballet());
        m_Shots->DestroyBall();
    }
}

TEST_F(ShotManagerTest, APitchFliesItsPathAtThePaceOfItsSpeedStandsStillInAPauseAndEndsOnce) {
    // The counter is shared with the callback, which the manager may hold beyond the end of this
    // test body.
    const auto finished = std::make_shared<int>(0);
    m_Shots->SetOnShotFinish([finished] { ++*finished; });
    m_Shots->PutBallet(nullptr);
    m_Shots->SetPitchingSpeed(145.0f);
    m_Shots->BuildPitchPath(kRelease, kAim, PitchType::Straight, 1, false, false);
    const Ref<SceneObject> ball = m_Shots->Ballet();
    // Scaled time stands still during the pause below, so the 30 paused frames do not count
    // towards the flight's 0.7 s.
    const double start = Time::Scaled();
    m_Shots->StartRoutine(m_Shots->Co_BallAnimation(ball, Baseball::Hand::RIGHT, PitchType::Straight, 145.0f));
    EXPECT_LE(m_Shots->CurrentTimingIndex(), 5);
    RunFrames(10);
    const int index = m_Shots->CurrentTimingIndex();
    const Vector3 where = ball->Position();
    EXPECT_GT(index, 5);
    EXPECT_LT(where.z, kRelease.z);

    Time::SetScale(0.0f);
    RunFrames(30);
    EXPECT_EQ(m_Shots->CurrentTimingIndex(), index);
    EXPECT_EQ(ball->Position(), where);
    // The scale must be restored before the wait, or the index would never reach its end.
    Time::SetScale(1.0f);

    ASSERT_TRUE(RunUntil([&] { return m_Shots->CurrentTimingIndex() == InGameBallShotManager::TimingDivideCount; }));
    // At the path's time scale 0.5 a pitch of 145 km/h takes about 0.7 s of match time to the catcher's hand.
    EXPECT_NEAR(Time::Scaled() - start, 0.7, 0.05);
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(m_Shots->Gun().LastSpeed(), 145.0f);
    EXPECT_EQ(m_Shots->Gun().LastPitch(), PitchType::Straight);
    EXPECT_LT(ball->Position().z, 0.0f);
    RunFrames(5);
    EXPECT_EQ(*finished, 1);
    // Without the batting judge every sample of the swing-timing table grades None; past its end too.
    const std::vector<TimingType>& table = m_Shots->TestTiming();
    EXPECT_EQ(table.size(), 40U);
    EXPECT_EQ(m_Shots->GetSwingTimingTypeFromLastTested(40), TimingType::None);
}

TEST_F(ShotManagerTest, AThrowFromShortReachesFirstWithinAFewFramesOfItsEstimate) {
    PlaceGround();
    const Ref<BattingBallBehaviour> ball = m_Shots->BallSpawn(Vector3(0, 1, 0));
    ASSERT_TRUE(ball);
    // One simulator carries the real flight, the other serves dry runs. Both are set before the
    // start step.
    ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
    ball->OnStartSupervised();  // stepped by hand below

    const Vector3 shortstop(-10.0f, 1.5f, 30.0f);
    const Vector3 first(19.397f, 1.2f, 19.397f);
    constexpr float kShoulder = 33.0f;
    const int estimate = m_Shots->CalculateFrameOfThrowingFor(kShoulder, shortstop, first, false, false);
    ASSERT_GT(estimate, 20);  // some 31 m at 33 m/s

    Vector3 velocity;
    // The velocity comes back through the first argument. The 0 sets no earliest arrival, so the
    // throw keeps the full shoulder speed checked next.
    ASSERT_TRUE(m_Shots->Throw(velocity, kShoulder, shortstop, first, 0, ThrowErrorType::None, false));
    EXPECT_NEAR(velocity.Length(), kShoulder, 0.01f);
    const Ball& flight = *ball->GetBall();
    int arrival = -1;
    const Vector3 back = first - shortstop;
    for (int f = 1; f < flight.GetTotalFrame(); ++f) {
        const Vector3 p = flight.GetPointAt(f) - first;
        // This is the dot product of the ball's offset from first with the throw's direction on
        // the ground. It is negative while the ball is short of first and turns to zero or more in
        // the frame it passes, whatever its height.
        if (p.x * back.x + p.z * back.z >= 0.0f) {
            arrival = f;
            break;
        }
    }
    // Ends the test if the ball never passed the base, as -1 is not a frame to read below.
    ASSERT_GT(arrival, 0);
    EXPECT_NEAR(arrival, estimate, 4);
    // The ball arrives within a catch of the target, neither in the dirt nor over the head.
    EXPECT_NEAR(flight.GetPointAt(arrival).y, first.y, 1.0f);
}

TEST_F(ShotManagerTest, AThrowThatWouldArriveTooEarlyIsSlowedInSteps) {
    PlaceGround();
    const Ref<BattingBallBehaviour> ball = m_Shots->BallSpawn(Vector3(0, 1, 0));
    ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
    ball->OnStartSupervised();
    const Vector3 from(-10.0f, 1.5f, 30.0f);
    const Vector3 to(19.397f, 1.2f, 19.397f);
    Vector3 fast;
    Vector3 slowed;
    ASSERT_TRUE(m_Shots->Throw(fast, 33.0f, from, to, 0, ThrowErrorType::None, false));
    ASSERT_TRUE(m_Shots->Throw(slowed, 33.0f, from, to, 60, ThrowErrorType::None, false));
    // Each step takes a fifth of the way down to half the slowest throw (11 m/s): 4.4 m/s.
    const float lost = fast.Length() - slowed.Length();
    // From 33 m/s the steps lead to 28.6, 24.2 and so on, so the loss divided by 4.4 must be a
    // whole number of at least one.
    const float steps = lost / 4.4f;
    EXPECT_GE(steps, 0.99f);
    EXPECT_NEAR(steps, std::round(steps), 0.01f);
    EXPECT_GT(slowed.Length(), 11.0f - 0.01f);
}

TEST_F(ShotManagerTest, TheAngleSearchStopsAtTheLowestReachingAngleOrEndsOnTheLastOneTried) {
    PlaceGround();
    const Ref<BattingBallBehaviour> ball = m_Shots->BallSpawn(Vector3(0, 1, 0));
    ball->SetBalls(MakeSimulator("ball"), MakeSimulator("dryRunBall"));
    const Vector3 from(-10.0f, 1.5f, 30.0f);
    const Vector3 first(19.397f, 1.2f, 19.397f);

    // A target above every flight: no angle reaches, and the velocity is the last whole angle's, 17 degrees.
    Vector3 velocity;
    const Vector3 sky(first.x, 50.0f, first.z);
    // The limit of 18 degrees is itself not tried: the search goes up in whole degrees and ends on
    // 17, so the velocity is filled in even when nothing reaches.
    m_Shots->CalculateThrowingVelocityWithDegree(velocity, 30.0f, from, sky, 18.0f, false);
    EXPECT_EQ(velocity, InGameBallShotManager::ThrowVelocity(30.0f, from, sky, 17.0f));

    // A throw that goes high uses the lowest whole angle that reaches when a 25 degree throw does.
    m_Shots->CalculateThrowingVelocityWithDegree(velocity, 30.0f, from, first, 25.0f, false);
    // The angle is recovered from the upward share of the speed, and must come out as a whole
    // number below the limit of 25.
    const float lowest = Math::Asin(velocity.y / velocity.Length()) * Math::Rad2Deg;
    EXPECT_LT(lowest, 24.5f);
    EXPECT_NEAR(lowest, std::round(lowest), 1e-3f);
    Vector3 high;
    m_Shots->DecideThrowVelocityOnError(30.0f, high, from, first, false);
    EXPECT_EQ(high, velocity);
    // One that falls short at 25 degrees is thrown harder at 25 degrees until it reaches.
    Vector3 weak;
    // Without drag a 12 m/s throw at 25 degrees carries about 12 m, far short of the 31 m to
    // first, so the speed has to rise while the angle stays.
    m_Shots->DecideThrowVelocityOnError(12.0f, weak, from, first, false);
    EXPECT_NEAR(Math::Asin(weak.y / weak.Length()) * Math::Rad2Deg, 25.0f, 1e-3f);
    EXPECT_GT(weak.Length(), 12.5f);
}

TEST_F(ShotManagerTest, AThrowWithoutABattedBallIsNotMade) {
    // No ball is spawned here. The velocity starts away from zero so that the final check shows it
    // was cleared.
    Vector3 velocity(1, 2, 3);
    EXPECT_FALSE(
        m_Shots->Throw(velocity, 30.0f, Vector3(0, 1, 30), Vector3(19, 1, 19), 0, ThrowErrorType::None, false));
    EXPECT_EQ(velocity, Vector3::Zero);
}

TEST_F(ShotManagerTest, ASpeedDrawTakesOneNumberEvenWhenItsRangeIsOneSpeedAndNoPitcherDrawsNothing) {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    control->SetRandomSeed(7);
    const auto draws = [&] {
        return control->randomCount()[static_cast<size_t>(InGameControlManager::RandomType::Default)];
    };
    const uint32_t before = draws();
    // With the fraction dropped, 140.7 - 2 gives 138. The range holds a single speed, yet a number
    // is drawn, so the random stream advances by one whatever the range.
    EXPECT_EQ(m_Shots->GetPitchSpeed(140.7f, -2, -2), 138.0f);
    EXPECT_EQ(draws(), before + 1);
    for (int i = 0; i < 20; ++i) {
        const float speed = m_Shots->GetPitchSpeed(140.0f, -8, -3);
        EXPECT_GE(speed, 132.0f);
        EXPECT_LE(speed, 137.0f);
    }
    // Without a pitcher the pitch has no speed and no turn, and the stream is left alone.
    m_Shots->SetPitchingSpeed(150.0f);
    const uint32_t held = draws();
    m_Shots->DecidePitchingParam();
    EXPECT_EQ(m_Shots->PitchingSpeed(), 0.0f);
    EXPECT_EQ(m_Shots->KnuckleRot(), 0.0f);
    EXPECT_EQ(draws(), held);
}

TEST_F(ShotManagerTest, TheChangeOfADroppingPitchShrinksOnlyWhenItEndsHigh) {
    // Without the batting judge the end point's height rate is 0: three quarters of a fork's break remain.
    const Vector2 fork = m_Shots->GetChangeOnStrikeZone(PitchType::Fork, 7, false);
    // The term 0.5 * 0.333 / 1.333 is about 0.125, so the expected vertical break is about 0.875
    // of the plain one.
    EXPECT_NEAR(m_Shots->GetChangeOnStrikeZoneWithEndPoint(kAim, PitchType::Fork, 7, false).y,
                fork.y * (1.0f - 0.5f * 0.333f / 1.333f), 1e-5f);
    const Vector2 slider = m_Shots->GetChangeOnStrikeZone(PitchType::Slider, 7, false);
    EXPECT_EQ(m_Shots->GetChangeOnStrikeZoneWithEndPoint(kAim, PitchType::Slider, 7, false), slider);
    EXPECT_EQ(m_Shots->GetChangeOnStrikeZone(PitchType::Slider, 7, true), Vector2(-slider.x, slider.y));
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using BallTemplatesTest = Testing::EngineTest;

TEST_F(BallTemplatesTest, EachPoolGetsABallThatPlaysAtTheFieldersPaceAndAPitchThatThePathMoves) {
    const Ref<PoolManager> pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
    for (const char* name : {"PitchingBall", "BattingBall", "EventBall"}) {
        PoolManager::Pool& pool = pools->PoolList.emplace_back();
        pool.name = name;
        // No UseTemplate call is made here, unlike in the fixture above, so the template name must
        // lead to the prefab.
        pool.templateName = std::string("Prefabs/InGame/") + name;
        pool.max = 1;
    }
    pools->Setup();
    RunFrames(2);

    const Ref<SceneObject> pitched = pools->Spawn("PitchingBall");
    ASSERT_TRUE(pitched);
    ASSERT_TRUE(pitched->GetComponent<PitchingBall>());
    const Ref<PitchingBallBehaviour> behaviour = pitched->GetComponent<PitchingBallBehaviour>();
    ASSERT_TRUE(behaviour);
    // A body that physics moved would keep the flight waiting for ever at the catcher.
    EXPECT_FALSE(behaviour->IsExternalManagement());
    EXPECT_EQ(behaviour->ball().Get(), pitched->GetComponent<PitchingBall>().Get());

    const Ref<SceneObject> batted = pools->Spawn("BattingBall");
    ASSERT_TRUE(batted);
    const Ref<BattingBallBehaviour> ball = batted->GetComponent<BattingBallBehaviour>();
    ASSERT_TRUE(ball && ball->GetBall() && ball->dryRunBall());
    // The two simulators must be separate objects, because a dry run on a shared one would
    // overwrite the real flight.
    EXPECT_NE(ball->GetBall().Get(), ball->dryRunBall().Get());
    for (const Ref<Ball>& simulator : {ball->GetBall(), ball->dryRunBall()}) {
        EXPECT_EQ(simulator->timeScale(), 0.5f);
        EXPECT_NEAR(simulator->ViewRadius(), 0.0365f, 1e-6f);
    }
    EXPECT_TRUE(pools->Spawn("EventBall"));
}

}  // namespace
}  // namespace Korvex
