/*
 * Walks through one season of seeds and tallies the meeting that each seed yields: pairs, games
 * per club and starters used. Inside the loop each meeting is checked against the opponent and
 * starter that follow from its count of matches played; the totals are checked once all seeds are
 * in.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "tests/support/drive/LeagueMeeting.h"

namespace Testing::Drive {
namespace {

using Korvex::Baseball::Team;

constexpr int kClubs = 12;
// 12 clubs times 11 opponents: one seed for each ordered pair of clubs.
constexpr int kSeason = 132;

// The club's place counted from TEAM_TOP, which is 0.
int Number(Team club) {
    return static_cast<int>(club) - static_cast<int>(Team::TEAM_TOP);
}

TEST(LeagueMeetingTest, ASeasonMeetsEveryPairTwiceOnceEachWayWithTheStartersInTurn) {
    std::map<std::pair<int, int>, int> meetings;
    std::map<int, std::set<int>> starters;
    std::map<int, int> games;
    for (int seed = 0; seed < kSeason; ++seed) {
        const LeagueMeeting meeting = MeetingOf(static_cast<uint64_t>(seed));
        const int club = Number(meeting.club);
        const int opponent = Number(meeting.opponent);
        ASSERT_NE(club, opponent) << "seed " << seed;
        ASSERT_GE(club, 0);
        ASSERT_LT(opponent, kClubs);
        ++meetings[{club, opponent}];
        ++games[club];
        ++games[opponent];
        starters[club].insert(meeting.clubStarter);
        starters[opponent].insert(meeting.opponentStarter);
        // What the server picks from the count: the other clubs in master order, and the rotation, each in turn.
        const int index = meeting.matchesPlayed % (kClubs - 1);
        // The index runs over the 11 other clubs, so from the club's own place on it is shifted by
        // one: for club 3, index 2 is club 2 and index 3 is club 4.
        EXPECT_EQ(index < club ? index : index + 1, opponent) << "seed " << seed;
        EXPECT_EQ(meeting.matchesPlayed % 5, meeting.opponentStarter) << "seed " << seed;
    }
    for (int a = 0; a < kClubs; ++a) {
        EXPECT_EQ(games[a], 2 * (kClubs - 1));
        EXPECT_EQ(starters[a].size(), 5u) << "club " << a;
        for (int b = 0; b < kClubs; ++b) {
            const int twice = meetings[std::pair(a, b)] + meetings[std::pair(b, a)];
            if (a != b) EXPECT_EQ(twice, 2) << a << " and " << b;
        }
    }
    // The next season plays as the first.
    EXPECT_EQ(MeetingOf(kSeason + 5).matchesPlayed, MeetingOf(5).matchesPlayed);
}

}  // namespace
}  // namespace Testing::Drive
