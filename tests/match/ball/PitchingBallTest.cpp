/*
 * Checks the flight that Simulate computes for a pitch: its steps, its slowdown, its break at the
 * plate and the path it leaves behind. A simulation is read in two ways: FrameBallParams holds
 * fixed steps of 1/30 s, while GetPointAt reads a history whose density follows the time scale.
 * The ball flies toward falling z, past the plate to a catcher at negative z. Several tests
 * compare pitches that differ in one input, so that the difference isolates one rule.
 */
#include "engine/scene/SceneObject.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/match/ball/pitch/PitchPath.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

const Vector3 kRelease(0.4f, 1.8f, 17.4f);
const Vector3 kZoneCenter(0.0f, 0.8f, 0.0f);
constexpr float kZoneWidth = 0.43f;
constexpr float kZoneHeight = 0.6f;

// The time scale is set before Simulate is called, because it decides how many history entries the
// simulation produces.
Ref<PitchingBall> MakePitch(float timeScale = 1.0f) {
    const Ref<PitchingBall> ball = SceneObject::Create("pitch")->AddComponent<PitchingBall>();
    ball->SetTimeScale(timeScale);
    return ball;
}

/// The history entry nearest the plate, where the ball passes over it.
Vector3 PointOverPlate(const PitchingBall& ball, float plateZ) {
    for (int f = 1; f < ball.GetTotalFrame(); ++f) {
        if (ball.GetPointAt(f).z <= plateZ) {
            // The crossing lies between two entries, so it is interpolated by the share of the
            // step covered when z reaches plateZ: from z 0.6 to -0.4 with the plate at 0 the share
            // is 0.6. For a pitch that starts in front of the plate, a.z is above b.z here, so the
            // divisor is not zero.
            const Vector3 a = ball.GetPointAt(f - 1);
            const Vector3 b = ball.GetPointAt(f);
            return Vector3::Lerp(a, b, (a.z - plateZ) / (a.z - b.z));
        }
    }
    // If none of the searched entries reaches the plate, the last point stands in for the
    // crossing.
    return ball.GetLastPoint();
}

/// Two kinds of the catalogue with their paths, as the master data gives them.
PitchInfo MakeCatalogue() {
    // Ids start at 1, so the row of a kind is its enum value minus 1; rows not named below keep
    // their defaults apart from the id.
    std::vector<BreakingModel> rows(static_cast<size_t>(PitchType::NUM) - 1);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].id = static_cast<int>(i) + 1;
    rows[static_cast<int>(PitchType::Slider) - 1].terminalVelocity = 0.895f;
    rows[static_cast<int>(PitchType::Fork) - 1].terminalVelocity = 0.894f;
    std::vector<BreakingPathModel> paths(2);
    paths[0] = {.breakingBallId = static_cast<int>(PitchType::Slider),
                .animationStartZ = 12,
                .inflectionZRate = 55,
                .inflectionX = -0.096f,
                .inflectionY = -0.015f,
                .strength = 2,
                .unitChangeX = -0.32f,
                .unitChangeY = -0.05f};
    paths[1] = {.breakingBallId = static_cast<int>(PitchType::Fork),
                .animationStartZ = 12,
                .inflectionZRate = 55,
                .inflectionX = 0,
                .inflectionY = -0.108f,
                .strength = 2.6f,
                .unitChangeX = 0,
                .unitChangeY = -0.36f};
    return PitchInfo(rows, paths);
}

using PitchingBallTest = Testing::EngineTest;

TEST_F(PitchingBallTest, AStraightPitchFliesAtConstantSpeedThroughTheAimToTheCatcher) {
    const Ref<PitchingBall> ball = MakePitch();
    EXPECT_EQ(ball->GetTotalFrame(), 0);
    // Aimed straight ahead, so that the first step, which leaves along the launch direction, is on the line too, and
    // from a point that puts step 13 just behind the plate.
    const Vector3 release(0.4f, 1.8f, 17.3f);
    const Vector3 aim(release.x, release.y, 0.0f);
    // One step covers 40 / 30 = 1.333, so step 13 ends at 17.3 - 17.333 = -0.033. The bend has
    // only this small gap to spread, which keeps the steps within the 0.01 allowed below.
    ball->Simulate(release, Vector3(0, 0, -40), Vector3::Zero, aim, Vector2(), 1.0f, 2.0f, false);

    const Vector3 direction = (aim - release).Normalized();
    const auto& records = ball->FrameBallParams();
    for (int i = 1; i < ball->FrameBallCount(); ++i) {
        const Vector3 step = records[static_cast<size_t>(i)].pos - records[static_cast<size_t>(i - 1)].pos;
        // The bend only spreads the gap between the last step and the plate over the steps.
        ASSERT_NEAR(step.Length(), 40.0f / 30.0f, 0.01f) << i;
        ASSERT_NEAR(Vector3::Dot(step.Normalized(), direction), 1.0f, 1e-5f) << i;
    }
    EXPECT_EQ(PointOverPlate(*ball, 0.0f), aim);
    EXPECT_NEAR(ball->GetPointAtCatcherCatch().z, PitchingBall::CatcherHandPointZ, 1e-5f);
    EXPECT_TRUE(ball->GetPointAt(ball->GetTotalFrame()).Equals(ball->GetPointAtCatcherCatch()));
    // The float overload takes a share of the flight and the int overload an entry number, so 1.0f
    // means the end while the plain 0 below means the release.
    EXPECT_TRUE(ball->GetPointAt(1.0f).Equals(ball->GetPointAtCatcherCatch()));
    EXPECT_TRUE(ball->GetPointAt(0).Equals(release));
}

TEST_F(PitchingBallTest, APitchSlowsTowardItsTerminalSpeedAndKeepsItBehindThePlate) {
    const Ref<PitchingBall> ball = MakePitch();
    ball->Simulate(kRelease, Vector3(0, 0, -40), Vector3::Zero, kZoneCenter, Vector2(), 0.9f, 1.0f, false);
    const auto& records = ball->FrameBallParams();
    float previous = Math::Infinity;
    for (int i = 1; i < ball->FrameBallCount(); ++i) {
        const float speed = records[static_cast<size_t>(i)].v.Length();
        EXPECT_LE(speed, previous + 1e-4f) << i;
        previous = speed;
        // The terminal factor 0.9 of the launch speed 40 gives 36, which must hold for each step
        // that starts at or behind the plate.
        if (records[static_cast<size_t>(i - 1)].pos.z <= 0.0f) EXPECT_NEAR(speed, 36.0f, 1e-3f) << i;
    }
    EXPECT_GT(ball->t(), 17.4f / 40.0f);
}

TEST_F(PitchingBallTest, TheBreakOfTheCatalogueMovesThePitchAcrossThePlate) {
    const PitchInfo catalogue = MakeCatalogue();
    const auto throwPitch = [&](PitchType type, bool isLeftHand) {
        const Ref<PitchingBall> ball = MakePitch(0.5f);
        // The aim is moved back by half the break, so the crossing ends half a break past the zone
        // centre. The slider's change is (-0.16, -0.025): aimed at x 0.08, it crosses at -0.08.
        // For a left-hander the aim is mirrored here by side, but change is passed unmirrored,
        // because Simulate turns it over for isLeftHand.
        const Vector2 change = catalogue.GetBreakingPathInfo(type)->UnitChange() * 0.5f;
        const float side = isLeftHand ? -1.0f : 1.0f;
        const Vector3 aim = kZoneCenter - Vector3(change.x * side, change.y, 0) * 0.5f;
        ball->Simulate(kRelease, Vector3(0, 0, -38), Vector3::Zero, aim, change,
                       catalogue.GetPitchParameter(type).TerminalVelocity, catalogue.GetStrength(type), isLeftHand);
        return ball;
    };
    const Ref<PitchingBall> slider = throwPitch(PitchType::Slider, false);
    const Ref<PitchingBall> fork = throwPitch(PitchType::Fork, false);
    const Ref<PitchingBall> leftSlider = throwPitch(PitchType::Slider, true);

    for (const Ref<PitchingBall>& ball : {slider, fork, leftSlider}) {
        const Vector3 over = PointOverPlate(*ball, 0.0f);
        EXPECT_EQ(over, ball->PointOnStrikeZone());
        EXPECT_LT(Math::Abs(over.x - kZoneCenter.x) * 2, kZoneWidth);
        EXPECT_LT(Math::Abs(over.y - kZoneCenter.y) * 2, kZoneHeight);
    }
    // Aimed at one point, the slider runs off to the glove side and the fork drops.
    const Vector3 sliderOver = PointOverPlate(*slider, 0.0f);
    const Vector3 forkOver = PointOverPlate(*fork, 0.0f);
    EXPECT_LT(sliderOver.x, kZoneCenter.x - 0.05f);
    EXPECT_LT(forkOver.y, kZoneCenter.y - 0.05f);
    EXPECT_GT((sliderOver - forkOver).Length(), 0.05f);
    // A left-hander's slider breaks the other way.
    EXPECT_GT(PointOverPlate(*leftSlider, 0.0f).x, kZoneCenter.x + 0.05f);
}

TEST_F(PitchingBallTest, TheBendGrowsWithThePowerOfTheCoveredSteps) {
    // One metre a step from z 15 puts the crossing of the plane at z 0.1 on record 15.
    const Vector3 start(0, 1, 15);
    const Vector3 aim(0, 1, 0.1f);
    const auto pitch = [&](const Vector2& change, float strength) {
        const Ref<PitchingBall> ball = MakePitch();
        ball->Simulate(start, Vector3(0, 0, -30), Vector3::Zero, aim, change, 1.0f, strength, false);
        return ball;
    };
    // Each reference has the strength of the pitch it is subtracted from, so the break is all that
    // differs.
    const Ref<PitchingBall> straight = pitch(Vector2(), 2.0f);
    const Ref<PitchingBall> bent = pitch(Vector2(0.9f, -0.45f), 2.0f);
    const Ref<PitchingBall> straightFlat = pitch(Vector2(), 1.0f);
    const Ref<PitchingBall> flat = pitch(Vector2(0.9f, -0.45f), 1.0f);

    // The break against the same pitch without one, which has the same steps and the same crossing.
    const auto moved = [](const Ref<PitchingBall>& ball, const Ref<PitchingBall>& reference, int j) {
        return ball->FrameBallParams()[static_cast<size_t>(j)].pos -
               reference->FrameBallParams()[static_cast<size_t>(j)].pos;
    };
    // Record j has j / 15 of the steps behind it, and its share of the break is that fraction
    // raised to the strength. Record 5 gets (1/3)^2 = 1/9 at strength 2 but 1/3 at strength 1,
    // record 10 gets (2/3)^2 = 4/9, and record 15 gets the whole break.
    const Vector3 offset(0.9f, -0.45f, 0);
    EXPECT_EQ(moved(bent, straight, 0), Vector3::Zero);
    EXPECT_EQ(moved(bent, straight, 5), offset / 9);
    EXPECT_EQ(moved(bent, straight, 10), offset * (4.0f / 9));
    EXPECT_EQ(moved(bent, straight, 15), offset);
    EXPECT_EQ(moved(flat, straightFlat, 5), offset / 3);
    EXPECT_EQ(moved(flat, straightFlat, 15), offset);
    // Behind the crossing the path runs on straight along its last step.
    const auto& records = bent->FrameBallParams();
    EXPECT_EQ(records[17].pos - records[16].pos, records[15].pos - records[14].pos);
}

TEST_F(PitchingBallTest, TheHistoryFollowsTheTimeScale) {
    const Ref<PitchingBall> whole = MakePitch(1.0f);
    const Ref<PitchingBall> half = MakePitch(0.5f);
    for (const Ref<PitchingBall>& ball : {whole, half}) {
        ball->Simulate(kRelease, Vector3(0.5f, 1, -40), Vector3::Zero, kZoneCenter, Vector2(0.1f, -0.2f), 0.9f, 2.0f,
                       false);
    }
    // At half the time scale the same flight fills twice as many entries, so entry 2k of the
    // half-scale history must equal entry k of the other.
    EXPECT_EQ(half->GetTotalFrame(), 2 * whole->GetTotalFrame());
    for (int k = 0; k + 1 < whole->GetTotalFrame(); ++k) {
        ASSERT_TRUE(half->GetPointAt(2 * k).Equals(whole->GetPointAt(k))) << k;
    }
}

TEST_F(PitchingBallTest, TheSamePitchGivesTheSamePathBitForBit) {
    const Ref<PitchingBall> first = MakePitch(0.5f);
    const Ref<PitchingBall> second = MakePitch(0.5f);
    const auto pitch = [](PitchingBall& ball, float speed) {
        ball.Simulate(kRelease, Vector3(0.3f, 0.8f, -speed), Vector3::Zero, Vector3(-0.13f, 0.71f, 0.0f),
                      Vector2(0.17f, -0.29f), 0.893f, 2.6f, true);
    };
    pitch(*first, 39.7f);
    // The second ball throws a different pitch first, so anything Simulate carried over from it
    // would show up in the comparison.
    pitch(*second, 31.0f);
    pitch(*second, 39.7f);
    ASSERT_EQ(first->GetTotalFrame(), second->GetTotalFrame());
    for (int f = 0; f <= first->GetTotalFrame(); ++f) {
        ASSERT_TRUE(first->GetPointAt(f).Equals(second->GetPointAt(f))) << f;
    }
}

TEST_F(PitchingBallTest, APitchPathIsSampledByTheShareOfItsLength) {
    PitchPath path;
    EXPECT_TRUE(path.GetPoint(0.5f).Equals(Vector3::Zero));
    // A straight chain with handles a third of each segment long runs at even speed.
    path.Build({{Vector3(0, 1, 18), Vector3(0, 0, -2)},
                {Vector3(0, 1, 12), Vector3(0, 0, -2)},
                {Vector3(0, 1, 0), Vector3(0, 0, -4)}},
               Vector3(0, 1, 0));
    ASSERT_TRUE(path.IsValidPath());
    EXPECT_NEAR(path.PathLength(), 18.0f, 1e-3f);
    // The share counts length, not segments: 0.5 of the 18 lies at z 9, whereas the middle node
    // lies at 12.
    for (const float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(path.GetPoint(t).z, 18.0f - 18.0f * t, 2e-3f) << t;
    }
    // The three points end at z 0, and the result continues their line to the catcher at z -0.95,
    // keeping the height.
    const Vector3 hand = PitchPath::FindCatcherHandPoint(Vector3(0, 1, 10), Vector3(0, 1, 5), Vector3(0, 1, 0));
    EXPECT_EQ(hand, Vector3(0, 1, -0.95f));
}

}  // namespace
}  // namespace Korvex
