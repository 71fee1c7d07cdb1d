/*
 * Pins down the batter's decision helpers in BattingUtil: the course a pitch point falls in, the
 * data row a situation selects, and the choices to swing, miss, pick a trend and shape the
 * contact. The fixture holds a control manager with a fixed seed, so sequences that use its random
 * stream repeat from run to run. Several tests also count draws, because a decision settled by
 * rule must leave the stream untouched. An empty AiDataModel stands for missing rows, and one
 * filled row shows the path that does draw.
 */
#include <set>

#include "src/data/records/MatchMasterRecords.h"
#include "src/match/ai/batter/BattingUtil.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using C = BattingUtil::Course52;

class BattingUtilTest : public EngineTest {
protected:
    // The member initialiser below has already run when this body starts, so m_Control exists
    // here.
    BattingUtilTest() { m_Control->SetRandomSeed(7); }

    // Counts the draws taken from the Default stream; comparing it around calls shows whether a
    // decision was rolled or settled by rule.
    uint32_t Draws() const {
        return m_Control->randomCount()[static_cast<size_t>(InGameControlManager::RandomType::Default)];
    }

    Ref<InGameControlManager> m_Control = SceneObject::Create("Control")->AddComponent<InGameControlManager>();
};

TEST_F(BattingUtilTest, CoursesAreFoundByBandAndQuarter) {
    // The nearest float to one third, used as a band edge: a point exactly on it already belongs
    // to the outer band, C09 and not C15.
    constexpr float third = 0.33333334f;
    const struct {
        Vector2 p;
        C course;
    } cases[] = {
        {{0.0f, 0.0f}, C::C15},  {{-0.1f, 0.1f}, C::C21},  {{-0.1f, -0.1f}, C::C22}, {{0.1f, -0.1f}, C::C16},
        {{third, 0.0f}, C::C09}, {{0.9f, 0.9f}, C::C01},   {{1.1f, 0.5f}, C::C37},   {{-0.5f, -1.1f}, C::C42},
        {{1.5f, 0.2f}, C::C46},  {{-1.5f, -0.2f}, C::C51}, {{0.3f, 1.5f}, C::C48},   {{1.2f, 1.5f}, C::C45},
        {{1.5f, 1.2f}, C::C45},  {{-1.2f, -1.5f}, C::C52}, {{1.8f, 1.8f}, C::C52},
    };
    // Zero counts with the positive side, so the origin gives C15 while (-0.1, 0.1) gives C21. Far
    // outside, (1.8, 1.8) ends in C52 although both its coordinates are positive.
    for (const auto& c : cases) {
        EXPECT_EQ(BattingUtil::FindCourse52(c.p), c.course) << c.p.x << ", " << c.p.y;
    }
}

TEST_F(BattingUtilTest, RowIdsFollowTheSituation) {
    EXPECT_EQ(BattingUtil::GetSwingDataId(BatterType::Aggressive, true, true, false, PitchCategory3::Straight), 1);
    EXPECT_EQ(BattingUtil::GetSwingDataId(BatterType::Defenseive, false, false, true, PitchCategory3::Fork), 72);
    // Ids start at 1. Normal skips the 24 rows of Aggressive, the second and third flags add 6 and
    // 3 between them, and Curve is the second of three categories: 24 + 6 + 3 + 2 = 35.
    EXPECT_EQ(BattingUtil::GetSwingDataId(BatterType::Normal, true, false, true, PitchCategory3::Curve),
              24 + 6 + 3 + 2);
    // An unknown batter type and an unknown pitch category fall back to the first of their kind,
    // so the id is still a usable row.
    EXPECT_EQ(BattingUtil::GetSwingDataId(BatterType::Unknown, true, true, false, PitchCategory3::Unknown), 1);
    EXPECT_EQ(BattingUtil::GetBattingDataId(true, PitchCurveType::Straight, Course9::RightHigh), 1);
    EXPECT_EQ(BattingUtil::GetBattingDataId(false, PitchCurveType::Curve, Course9::LeftLow), 36);
}

TEST_F(BattingUtilTest, ABadlyTimedPitchIsSwungAtInTheZoneAndNeverMissedWithoutADraw) {
    const AiDataModel data;
    // The first element spells out std::pair so that the list's type can be deduced; the second
    // takes it over. The zone edge is inclusive: 1.0 is swung at, 1.01 is not.
    for (const auto& [point, swings] : {std::pair{Vector2(1.0f, -1.0f), true}, {Vector2(1.01f, 0.0f), false}}) {
        EXPECT_EQ(BattingUtil::SelectSwing(BattingCpuLevel::Normal, data, BatterType::Normal, false, false, false,
                                           PitchCategory3::Straight, point, point, 140.0f, BattingCpuThinkingType::Auto,
                                           PitchingTimingResult::Bad),
                  swings);
    }
    EXPECT_FALSE(BattingUtil::SelectWhiff(BattingCpuLevel::Normal, data, BatterType::Normal, false, false, false,
                                          PitchCategory3::Straight, Vector2(0, 0), 50, 140.0f, 0.0f,
                                          PitchingTimingResult::Miss, {PitchType::Straight},
                                          {PitchCourseDirection::MiddleCenter}, StrikezoneAreaAttribute::Normal, 0));
    // Without its row the batter takes and misses, also without a draw.
    EXPECT_FALSE(BattingUtil::SelectSwing(BattingCpuLevel::Normal, data, BatterType::Normal, false, false, false,
                                          PitchCategory3::Straight, Vector2(0, 0), Vector2(0, 0), 140.0f,
                                          BattingCpuThinkingType::Auto, PitchingTimingResult::Nice));
    EXPECT_EQ(Draws(), 0u);

    AiDataModel rows;
    // The row is keyed by the same situation that is passed to SelectSwing below, otherwise it
    // would not be found. It has one entry for each of the 52 courses.
    rows.swingData.push_back({static_cast<uint16_t>(BattingUtil::GetSwingDataId(BatterType::Normal, false, false, false,
                                                                                PitchCategory3::Straight)),
                              std::vector<uint16_t>(52, 100)});
    EXPECT_TRUE(BattingUtil::SelectSwing(BattingCpuLevel::Normal, rows, BatterType::Normal, false, false, false,
                                         PitchCategory3::Straight, Vector2(0, 0), Vector2(0, 0), 140.0f,
                                         BattingCpuThinkingType::Auto, PitchingTimingResult::Nice));
    // Even a certain outcome of 100 costs one draw, so the stream advances whenever the row is
    // consulted.
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(BattingUtilTest, TheTrendDrawCoversOnlyTheFourCornerTrends) {
    // Liners and the centre take the whole range of the draw: what is left goes to the left grounder.
    BattingDataModel full{};
    // centerLiner and centerFly add up to 60 + 40 = 100, so not even a rightFly of 100 can be
    // chosen.
    full.leftGrounder = 5;
    full.centerLiner = 60;
    full.centerFly = 40;
    full.rightFly = 100;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BattingUtil::SelectTrend(full), BattedBallTrend::GrounderLeft);

    BattingDataModel corners{};
    corners.leftGrounder = 25;
    corners.leftFly = 25;
    corners.rightGrounder = 25;
    corners.rightFly = 25;
    std::set<BattedBallTrend> seen;
    for (int i = 0; i < 200; ++i) seen.insert(BattingUtil::SelectTrend(corners));
    // Comparing whole sets checks two things at once: each corner trend turns up, and no other
    // trend does.
    EXPECT_EQ(seen, (std::set<BattedBallTrend>{BattedBallTrend::GrounderLeft, BattedBallTrend::FlyLeft,
                                               BattedBallTrend::GrounderRight, BattedBallTrend::FlyRight}));
}

TEST_F(BattingUtilTest, TheForcedContactKeepsTheAimInsideTheBand) {
    for (int i = 0; i < 50; ++i) {
        for (const BattedBallTrend trend : {BattedBallTrend::GrounderLeft, BattedBallTrend::FlyRight}) {
            // The point lies close to a corner of the band, where a contact offset could easily
            // push the aim out.
            const Vector2 p(0.95f, -0.95f);
            const Vector3 hit =
                BattingUtil::SelectHitParameter(BattingCpuLevel::Normal, PitchingTimingResult::Nice,
                                                PitchType::Straight, StrikezoneAreaAttribute::Normal, trend, false, p);
            // The x axis is mirrored for the aim. With -p.x = -0.95, hit.x may run from -1.95 to
            // 0.05 before the aim leaves -1 to 1; the small tolerance absorbs float rounding.
            EXPECT_LE(std::abs(-p.x - hit.x), 1.0f + 1e-5f);
            EXPECT_LE(std::abs(p.y - hit.y), 1.0f + 1e-5f);
            // A right-handed batter pulls to the left: the right-field trend times the contact the other way.
            if (trend == BattedBallTrend::FlyRight) {
                EXPECT_LE(hit.z, 0.0f);
            } else {
                EXPECT_GE(hit.z, 0.0f);
                EXPECT_LE(hit.y, 0.0f);  // a grounder meets the ball above its centre
            }
        }
    }
    // A meet of 0 divides by one and stays a whole division.
    EXPECT_GE(BattingUtil::GetPowerfulModeLevel(0, 80), 1);
}

}  // namespace
}  // namespace Testing
