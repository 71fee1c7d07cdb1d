#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "server/handlers/matches/BoxScore.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

using R = BattingResultType;
using Line = BoxScore::Line;

/// The visitors bat 101 to 109 in that order with 110 to 114 pitching; the home side the same from 201.
ScoreBook::Club ClubFrom(uint64_t first) {
    ScoreBook::Club club;
    for (uint64_t id = first; id < first + 14; ++id) club.players.push_back(id);
    for (size_t slot = 0; slot < 9; ++slot) club.order[slot] = first + slot;
    return club;
}

/// A match of nine innings folded at-bat by at-bat, each of one pitch, as a client reports it: the next batter of the
/// side at bat, the runners and the outs as the plays before left them, and the pitcher on each side's mound.
class Match {
public:
    Match() : m_Box({ClubFrom(101), ClubFrom(201)}, {.innings = 9}) {}

    /// A new pitcher for the side (0 the visitors), reported as a substitution before his first pitch.
    void Relieve(int side, uint64_t pitcher) {
        OrderChangeRecord change{.Inning = Now().inning,
                                 .Type = OrderChangeType::Pitcher,
                                 .InPlayerId = pitcher,
                                 .OutPlayerId = m_Pitcher[static_cast<size_t>(side)]};
        m_Pitcher[static_cast<size_t>(side)] = pitcher;
        m_Box.Apply({.change = &change});
    }
    /// The batter is out and the runners stay.
    void Out() { Play(R::GrounderToShort, 1, {}, Runners()); }
    void StrikeOut() { Play(R::StruckOutSwinging, 1, {}, Runners()); }
    /// Outs until the half ends.
    void EndHalf() {
        const int half = Now().half;
        while (!Now().finished && Now().half == half) Out();
    }
    /// Every runner and the batter move up `bases` bases; those who pass third score.
    void Hit(int bases, R result = R::CenterHit) {
        std::array<uint64_t, 3> after{};
        std::vector<uint64_t> home;
        const std::array<uint64_t, 3> before = Runners();
        for (int base = 2; base >= 0; --base) {
            if (before[static_cast<size_t>(base)] == 0) continue;
            const int to = base + bases;
            if (to >= 3) {
                home.push_back(before[static_cast<size_t>(base)]);
            } else {
                after[static_cast<size_t>(to)] = before[static_cast<size_t>(base)];
            }
        }
        if (bases >= 4) {
            home.push_back(Batter());
        } else {
            after[static_cast<size_t>(bases - 1)] = Batter();
        }
        Play(result, 0, home, after);
    }
    void HomeRun() { Hit(4, R::LeftHomeRun); }
    /// The batter reaches first on an error and every runner moves up a base.
    void Error() { Hit(1, R::ShortError); }
    /// A play of the batter's own: its result, outs, the men who come home and where the others stand after it.
    void Play(R result, int outs, std::vector<uint64_t> home, std::array<uint64_t, 3> after) {
        const ScoreBook::State& now = Now();
        const int side = now.half;
        BattingData data{.BattingId = now.lastBattingId[static_cast<size_t>(side)] + 1,
                         .BatterId = Batter(),
                         .PitcherId = m_Pitcher[static_cast<size_t>(1 - side)],
                         .Inning = now.inning,
                         .BattingResultType = result,
                         .AddedOut = outs};
        data.SetLineup(now.nextSlot[static_cast<size_t>(side)]);
        data.BeforeRunnerIds.assign(now.runners.begin(), now.runners.end());
        data.AfterRunnerIds.assign(after.begin(), after.end());
        data.HomeinRunnerIds = std::move(home);
        m_Box.Apply({.pitcherId = data.PitcherId, .batting = &data});
    }
    /// The runner on `from` (0 first) steals the next base.
    void Steal(int from) {
        StealData steal{.PitcherId = m_Pitcher[static_cast<size_t>(1 - Now().half)], .Inning = Now().inning};
        const std::array<uint64_t, 3> before = Runners();
        std::array<uint64_t, 3> after = before;
        after[static_cast<size_t>(from + 1)] = before[static_cast<size_t>(from)];
        after[static_cast<size_t>(from)] = 0;
        steal.BeforeRunnerIds.assign(before.begin(), before.end());
        steal.AfterRunnerIds.assign(after.begin(), after.end());
        m_Box.Apply({.strike = Now().strike, .ball = Now().ball + 1, .pitcherId = steal.PitcherId, .steal = &steal});
    }

    uint64_t Batter() const {
        const int side = Now().half;
        return m_Box.Book().SlotPlayer(side, Now().nextSlot[static_cast<size_t>(side)]);
    }
    std::array<uint64_t, 3> Runners() const { return Now().runners; }
    const ScoreBook::State& Now() const { return m_Box.Book().Now(); }
    std::map<uint64_t, Line> Lines(int side) const { return m_Box.LinesOf(side); }
    BoxScore::Decisions Decisions() const { return m_Box.PitchersOfRecord(); }

private:
    BoxScore m_Box;
    std::array<uint64_t, 2> m_Pitcher{110, 210};
};

/// The pitchers of record of a side: each of its pitchers with his win, save and hold, in the order of their ids.
std::string Rights(const std::map<uint64_t, Line>& lines) {
    std::string text;
    for (const auto& [id, line] : lines) {
        if (line.win + line.save + line.hold == 0) continue;
        text += std::to_string(id) + (line.win ? " W" : "") + (line.save ? " S" : "") + (line.hold ? " H" : "") + ";";
    }
    return text;
}

TEST(MatchLinesTest, EachCardsLineCountsItsAtBatsHitsHomeRunsRunsBattedInStealsAndItsPitchersOutsAndStrikeOuts) {
    Match match;
    match.HomeRun();                                           // 101: a solo home run
    match.Hit(1);                                              // 102 singles
    match.Steal(0);                                            // and steals second
    match.Hit(1);                                              // 103 singles him to third
    match.Play(R::CenterSacrificeFly, 1, {102}, {103, 0, 0});  // 104 brings him home: no at-bat
    match.Play(R::FourBall, 0, {}, {105, 103, 0});             // 105 walks: no at-bat
    match.Play(R::ShortDoublePlay, 2, {}, {});                 // 106 ends the half
    match.StrikeOut();
    match.EndHalf();
    const std::map<uint64_t, Line> away = match.Lines(0);
    const std::map<uint64_t, Line> home = match.Lines(1);
    const auto batting = [](const Line& line) {
        return std::tuple(line.atBats, line.hits, line.homeRuns, line.rbi, line.steal);
    };
    EXPECT_EQ(batting(away.at(101)), std::tuple(1, 1, 1, 1, 0));
    EXPECT_EQ(batting(away.at(102)), std::tuple(1, 1, 0, 0, 1));
    EXPECT_EQ(batting(away.at(103)), std::tuple(1, 1, 0, 0, 0));
    EXPECT_EQ(batting(away.at(104)), std::tuple(0, 0, 0, 1, 0)) << "a sacrifice fly bats a run in";
    EXPECT_EQ(batting(away.at(105)), std::tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(batting(away.at(106)), std::tuple(1, 0, 0, 0, 0));
    EXPECT_EQ(batting(away.at(109)), std::tuple(0, 0, 0, 0, 0)) << "in the batting order: he played";
    EXPECT_FALSE(away.contains(111)) << "a reliever who never came in did not play";
    // The home pitcher got the three outs of the top half (one of them the double play's second) and gave two
    // earned runs; the visitors' pitcher struck out the first man he faced.
    EXPECT_EQ(std::tuple(home.at(210).outCount, home.at(210).earnedRun, home.at(210).strikeout), std::tuple(3, 2, 0));
    EXPECT_EQ(std::tuple(away.at(110).outCount, away.at(110).earnedRun, away.at(110).strikeout), std::tuple(3, 0, 1));
}

TEST(MatchLinesTest, RunsAreChargedToThePitcherWhoPutTheirRunnersOnAndErrorsGiveUnearnedOnes) {
    Match match;
    match.EndHalf();
    // The home side's first two reach, the starter leaves, the reliever gives up a three-run home run: two of the
    // runs are the starter's.
    match.Hit(1);
    match.Hit(1);
    match.Relieve(0, 111);
    match.HomeRun();
    // Then a man reaches on an error and scores on a triple: no earned run for the reliever.
    match.Error();
    match.Hit(3, R::LeftTriple);
    match.EndHalf();
    const std::map<uint64_t, Line> away = match.Lines(0);
    EXPECT_EQ(away.at(110).earnedRun, 2);
    EXPECT_EQ(away.at(111).earnedRun, 1);
    EXPECT_EQ(std::tuple(away.at(110).outCount, away.at(111).outCount), std::tuple(0, 3));
    const std::map<uint64_t, Line> home = match.Lines(1);
    EXPECT_EQ(home.at(203).rbi, 3);
    EXPECT_EQ(home.at(205).rbi, 1) << "the triple bats in the man who reached on the error";
}

TEST(MatchLinesTest, ThePitchersOfRecordAreTheWinnerTheSaverAndTheHoldersByTheScoringRules) {
    struct Case {
        const char* what;
        void (*play)(Match&);
        std::string visitors;
        std::string home;
    };
    const Case cases[] = {
        {"a shutout: the starter wins, nobody saves",
         [](Match& m) {
             m.HomeRun();
             while (!m.Now().finished) m.EndHalf();
         },
         "110 W;", ""},
        {"the starter goes six with a lead of one, a set-up man the seventh and eighth, the closer the ninth",
         [](Match& m) {
             m.HomeRun();
             while (m.Now().inning < 6) m.EndHalf();
             m.EndHalf();  // the top of the seventh
             m.Relieve(0, 111);
             m.EndHalf();
             m.EndHalf();
             m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 112);
             m.EndHalf();
         },
         "110 W;111 H;112 S;", ""},
        {"a starter out after four innings keeps the win of the lead taken for him; the reliever who came in with the "
         "tying run at bat and got his out holds, the one after him saves",
         [](Match& m) {
             m.HomeRun();
             while (m.Now().inning < 4) m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 111);
             m.Out();
             m.Relieve(0, 112);
             m.EndHalf();
             while (!m.Now().finished) m.EndHalf();
         },
         "110 W;111 H;112 S;", ""},
        {"a closer with a lead of five who pitches one inning saves nothing",
         [](Match& m) {
             for (int run = 0; run < 5; ++run) m.HomeRun();
             while (m.Now().inning < 8) m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 111);
             m.EndHalf();
         },
         "110 W;", ""},
        {"a reliever who gives the lead away and sees his side take it back wins; the next one saves it",
         [](Match& m) {
             m.HomeRun();
             while (m.Now().inning < 6) m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 111);
             m.HomeRun();  // the home side ties it off him
             m.EndHalf();
             m.HomeRun();  // the visitors go ahead again in the eighth
             m.EndHalf();
             m.Relieve(0, 112);
             while (!m.Now().finished) m.EndHalf();
         },
         "111 W;112 S;", ""},
        {"the home side wins in its last at-bat off the visitors' reliever",
         [](Match& m) {
             while (m.Now().inning < 8) m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 111);
             m.HomeRun();
         },
         "", "210 W;"},
        {"a reliever who comes in with the score level and gets his outs holds it",
         [](Match& m) {
             while (m.Now().inning < 6) m.EndHalf();
             m.Relieve(1, 211);
             m.EndHalf();
             m.EndHalf();
             m.Relieve(1, 212);
             m.HomeRun();  // the visitors take the lead off the next one in the eighth
             while (!m.Now().finished) m.EndHalf();
         },
         "110 W;", "211 H;"},
        {"a match given up before its end has nobody's win",
         [](Match& m) {
             m.HomeRun();
             while (m.Now().inning < 5) m.EndHalf();
         },
         "", ""},
    };
    for (const Case& c : cases) {
        Match match;
        c.play(match);
        EXPECT_EQ(Rights(match.Lines(0)), c.visitors) << c.what;
        EXPECT_EQ(Rights(match.Lines(1)), c.home) << c.what;
    }
}

TEST(MatchLinesTest, TheLossGoesToThePitcherChargedWithTheGoAheadRunAndTheTyingRunTakesAwayAHold) {
    struct Case {
        const char* what;
        void (*play)(Match&);
        uint64_t win;
        uint64_t lose;
        uint64_t save;
        std::vector<uint64_t> holds;
    };
    const Case cases[] = {
        {"the starter leaves two men on, the reliever gives up the home run that puts the visitors ahead",
         [](Match& m) {
             m.EndHalf();
             m.HomeRun();  // the home side leads 1-0 for its starter
             m.EndHalf();
             m.Hit(1);
             m.Hit(1);
             m.Relieve(1, 211);
             m.HomeRun();  // 3-1: the tying run is the starter's, the go-ahead run is his too
             while (!m.Now().finished) m.EndHalf();
         },
         110,
         210,
         0,
         {}},
        {"a reliever who got his out with the lead takes no hold when his runner ties it off the next one, who loses",
         [](Match& m) {
             m.EndHalf();
             m.HomeRun();
             m.EndHalf();  // 0-1 after the first
             while (m.Now().inning < 6) m.EndHalf();
             m.Relieve(1, 211);
             m.Out();
             m.Hit(1);
             m.Relieve(1, 212);  // 211 got his one out with the tying run at bat: a hold
             m.HomeRun();        // 2-1: 211's runner ties it, the batter goes ahead off 212
             while (!m.Now().finished) m.EndHalf();
         },
         110,
         212,
         0,
         {}},
        {"a reliever who holds the lead to the end after his side took it while he pitched wins and saves nothing",
         [](Match& m) {
             while (m.Now().inning < 6) m.EndHalf();
             m.EndHalf();
             m.Relieve(0, 111);  // the score is level: a hold situation
             m.EndHalf();
             m.HomeRun();  // the visitors go ahead in the eighth with 111 their pitcher
             while (!m.Now().finished) m.EndHalf();
         },
         111,
         210,
         0,
         {}},
    };
    for (const Case& c : cases) {
        Match match;
        c.play(match);
        const BoxScore::Decisions decisions = match.Decisions();
        EXPECT_EQ(std::tuple(decisions.win, decisions.lose, decisions.save), std::tuple(c.win, c.lose, c.save))
            << c.what;
        EXPECT_EQ(decisions.holds, c.holds) << c.what;
    }
}

}  // namespace
}  // namespace Korvex::Server
