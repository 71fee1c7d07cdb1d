#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "tests/support/drive/FieldRig.h"

namespace Testing::Drive {
namespace {

using Engine::Vector3;

// Plays of the computer's fielders and runners in the match scene, each from a launch and a situation. The launches
// were found by a small search over speed, angle and direction with `korvex-drive field`.
class FieldScenarioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Engine::Log::SetPrinting(false); }
    static void TearDownTestSuite() { Engine::Log::SetPrinting(true); }

    PlayReport Play(const PlaySetup& setup) { return m_Rig.Play(setup); }

    // A rig of each test's own: its first play starts a match from the same seed whichever tests ran before, and the
    // matches it starts and the draws its plays use up are left to no other test.
    PlayRig m_Rig{Options{}};
};

PlaySetup Situation(int bases, Vector3 launch, FieldErrors errors = FieldErrors::Off, int runnerSpeed = 0) {
    PlaySetup setup;
    setup.runnerSpeed = runnerSpeed;
    setup.bases = bases;
    setup.launch = launch;
    setup.errors = errors;
    // Errors are made only by a side that does not lead.
    setup.levelScore = errors != FieldErrors::Off;
    return setup;
}

constexpr int kFast = 100;
constexpr int kSlow = 1;

bool IsOutfielder(int number) {
    return number >= 7;
}

TEST_F(FieldScenarioTest, RoutinePlaysEndAsTheyShould) {
    const struct {
        const char* name;
        PlaySetup setup;
        const char* result;
        const char* touches;
        int outs;
        int runs;
        int basesAfter;
    } plays[] = {
        {"a 6-3 ground out", Situation(0, Vector3(-6.044f, 0.872f, 24.243f)), "GrounderToShort", "6-3", 1, 0, 0},
        {"a 6-4-3 double play", Situation(1, Vector3(-7.737f, 1.117f, 31.031f)), "ShortDoublePlay", "6-4-3", 2, 0, 0},
        // A fast runner on third, who scores after the catch of a deep fly and stays on a shallow one.
        {"a tag-up from third on a deep fly", Situation(4, Vector3(-7.986f, 36.770f, 29.802f), FieldErrors::Off, kFast),
         "LeftSacrificeFly", "7-6-2", 1, 1, 0},
        {"a hold at third on a shallow fly", Situation(4, Vector3(0.0f, 16.853f, 14.141f), FieldErrors::Off, kFast),
         "ShortFly", "6", 1, 0, 4},
    };
    for (const auto& play : plays) {
        const PlayReport report = Play(play.setup);
        SCOPED_TRACE(std::string(play.name) + ": " + report.ToJson());
        EXPECT_EQ(report.problem, "");
        EXPECT_EQ(report.result, play.result);
        EXPECT_EQ(report.TouchLine(), play.touches);
        EXPECT_EQ(report.outs, play.outs);
        EXPECT_EQ(report.runs, play.runs);
        EXPECT_EQ(report.basesAfter, play.basesAfter);
    }
}

TEST_F(FieldScenarioTest, ABallInTheGapComesBackThroughTheCutOffMan) {
    // A hit into left centre, between the left and centre fielders, with a runner on first: the outfielder who picks
    // it up throws to the cut-off man, not to a base.
    const PlayReport report = Play(Situation(1, Vector3(-6.064f, 7.5f, 43.147f)));
    SCOPED_TRACE(report.ToJson());
    EXPECT_EQ(report.problem, "");
    EXPECT_NE(report.result.find("Hit"), std::string::npos);
    ASSERT_GE(report.touches.size(), 2U);
    EXPECT_TRUE(IsOutfielder(report.touches[0]));
    EXPECT_FALSE(IsOutfielder(report.touches[1]));
    EXPECT_GE(report.throws, 1);
    // The runner from first stops at second, the batter at first.
    EXPECT_EQ(report.basesAfter, 3);
}

TEST_F(FieldScenarioTest, TheCornersChargeABuntAndTheBatterIsThrownOut) {
    PlaySetup setup = Situation(1, Vector3(1.347f, -0.695f, 3.702f));
    setup.bunt = true;
    const PlayReport report = Play(setup);
    SCOPED_TRACE(report.ToJson());
    EXPECT_EQ(report.problem, "");
    // Both came in on the pitch, before the ball was bunted.
    EXPECT_GT(report.firstIn, 1.0f);
    EXPECT_GT(report.thirdIn, 1.0f);
    EXPECT_EQ(report.result, "CatcherSacrificeBunt");
    EXPECT_EQ(report.outs, 1);
    EXPECT_EQ(report.basesAfter, 2);
}

TEST_F(FieldScenarioTest, ErrorsAreRecoveredAndScored) {
    // Every catch fails; whether an infielder fumbles the ball or lets it through is a draw of its own, so grounders
    // to each infielder are played. Either way the ball is picked up and the play ends: with the batter safe on an
    // error, safe on a hit (a ball let through that nobody could have played), or out when the ball was picked up in
    // time. A ball picked up may be fumbled again.
    const Vector3 grounders[] = {Vector3(-8.197f, -1.256f, 22.522f), Vector3(-16.946f, 5.209f, 24.201f),
                                 Vector3(16.946f, -1.256f, 24.201f), Vector3(-5.798f, -1.256f, 23.255f),
                                 Vector3(6.0f, -1.0f, 23.0f),        Vector3(-12.0f, -1.0f, 21.0f)};
    int fumbles = 0;
    int letThrough = 0;
    bool isSafeOnError = false;
    for (const Vector3& launch : grounders) {
        const PlayReport report = Play(Situation(0, launch, FieldErrors::Catches));
        SCOPED_TRACE(report.ToJson());
        ASSERT_EQ(report.problem, "");
        EXPECT_GE(report.fumbles + report.letThrough, 1);
        if (report.scoredError) {
            EXPECT_NE(report.result.find("Error"), std::string::npos);
            EXPECT_EQ(report.basesAfter, 1);
            isSafeOnError = true;
        } else if (report.outs == 0) {
            EXPECT_NE(report.result.find("Hit"), std::string::npos);
            EXPECT_EQ(report.basesAfter, 1);
        } else {
            EXPECT_EQ(report.outs, 1);
        }
        fumbles += report.fumbles;
        letThrough += report.letThrough;
    }
    EXPECT_GT(fumbles, 0);
    EXPECT_GT(letThrough, 0);
    EXPECT_TRUE(isSafeOnError);
}

TEST_F(FieldScenarioTest, AWildThrowIsRecoveredAndScored) {
    // The shortstop fields a grounder and his throw to first, made straight out of his catch, goes over the first
    // baseman's head: the ball is run down, the batter is safe on the shortstop's error and the play ends with the
    // ball held.
    const PlayReport report = Play(Situation(0, Vector3(-6.044f, 0.872f, 24.243f), FieldErrors::Throws));
    SCOPED_TRACE(report.ToJson());
    ASSERT_EQ(report.problem, "");
    EXPECT_GE(report.wildThrows, 1);
    EXPECT_TRUE(report.scoredError);
    EXPECT_EQ(report.result, "ShortError");
    EXPECT_EQ(report.TouchLine(), "6-3");
    EXPECT_EQ(report.outs, 0);
    EXPECT_EQ(report.runs, 0);
    // The batter stops on first or, while the ball is run down, goes on to second.
    EXPECT_EQ(report.runnersAfter, 1);
    EXPECT_TRUE(report.basesAfter == 1 || report.basesAfter == 2) << report.basesAfter;
}

TEST_F(FieldScenarioTest, ADroppedFlyWithTheBasesLoadedMovesEveryRunnerOn) {
    // The centre fielder drops a fly: the batter reaches first, so each runner is forced on a base, the runner on
    // second too, who had waited on his base while the runner on third held his.
    const PlayReport report = Play(Situation(7, Vector3(-2.181f, 21.310f, 28.831f), FieldErrors::Catches));
    SCOPED_TRACE(report.ToJson());
    EXPECT_EQ(report.problem, "");
    EXPECT_GE(report.fumbles, 1);
    EXPECT_TRUE(report.scoredError);
    EXPECT_EQ(report.runs, 1);
    EXPECT_EQ(report.basesAfter, 7);
}

TEST_F(FieldScenarioTest, ARunnerStealsSecondOrIsCaughtStealing) {
    // The runner chooses his pitch; each pitch that he lets go by is tried again.
    bool isStolen = false;
    bool isCaught = false;
    // A fast runner until one steals second, then a slow one.
    for (int pitch = 0; pitch < 30 && !(isStolen && isCaught); ++pitch) {
        PlaySetup setup = Situation(1, Vector3(), FieldErrors::Off, isStolen ? kSlow : kFast);
        setup.steal = true;
        const PlayReport report = Play(setup);
        SCOPED_TRACE(report.ToJson());
        ASSERT_EQ(report.problem, "");
        if (!report.stealAttempted || !report.result.empty()) continue;
        isStolen = isStolen || (report.outs == 0 && report.basesAfter == 2);
        isCaught = isCaught || (report.outs == 1 && report.basesAfter == 0);
    }
    EXPECT_TRUE(isStolen);
    EXPECT_TRUE(isCaught);
}

}  // namespace
}  // namespace Testing::Drive
