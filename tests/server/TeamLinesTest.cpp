/*
 * Runs TeamLines::EarnedRuns over a table of short play lists and compares the count of earned
 * runs with the expected one. AtBat and Error build the plays, and the runners are followed
 * through the list by their batter ids, so the order of the plays matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "server/state/progress/TeamLines.h"

namespace Korvex::Server {
namespace {

using Play = TeamLines::PlayAgainst;

/// An at-bat of the half `half`: its batter, the outs it made and the runners it brought home.
Play AtBat(int half, uint64_t batter, int outs, std::vector<uint64_t> scored = {}) {
    return {.half = half, .outs = outs, .scored = std::move(scored), .batterId = batter};
}

/// An at-bat whose batter reached base on an error.
Play Error(int half, uint64_t batter, std::vector<uint64_t> scored = {}) {
    return {.half = half, .scored = std::move(scored), .batterId = batter, .reachedOnError = true};
}

TEST(TeamLinesTest, EarnedRunsAreTheRunsThatNoErrorGave) {
    struct Case {
        const char* what;
        std::vector<Play> plays;
        int64_t earned;
    };
    // The third out counts the one an error cost: with two outs made, Error(0, 3) stands for the
    // third, so the runs of 3 and 4 are unearned. With none out, the error and one real out make
    // two, and both later runs are earned. In the last case batter 1 is unearned as a runner but
    // earned after his new at-bat, which with batter 2's run gives 2.
    const Case cases[] = {
        {"no play", {}, 0},
        {"a solo home run and a single that drives a runner home",
         {AtBat(0, 1, 0, {1}), AtBat(0, 2, 0), AtBat(0, 3, 0, {2})},
         2},
        {"the runner who reached on an error scores on a home run",
         {Error(0, 1), AtBat(0, 2, 0, {1, 2}), AtBat(0, 3, 1)},
         1},
        {"the runner forced home by the error's own play",
         {AtBat(0, 1, 0), AtBat(0, 2, 0), AtBat(0, 3, 0), Error(0, 4, {1})},
         0},
        {"runs after the out that the error cost would have been the third",
         {AtBat(0, 1, 1), AtBat(0, 2, 1), Error(0, 3), AtBat(0, 4, 0, {3, 4}), AtBat(0, 5, 1)},
         0},
        {"an error with none out leaves the later runs earned",
         {Error(0, 1), AtBat(0, 2, 1), AtBat(0, 3, 0), AtBat(0, 4, 0, {3, 4})},
         2},
        {"the next half starts clean", {AtBat(0, 1, 1), AtBat(0, 2, 1), Error(0, 3), AtBat(1, 4, 0, {4})}, 1},
        {"a runner stealing home who reached on a hit", {AtBat(0, 1, 0), {.half = 0, .scored = {1}}}, 1},
        {"the batter who reached on an error scores, then bats again and homers",
         {Error(0, 1), AtBat(0, 2, 0, {1, 2}), AtBat(0, 1, 0, {1})},
         2},
    };
    // The case's text is printed on a mismatch, as the loop shares one expectation.
    for (const Case& c : cases) EXPECT_EQ(TeamLines::EarnedRuns(c.plays), c.earned) << c.what;
}

}  // namespace
}  // namespace Korvex::Server
