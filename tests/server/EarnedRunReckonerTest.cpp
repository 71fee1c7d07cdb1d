/*
 * Replays short half-innings through an EarnedRunReckoner and compares the pitchers charged with
 * runs, and those whose runs were earned, with what a score book would give. Plays are built as
 * variants by two small helpers, and Reckon feeds them in order to a single reckoner, gathering
 * what the at-bats return. Order matters, because an earlier error or out decides how a later run
 * counts. The last test drives a reckoner directly, so that it can change the half and look at the
 * suspended flag.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "server/handlers/matches/EarnedRunReckoner.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

using R = BattingResultType;

// The pitcher ids stay clear of the batter ids used below (1 to 4 and 11), so a runner's id
// returned in place of a pitcher's would fail the comparison.
constexpr uint64_t kStarter = 91;
constexpr uint64_t kReliever = 92;

/// One record of a half-inning, as a client sends it: an at-bat, with the outs it made, or a steal.
using Play = std::variant<BattingData, StealData>;

// The before and after lists have three places, first base to third, with 0 for an empty base: {3,
// 0, 1} is batter 3 on first and runner 1 on third. The home list has no fixed places; it names
// whoever scored, the batter included on a home run.
Play AtBat(uint64_t batter, R result, int outs, std::vector<uint64_t> before, std::vector<uint64_t> after,
           std::vector<uint64_t> home = {}, uint64_t pitcher = kStarter) {
    BattingData data{.BatterId = batter, .PitcherId = pitcher, .BattingResultType = result, .AddedOut = outs};
    data.BeforeRunnerIds = std::move(before);
    data.AfterRunnerIds = std::move(after);
    data.HomeinRunnerIds = std::move(home);
    return data;
}

// A steal has no batter and is put down to the starter, so a case that needs another pitcher on a
// steal cannot use this helper as it stands.
Play Steal(std::vector<uint64_t> before, std::vector<uint64_t> after, std::vector<uint64_t> home, int outs = 0) {
    StealData data{.PitcherId = kStarter, .AddedOut = outs};
    data.BeforeRunnerIds = std::move(before);
    data.AfterRunnerIds = std::move(after);
    data.HomeinRunnerIds = std::move(home);
    return data;
}

/// The runs charged over the plays of one half, and their earned runs.
EarnedRunReckoner::Runs Reckon(const std::vector<Play>& plays, int half = 0) {
    // One reckoner serves the whole list, since runners on base, outs and errors must carry over
    // from play to play.
    EarnedRunReckoner reckoning;
    EarnedRunReckoner::Runs all;
    for (const Play& play : plays) {
        if (const auto* atBat = std::get_if<BattingData>(&play)) {
            // The result holds pitcher ids, one entry a run, so a two-run homer off the starter
            // adds {kStarter, kStarter} to the charged list.
            const EarnedRunReckoner::Runs runs = reckoning.AtBat(half, *atBat, atBat->AddedOut);
            all.charged.insert(all.charged.end(), runs.charged.begin(), runs.charged.end());
            all.earned.insert(all.earned.end(), runs.earned.begin(), runs.earned.end());
        } else {
            // Nothing is collected here: a run scored on a steal is expected from the at-bat that
            // follows, which names the runner in its own home list. A case that ended on a steal
            // would therefore show no run for it.
            reckoning.Steal(half, std::get<StealData>(play));
        }
    }
    return all;
}

TEST(EarnedRunReckonerTest, RunsAreChargedAsTheScoreBookChargesThem) {
    using Ids = std::vector<uint64_t>;
    const Ids none{0, 0, 0};
    // Both lists are compared as vectors, so the order of the pitchers counts as well as their
    // number.
    struct Case {
        const char* what;
        std::vector<Play> plays;
        Ids charged;
        Ids earned;
    };
    // Take the error with two out: two grounders make two outs, and the error on batter 3 would
    // have been the third. The homer by batter 4 then charges two runs and earns none. With the
    // error before any out, runner 1 alone is unearned, so three runs are charged and two earned.
    const Case cases[] = {
        {"no play", {}, {}, {}},
        {"a solo home run", {AtBat(1, R::LeftHomeRun, 0, none, none, {1})}, {kStarter}, {kStarter}},
        {"an inside-the-park home run",
         {AtBat(1, R::InsideTheParkHomeRun, 0, none, none, {1})},
         {kStarter},
         {kStarter}},
        {"a single that drives home a runner who reached on a hit",
         {AtBat(1, R::LeftHit, 0, none, {1, 0, 0}), AtBat(2, R::CenterDouble, 0, {1, 0, 0}, {0, 2, 0}, {1})},
         {kStarter},
         {kStarter}},
        {"the runner who reached on an error scores on a home run",
         {AtBat(1, R::ShortError, 0, none, {1, 0, 0}), AtBat(2, R::RightHomeRun, 0, {1, 0, 0}, none, {1, 2})},
         {kStarter, kStarter},
         {kStarter}},
        {"the runner forced home on the error's own play",
         {AtBat(1, R::LeftHit, 0, none, {1, 0, 0}), AtBat(2, R::LeftHit, 0, {1, 0, 0}, {2, 1, 0}),
          AtBat(3, R::LeftHit, 0, {2, 1, 0}, {3, 2, 1}), AtBat(4, R::ThirdError, 0, {3, 2, 1}, {4, 3, 2}, {1})},
         {kStarter},
         {}},
        {"a home run after the half would have had its third out without the error",
         {AtBat(1, R::GrounderToShort, 1, none, none), AtBat(2, R::GrounderToShort, 1, none, none),
          AtBat(3, R::ShortError, 0, none, {3, 0, 0}), AtBat(4, R::LeftHomeRun, 0, {3, 0, 0}, none, {3, 4})},
         {kStarter, kStarter},
         {}},
        {"an error with one out suspends nothing",
         {AtBat(1, R::ShortError, 0, none, {1, 0, 0}), AtBat(2, R::GrounderToShort, 1, {1, 0, 0}, {0, 1, 0}),
          AtBat(3, R::LeftHit, 0, {0, 1, 0}, {3, 0, 1}), AtBat(4, R::LeftHomeRun, 0, {3, 0, 1}, none, {1, 3, 4})},
         {kStarter, kStarter, kStarter},
         {kStarter, kStarter}},
        {"an error that puts the second out on the bases suspends the rest",
         {AtBat(1, R::GrounderToShort, 1, none, none), AtBat(2, R::LeftHit, 0, none, {2, 0, 0}),
          AtBat(3, R::FieldersChoiceAndError, 1, {2, 0, 0}, {3, 0, 0}),
          AtBat(4, R::CenterHomeRun, 0, {3, 0, 0}, none, {3, 4})},
         {kStarter, kStarter},
         {}},
        {"a batter safe on a force play takes the forced runner's part",
         {AtBat(1, R::ShortError, 0, none, {1, 0, 0}), AtBat(2, R::GrounderToShort, 1, {1, 0, 0}, {2, 0, 0}),
          AtBat(3, R::RightTriple, 0, {2, 0, 0}, {0, 0, 3}, {2})},
         {kStarter},
         {}},
        {"a runner left on by the starter scores on the reliever's home run, earned to each",
         {AtBat(1, R::LeftHit, 0, none, {1, 0, 0}), AtBat(2, R::LeftHomeRun, 0, {1, 0, 0}, none, {1, 2}, kReliever)},
         {kStarter, kReliever},
         {kStarter, kReliever}},
        {"a run on a steal of home is charged with the at-bat, by the at-bat's result",
         {AtBat(1, R::LeftTriple, 0, none, {0, 0, 1}), Steal({0, 0, 1}, none, {1}),
          AtBat(2, R::GrounderToShort, 1, none, none, {1})},
         {kStarter},
         {kStarter}},
        {"a run on a wild pitch in an at-bat that ends in an error is unearned",
         {AtBat(1, R::LeftTriple, 0, none, {0, 0, 1}), Steal({0, 0, 1}, none, {1}),
          AtBat(2, R::ShortError, 0, none, {2, 0, 0}, {1})},
         {kStarter},
         {}},
        {"the batter who reached on an error scores, then bats again and homers",
         {AtBat(1, R::ShortError, 0, none, {1, 0, 0}), AtBat(2, R::LeftHomeRun, 0, {1, 0, 0}, none, {1, 2}),
          AtBat(1, R::LeftHomeRun, 0, none, none, {1})},
         {kStarter, kStarter, kStarter},
         {kStarter, kStarter}},
    };
    for (const Case& c : cases) {
        // The cases share the same two expectations, so the trace puts the case's name into a
        // failure message.
        SCOPED_TRACE(c.what);
        const EarnedRunReckoner::Runs runs = Reckon(c.plays);
        EXPECT_EQ(runs.charged, c.charged);
        EXPECT_EQ(runs.earned, c.earned);
    }
}

TEST(EarnedRunReckonerTest, TheNextHalfStartsAfresh) {
    // Two out and an error: the rest of the top half is unearned, the home run that leads off the bottom half not.
    EarnedRunReckoner reckoning;
    const std::vector<uint64_t> none{0, 0, 0};
    // AtBat returns the variant, so std::get takes the batting record back out for the direct
    // call. This single play makes two outs, which leaves the error that follows standing for the
    // third.
    reckoning.AtBat(0, std::get<BattingData>(AtBat(1, R::GrounderToShort, 2, none, none)), 2);
    reckoning.AtBat(0, std::get<BattingData>(AtBat(2, R::ShortError, 0, none, {2, 0, 0})), 0);
    EXPECT_TRUE(reckoning.suspended);
    EXPECT_TRUE(reckoning.AtBat(0, std::get<BattingData>(AtBat(3, R::LeftHomeRun, 0, {2, 0, 0}, none, {2, 3})), 0)
                    .earned.empty());
    // No reset is called between the halves; the reckoner learns of the change from the half
    // argument going from 0 to 1.
    const EarnedRunReckoner::Runs next =
        reckoning.AtBat(1, std::get<BattingData>(AtBat(11, R::LeftHomeRun, 0, none, none, {11}, kReliever)), 0);
    EXPECT_EQ(next.earned, std::vector<uint64_t>{kReliever});
    EXPECT_FALSE(reckoning.suspended);
}

}  // namespace
}  // namespace Korvex::Server
