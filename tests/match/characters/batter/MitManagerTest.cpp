#include "src/match/rules/control/InGameControlManager.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex::Testing {
namespace {

using MitManagerTest = BattingTest;

TEST_F(MitManagerTest, SwingTimingGradesFollowTheZoneWindows) {
    // The swing zone reaches 0.5 m in front of its centre and 0.5 m behind; the lock zone opens 1.0 m in front.
    struct Case {
        float z;
        TimingType grade;
    };
    for (const Case& c : {
             Case{0.025f, TimingType::Perfect},                                   // 0.05 of the fore length
             Case{0.1f, TimingType::Good},                                        // 0.2
             Case{0.25f, TimingType::Normal},                                     // 0.5
             Case{0.45f, TimingType::Normal},                                     // 0.9: still inside the zone
             Case{0.5f, TimingType::Normal},                                      // exactly at the front edge
             Case{0.6f, TimingType::Bad},                                         // in front, and the cursor may lock
             Case{1.1f, TimingType::Miss},                                        // too early even to lock
             Case{-0.01f, TimingType::Perfect}, Case{-0.5f, TimingType::Normal},  // exactly at the back edge
             Case{-0.51f, TimingType::Bad},                                       // too late
         }) {
        EXPECT_EQ(m_Mit->CalcSwingTiming(c.z), c.grade) << c.z;
    }

    // The same measure as a share of the reach, beyond the zone's edges too, as the timing circle plans with it.
    for (const auto& [z, rate] : {std::pair{0.25f, 0.5f}, {0.0f, 0.0f}, {1.0f, 2.0f}, {-0.25f, -0.5f}, {-0.75f, -1.5f}})
        EXPECT_FLOAT_EQ(m_Mit->SwingTimingRateAt(z), rate) << z;

    // The powerful swing shrinks the windows to 0.375 m: 0.25 m in front is 0.5 of 0.5 m, but 0.67 of 0.375 m.
    Settings().PowerfulMode = true;
    EXPECT_FLOAT_EQ(m_Mit->SwingTimingRateAt(0.75f), 2.0f);
    EXPECT_EQ(m_Mit->CalcSwingTiming(0.1f), TimingType::Good);
    EXPECT_EQ(m_Mit->CalcSwingTiming(0.25f), TimingType::Normal);
    EXPECT_EQ(m_Mit->CalcSwingTiming(0.4f), TimingType::Bad);
    EXPECT_EQ(m_Mit->CalcSwingTiming(-0.4f), TimingType::Bad);
    Settings().BuntMode = true;
    EXPECT_EQ(m_Mit->CalcSwingTiming(0.4f), TimingType::Normal);
}

TEST(SwingJudgementTest, ASwingIsJudgedOneFullRateFrameAfterTheFrameThatReadItsPress) {
    // At the full rate, at the end of the frame after; in longer frames, at the end of the frame that read the press
    // with the ball a full-rate frame further, never a whole long frame later; in shorter ones, after as many ends.
    struct Case {
        float frame;
        int frameEnds;
        float beyond;
    };
    for (const Case& c : {Case{1.0f / 60, 1, 0.0f}, Case{1.0f / 30, 0, 1.0f / 60}, Case{1.0f / 20, 0, 1.0f / 60},
                          Case{1.0f / 14, 0, 1.0f / 60}, Case{1.0f / 120, 2, 0.0f}, Case{1.0f / 90, 1, 1.0f / 180}}) {
        const MitManager::SwingJudgement judgement = MitManager::SwingJudgementAfter(c.frame);
        EXPECT_EQ(judgement.frameEnds, c.frameEnds) << c.frame;
        EXPECT_NEAR(judgement.beyond, c.beyond, 1e-6f) << c.frame;
    }
}

TEST_F(MitManagerTest, TheZoneHoldsItsLowerEdgesAndTheFluctuationShrinksItAroundItsCentre) {
    const float left = -kZoneWidth / 2;
    const float bottom = kZoneY - kZoneHeight / 2;
    EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(left, bottom, 0)), CatchType::Catcher_Strike);
    EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(-left, kZoneY, 0)), CatchType::Catcher_Ball);
    EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(0, bottom + kZoneHeight, 0)), CatchType::Catcher_Ball);
    EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(left - 0.001f, kZoneY, 0)), CatchType::Catcher_Ball);

    // Every pitch changes the zone by up to 20 mm across and 30 mm up and down.
    const Ref<InGameControlManager> control = SceneObject::Create("Control")->AddComponent<InGameControlManager>();
    RunFrames(1);
    const auto draws = [&] {
        return control->randomCount()[static_cast<size_t>(InGameControlManager::RandomType::StrikeZone)];
    };
    const uint32_t before = draws();
    m_Mit->ResetStrikeZoneFluctuation();
    EXPECT_EQ(draws() - before, 1U);  // a 0 % chance draws once and leaves the zone alone
    EXPECT_EQ(m_Mit->StrikeZoneFluctuation(), Vector2());

    SetConfig(ConfigParameter::StrikeZone_Fluctuation, {20, 30, 100});
    bool shrank = false;
    for (int pitch = 0; pitch < 20 && !shrank; ++pitch) {
        const uint32_t start = draws();
        m_Mit->ResetStrikeZoneFluctuation();
        EXPECT_EQ(draws() - start, 3U);
        const Vector2 change = m_Mit->StrikeZoneFluctuation();
        EXPECT_LE(std::abs(change.x), 0.02f);
        EXPECT_LE(std::abs(change.y), 0.03f);
        if (change.x < -0.002f) {
            shrank = true;
            // Shrunk around its centre: the old left edge is now a ball, a point just inside the new one a strike.
            EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(left, kZoneY, 0)), CatchType::Catcher_Ball);
            EXPECT_EQ(m_Mit->JudgeCatcherResultInternal(Vector3(left - change.x / 2 + 0.0005f, kZoneY, 0)),
                      CatchType::Catcher_Strike);
        }
    }
    EXPECT_TRUE(shrank);
}

TEST_F(MitManagerTest, RatesAndTheLateralPlaceMapTheZoneEdges) {
    EXPECT_EQ(m_Mit->GetPositionRateOnStrikeZone(Vector3(kZoneWidth / 2, kZoneY - kZoneHeight / 2, 0)), Vector2(1, -1));
    EXPECT_EQ(m_Mit->GetPositionRateOnStrikeZoneClamp(Vector3(kZoneWidth, kZoneY, 0)), Vector2(1, 0));
    m_Mit->UpdateImpactPosition(Vector2(-0.5f, 0.5f));
    EXPECT_FLOAT_EQ(m_Marker->Position().x, -kZoneWidth / 4);
    EXPECT_FLOAT_EQ(m_Marker->Position().y, kZoneY + kZoneHeight / 4);
    EXPECT_FLOAT_EQ(m_Mit->GetBallInoutOnStrikeZone(), 0.25f);
    m_Mit->UpdateImpactPositionXY(Vector3(1.0f, 0.8f, 3.0f));
    EXPECT_FLOAT_EQ(m_Mit->GetBallInoutOnStrikeZone(), 1.0f);
    EXPECT_FLOAT_EQ(m_Marker->Position().z, 0.0f);
    m_Mit->UpdateImpactPositionXY(Vector3(-1.0f, 0.8f, 0.0f));
    EXPECT_FLOAT_EQ(m_Mit->GetBallInoutOnStrikeZone(), 0.0f);
}

TEST_F(MitManagerTest, AMissedPitchTimingWeakensTheHitLikeABadOne) {
    EXPECT_FLOAT_EQ(m_Mit->GetAdjPitcherTimingForce(PitchingTimingResult::Perfect), 0.9f);
    EXPECT_FLOAT_EQ(m_Mit->GetAdjPitcherTimingForce(PitchingTimingResult::Nice), 1.0f);
    EXPECT_FLOAT_EQ(m_Mit->GetAdjPitcherTimingForce(PitchingTimingResult::Miss), 1.1f);
}

}  // namespace
}  // namespace Korvex::Testing
