#include <gtest/gtest.h>

#include "src/data/records/ScoreRecords.h"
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

/// A match in which both sides did everything the mix check asks.
MatchLine MixedMatch() {
    MatchLine line;
    for (SideLine* side : {&line.away, &line.home}) {
        side->takes = 40;
        side->swings = 30;
        side->fouls = 10;
        side->misses = 5;
    }
    for (PitchingLine* pitching : {&line.awayPitching, &line.homePitching}) {
        pitching->types = {{"Straight", 30}, {"Slider", 10}, {"Curve", 5}};
        pitching->courses = {
            {"TopInner", 4}, {"MiddleCenter", 20}, {"BottomOuter", 9}, {"MiddleInner", 3}, {"TopOuter", 9}};
        // A tired starter after two runs, then a fresh reliever after none: both may go.
        pitching->changes = {{.inning = 6, .stamina = 10, .maxStamina = 120, .runs = 2, .pitches = 80, .starter = true},
                             {.inning = 8, .stamina = 70, .maxStamina = 80, .runs = 0, .pitches = 12}};
    }
    return line;
}

TEST(MixFaultsTest, TellsEachThingASideLacked) {
    EXPECT_TRUE(MixFaults(MixedMatch()).empty());

    MatchLine line = MixedMatch();
    line.awayPitching.types.erase("Curve");
    line.homePitching.courses.erase("TopOuter");
    line.homePitching.courses["Out"] = 7;  // outside the zone is no cell of it
    line.home.fouls = 0;
    line.away.misses = 0;
    EXPECT_EQ(MixFaults(line), (std::vector<std::string>{
                                   "away pitchers threw 2 kinds of pitch", "away batters never missed",
                                   "home pitchers threw to 4 cells of the strike zone", "home batters never fouled"}));

    // A starter taken out with half his stamina after one run, or none, was taken out fresh.
    for (const int runs : {0, 1}) {
        line = MixedMatch();
        line.homePitching.changes[0] = {.inning = 3, .stamina = 60, .maxStamina = 120, .runs = runs, .starter = true};
        EXPECT_EQ(MixFaults(line), (std::vector<std::string>{"home starter left fresh in inning 3 with stamina 60 of "
                                                             "120 after " +
                                                             std::to_string(runs) + " runs"}));
    }
    line.homePitching.changes[0].runs = 2;
    EXPECT_TRUE(MixFaults(line).empty());
    line.homePitching.changes[0] = {.inning = 3, .stamina = 59, .maxStamina = 120, .runs = 1, .starter = true};
    EXPECT_TRUE(MixFaults(line).empty());
}

TEST(MatchLineTest, ASidesEarnedRunsAreThoseChargedInItsRecordsACutOffAtBatsToo) {
    // A two-run home run of which one run is earned, and a run on a wild pitch charged as earned in the at-bat that the
    // third out cut off.
    const std::vector<BattingRecord> away{
        {.Result = BattingResultType::LeftHomeRun, .RunsAllowedPitcherIds = {7, 7}, .ErPitcherIds = {7}},
        {.Result = BattingResultType::MidstreamEnd, .RunsAllowedPitcherIds = {7}, .ErPitcherIds = {7}}};
    const SideLine line = Batting(away, {}, 3);
    EXPECT_EQ(line.earnedRuns, 2);
    EXPECT_EQ(line.pa, 1);
    EXPECT_NE(SideJson(line).find(R"("homers":1,"earned_runs":2,)"), std::string::npos) << SideJson(line);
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
