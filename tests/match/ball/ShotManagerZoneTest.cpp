/*
 * Checks how the shot manager turns a pitch kind, a break level and a target into a break on the
 * strike-zone plane, and how it rates points near the zone. The constructor installs the
 * configuration and pitch data before it creates and sets up the manager, which the tests then
 * query directly. Zone positions are given as rates, where 0 is the centre and -1 and 1 are the
 * edges.
 */
#include <memory>

#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

/// The shot manager against the batting judge's strike zone: 0.43 x 0.6 m centred at (0, 0.8, 0).
class ShotManagerZoneTest : public Testing::BattingTest {
protected:
    ShotManagerZoneTest() {
        SetConfig(ConfigParameter::BreakingLevel2Value, {1, 7, 0.45f, 1.0f});
        std::vector<BreakingModel> rows(static_cast<size_t>(PitchType::NUM) - 1);
        for (size_t i = 0; i < rows.size(); ++i) rows[i].id = static_cast<int>(i) + 1;
        // The category decides whether a high end point costs break: the fork loses some, the
        // slider none.
        rows[static_cast<size_t>(PitchType::Fork) - 1].category = PitchCategory::Fork;
        rows[static_cast<size_t>(PitchType::Slider) - 1].category = PitchCategory::Slider;
        const std::vector<BreakingPathModel> paths{
            {.breakingBallId = static_cast<int>(PitchType::Fork), .unitChangeY = -0.36f},
            {.breakingBallId = static_cast<int>(PitchType::Slider), .unitChangeX = -0.32f}};
        m_Data->SetPitchData(std::make_shared<PitchInfo>(rows, paths));
        m_Shots = SceneObject::Create("Shots")->AddComponent<InGameBallShotManager>();
        m_Shots->Setup();
    }

    /// The point of the zone's plane at a strike-zone rate.
    static Vector3 AtRate(float x, float y) { return {x * kZoneWidth / 2, kZoneY + y * kZoneHeight / 2, 0.0f}; }

    Ref<InGameBallShotManager> m_Shots;
};

TEST_F(ShotManagerZoneTest, ADroppingPitchThatEndsHighKeepsLessOfItsBreakAndASliderKeepsAll) {
    const Vector2 fork = m_Shots->GetChangeOnStrikeZone(PitchType::Fork, 7, false);
    ASSERT_NEAR(fork.y, -0.36f, 1e-6f);
    struct Case {
        float endRateY;
        float kept;
    };
    // The kept share falls evenly from 1 at rate -0.333 to 0.5 at rate 1 and stays flat beyond
    // both. At 0.3335 half of the 1.333 span is covered, so 1 - 0.5 * 0.5 = 0.75 is kept.
    for (const Case& c :
         {Case{-1.0f, 1.0f}, Case{-0.333f, 1.0f}, Case{0.3335f, 0.75f}, Case{1.0f, 0.5f}, Case{1.5f, 0.5f}}) {
        const Vector2 change =
            m_Shots->GetChangeOnStrikeZoneWithEndPoint(AtRate(0, c.endRateY), PitchType::Fork, 7, false);
        EXPECT_NEAR(change.y, fork.y * c.kept, 1e-4f) << c.endRateY;
        EXPECT_EQ(m_Shots->GetChangeOnStrikeZoneWithEndPoint(AtRate(0, c.endRateY), PitchType::Slider, 7, false),
                  m_Shots->GetChangeOnStrikeZone(PitchType::Slider, 7, false));
    }
    // Aimed at the top of the zone the fork is judged where its whole break would take it: lower, so it keeps more.
    const Vector3 aim = AtRate(0, 1.0f);
    const Vector3 end = m_Shots->GetPositionOnStrikeZone(aim, PitchType::Fork, 7, false);
    // The aim 1.1 less the whole break 0.36 is 0.74, a rate of -0.2, so 1 - 0.5 * 0.133 / 1.333 =
    // 0.95 of the break is kept, not the 0.5 of rate 1.
    const float rate = (aim.y + fork.y - kZoneY) * 2 / kZoneHeight;
    EXPECT_NEAR(end.y - aim.y, fork.y * (1.0f - 0.5f * (rate + 0.333f) / 1.333f), 1e-4f);
}

TEST_F(ShotManagerZoneTest, APitchJustOutsideTheZoneIsNearAndWithoutABatterTheAreasAreNeutral) {
    struct Case {
        float x;
        float y;
        bool near;
    };
    // A point on the edge itself is not near. Sideways, rate 1.04 is 8.6 mm outside and near,
    // while 1.05 is 10.75 mm outside and no longer near.
    for (const Case& c : {Case{1.0f, 0.0f, false}, Case{1.04f, 0.0f, true}, Case{1.05f, 0.0f, false},
                          Case{0.0f, -1.03f, true}, Case{0.5f, 0.5f, false}}) {
        EXPECT_EQ(m_Shots->CalcNearStrikeBall(AtRate(c.x, c.y)), c.near) << c.x << " " << c.y;
    }
    EXPECT_EQ(m_Shots->CalcCourseDirection(AtRate(0.9f, 0.9f)), PitchCourseDirection::MiddleCenter);
    EXPECT_EQ(m_Shots->GetAreaDirection(Vector2(0.34f, 0.34f)), PitchCourseDirection::Out);
    EXPECT_EQ(m_Shots->GetAreaAttribute(PitchCourseDirection::TopInner), StrikezoneAreaAttribute::None);
}

}  // namespace
}  // namespace Korvex
