/*
 * Fills in two plain records by hand and checks the answers they work out: whether a missed catch
 * goes on the books as an error, and how many runs, batted-in runs and occupied bases a batting
 * result gives.
 */
#include "engine/reflect/Codec.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Testing {
namespace {

using namespace Korvex;

TEST(CatchErrorInfoTest, OnlyAPlainCatchOfAFieldableBallIsAnError) {
    CatchErrorInfo miss{.Role = RoleType::Short, .ErrorType = CatchErrorType::Fumble};
    EXPECT_TRUE(miss.IsErrorRecord());
    // A diving try is still an error but no longer one for the record, which is where IsError and
    // IsErrorRecord part.
    miss.CatchType = BattedBallCatchType::Diving;
    EXPECT_TRUE(miss.IsError());
    EXPECT_FALSE(miss.IsErrorRecord());
    miss = {.Role = RoleType::Left, .ErrorType = CatchErrorType::Tunnel, .IsTooHotHit = true};
    EXPECT_FALSE(miss.IsErrorRecord());
    miss = {.Role = RoleType::Runner, .ErrorType = CatchErrorType::Fumble};
    EXPECT_FALSE(miss.IsError());
    miss.Clear();
    EXPECT_EQ(miss.Role, RoleType::Unassigned);
}

TEST(BattingDataTest, RunsBattedInLeaveOutErrorsAndDoublePlays) {
    BattingData data;
    data.HomeinRunnerIds = {1, 2};
    data.BattingResultType = BattingResultType::ShortError;
    EXPECT_EQ(data.AddedScore(), 2);
    EXPECT_EQ(data.Rbi(), 0);
    data.BattingResultType = BattingResultType::ShortDoublePlay;
    EXPECT_EQ(data.Rbi(), 0);
    data.BattingResultType = BattingResultType::FieldersChoice;
    EXPECT_EQ(data.Rbi(), 2);
    // The ids stand for first, second and third in that order and 0 is an empty base, so {0, 7, 0}
    // puts one runner on second.
    data.BeforeRunnerIds = {0, 7, 0};
    const DiamondCountData bases = data.BeforeDiamond();
    EXPECT_TRUE(bases.second && !bases.first && !bases.third);
    // A list with no entries at all must also read as empty bases.
    data.BeforeRunnerIds.clear();
    EXPECT_FALSE(data.BeforeDiamond().IsRunner());
}

}  // namespace
}  // namespace Testing
