#include <gtest/gtest.h>

#include "src/match/rules/ScoreRecords.h"
#include "tests/support/drive/MatchRunner.h"

namespace Testing::Drive {
namespace {

using Korvex::BattingRecord;
using Korvex::BattingResultType;

TEST(StallWatchTest, OnlyAWholeSpanWithoutChangeIsAStall) {
    StallWatch watch(120);
    EXPECT_FALSE(watch.Observe("0-0 0 out", 10));
    EXPECT_FALSE(watch.Observe("0-0 0 out", 129.9));
    // A change of the count starts the span again.
    EXPECT_FALSE(watch.Observe("1-0 0 out", 129.95));
    EXPECT_FALSE(watch.Observe("1-0 0 out", 249.9));
    EXPECT_TRUE(watch.Observe("1-0 0 out", 249.95));
    // Coming back to an earlier standing is a change too.
    EXPECT_FALSE(watch.Observe("0-0 0 out", 250));
}

BattingRecord Record(int id, BattingResultType result, uint64_t pitcher) {
    BattingRecord record;
    record.Id = id;
    record.PlayerId = 100 + id;
    record.Result = result;
    record.PitcherId = pitcher;
    record.HomeinPlayerIds = {7};
    return record;
}

TEST(PlayLogHashTest, EqualPlaysGiveEqualHashesAndAnyDifferenceShows) {
    const std::vector<BattingRecord> away = {Record(1, BattingResultType::LeftHit, 9),
                                             Record(2, BattingResultType::StruckOutSwinging, 9)};
    const std::vector<BattingRecord> home = {Record(1, BattingResultType::FourBall, 8)};
    const uint64_t hash = PlayLogHash(away, home);
    EXPECT_EQ(hash, PlayLogHash(std::vector(away), std::vector(home)));

    std::vector<BattingRecord> otherPitcher = away;
    otherPitcher[1].PitcherId = 10;
    std::vector<BattingRecord> otherRunner = away;
    otherRunner[0].HomeinPlayerIds = {8};
    const std::vector<BattingRecord> reordered = {away[1], away[0]};
    EXPECT_NE(hash, PlayLogHash(otherPitcher, home));
    EXPECT_NE(hash, PlayLogHash(otherRunner, home));
    EXPECT_NE(hash, PlayLogHash(reordered, home));
    // The same plays on the other side are another match.
    const std::vector<BattingRecord> all = {away[0], away[1], home[0]};
    EXPECT_NE(PlayLogHash(all, {}), PlayLogHash({}, all));
}

TEST(MatchLineTest, TheOutcomeIsQuotedAsJson) {
    MatchLine line;
    line.seed = 3;
    line.outcome = "error: \"bat\" at C:\\x\n";
    const std::string json = line.ToJson();
    EXPECT_NE(json.find(R"("outcome":"error: \"bat\" at C:\\x\u000a")"), std::string::npos) << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace Testing::Drive
