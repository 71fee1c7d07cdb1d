/*
 * Checks that replay records hold their own copies of the values passed in, and that a cleared
 * pitching record differs from a newly built one.
 */
#include <gtest/gtest.h>

#include "src/match/rules/control/ReplayData.h"

namespace Korvex {
namespace {

TEST(ReplayDataTest, RecordsKeepTheirValuesWhenTheSourcesMoveOn) {
    std::array<uint32_t, 4> counts = {3, 1, 4, 1};
    ReplayDataRandom random;
    random.Set(77, counts);
    // The record must not refer to this array: index 0 becomes 99 here, yet it still reads 3.
    counts[0] = 99;  // further draws
    EXPECT_EQ(random.RandomSeed, 77);
    EXPECT_EQ(random.RandomCount, (std::array<uint32_t, 4>{3, 1, 4, 1}));

    ReplayDataSituation situation;
    situation.SetSituation(4, false, true, 1, 2, 2, InGamePhaseType::Pitching, 3, 5, 77, counts);
    EXPECT_EQ(situation.ResultHomeScore, 3);
    EXPECT_EQ(situation.ResultAwayScore, 5);
    situation.SetResultScore(4, 5);
    EXPECT_EQ(situation.HomeScore, 3);
    EXPECT_EQ(situation.ResultHomeScore, 4);

    ReplayDataPitching pitching;
    EXPECT_EQ(pitching.CurrentStamina, 0);
    pitching.PlayerId = 12;
    // Stamina tells the two states apart: 0 after construction, 990 after Clear.
    pitching.Clear();
    EXPECT_EQ(pitching.PlayerId, 0U);
    EXPECT_EQ(pitching.CurrentStamina, 990);
    EXPECT_EQ(pitching.TimingResult, PitchingTimingResult::Nice);
}

}  // namespace
}  // namespace Korvex
