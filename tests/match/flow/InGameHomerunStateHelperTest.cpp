/*
 * Checks the decisions behind a home run: which production to play, which commentary code to call
 * and which camera animation to use. A situation holds the score before the runs go in, and the
 * expected results follow from adding the runners to the batting side, away in the top half and
 * home in the bottom. No scene or manager is set up, as the static functions are handed what they
 * need.
 */
#include <string>
#include <vector>

#include "src/match/flow/helpers/InGameHomerunStateHelper.h"

namespace Korvex {
namespace {

using Helper = InGameHomerunStateHelper;
using Play = Helper::PlayType;

struct Case {
    const char* name;
    Helper::Situation situation;
    Play play;
    int live;
};

// Inning 3 and batting order 5 keep a case clear of the leadoff production unless it sets them
// itself. The runners include the batter, so 1 is a solo shot.
Helper::Situation Score(int home, int away, int runners, bool isTop) {
    Helper::Situation situation;
    situation.home = home;
    situation.away = away;
    situation.runners = runners;
    situation.isTop = isTop;
    situation.inning = 3;
    situation.battingOrder = 5;
    return situation;
}

TEST(InGameHomerunProductionTest, TheScoreBeforeTheRunsChoosesProductionAndCommentary) {
    std::vector<Case> cases;
    {
        Helper::Situation s = Score(0, 0, 1, true);
        cases.push_back({"a solo shot breaks a scoreless game", s, Play::PreEmpt, 70203});
        // The case above holds its own copy of the situation, so changes to s affect just the
        // cases added later.
        s.inning = 0;
        s.battingOrder = 1;
        cases.push_back({"the leadoff man of the first inning", s, Play::FirstBatter, 70208});
    }
    // The away side has 1 and gains 2, which makes it 3 to 3.
    cases.push_back({"the trailing side draws level", Score(3, 1, 2, true), Play::Tie, 70204});
    {
        // The home side goes from 1 to 3 against 2, a lead taken from behind. Starting from 2 it
        // ends at 4 against 2, still a walk-off but no longer a reversal.
        Helper::Situation s = Score(1, 2, 2, false);
        s.isLastInning = true;
        cases.push_back({"a two-run walk-off from one behind", s, Play::SayonaraReverse, 70207});
        s.home = 2;
        cases.push_back({"a walk-off from level", s, Play::Sayonara, 70201});
    }
    cases.push_back({"the batting side goes ahead in the top half", Score(2, 1, 2, true), Play::Reverse, 70202});
    {
        // The away side leads before and after, 4 and then 5 against 1, so the production stays
        // Normal. Whether it had already scored in this inning changes just the commentary code.
        Helper::Situation s = Score(1, 4, 1, true);
        s.battingInningScore = 1;
        cases.push_back({"more runs for a side that scored already and leads", s, Play::Normal, 70206});
        s.battingInningScore = 0;
        cases.push_back({"more runs for a leading side, first of the inning", s, Play::Normal, 70205});
    }
    {
        // The home side's lead after the home run decides a called game, also in the top half.
        Helper::Situation s = Score(8, 1, 1, false);
        // A lead equal to the margin is enough. The home side makes it 9 to 1, and 8 is over 7. An
        // away solo shot leaves 8 to 1, exactly 7, while two away runs leave 8 to 2, and 6 is
        // below the margin.
        s.isCalledGameEnabled = true;
        s.calledGameScore = 7;
        cases.push_back({"the home side's home run reaches the called margin", s, Play::Sayonara, 70201});
        s = Score(8, 0, 1, true);
        s.isCalledGameEnabled = true;
        s.calledGameScore = 7;
        cases.push_back({"the away side's home run keeps the home lead at the margin", s, Play::Sayonara, 70201});
        s.runners = 2;
        cases.push_back({"the away side closes the gap below the margin", s, Play::Normal, 70205});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::DecidePlayType(c.situation), c.play) << c.name;
        EXPECT_EQ(Helper::DecideLiveEvent(c.situation), c.live) << c.name;
    }
}

TEST(InGameHomerunProductionTest, AQuestAlwaysPlaysTheNormalProductionButKeepsItsCommentary) {
    Helper::Situation s = Score(1, 2, 2, false);
    s.isLastInning = true;
    s.isQuest = true;
    EXPECT_EQ(Helper::DecidePlayType(s), Play::Normal);
    EXPECT_EQ(Helper::DecideLiveEvent(s), 70207);
}

TEST(InGameHomerunProductionTest, TheHomeInCameraCountsAtMostFourRunsAndAWalkOffHasItsOwn) {
    EXPECT_EQ(Helper::CameraAnimationName(false, 1), "Homerun_01");
    EXPECT_EQ(Helper::CameraAnimationName(false, 4), "Homerun_04");
    // Six runs fall back to the animation for four. The fifth name belongs to the walk-off, where
    // two runs do not lead to the second.
    EXPECT_EQ(Helper::CameraAnimationName(false, 6), "Homerun_04");
    EXPECT_EQ(Helper::CameraAnimationName(true, 2), "Homerun_05");
}

TEST(InGameHomerunProductionTest, TheCommentaryAfterTheTrotFollowsTheBattedBall) {
    // The flags have an order of priority: the first outranks the rest, and the second outranks
    // the third. With the first two false, the last flag chooses between the lower codes (70100,
    // 70102) and the higher ones (70209, 70211).
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(true, true, true, true), 70103);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, true, true, true), 70101);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, true, false, false), 70210);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, false, true, true), 70102);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, false, true, false), 70211);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, false, false, true), 70100);
    EXPECT_EQ(Helper::DecideHomeInLiveEvent(false, false, false, false), 70209);
}

}  // namespace
}  // namespace Korvex
