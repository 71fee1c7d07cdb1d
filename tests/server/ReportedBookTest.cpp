/*
 * Feeds a ScoreBook single reports of a match and checks which it takes, which it refuses and with
 * what words, and how its score, outs, runners and lines stand afterwards. AtBat, Pitch and
 * ThreeOuts build the reports, Send has the book judge one and applies it just when it is the next
 * step, and Take requires that a whole list is taken. Tests that need another length of match or a
 * fresh start replace m_Book. The last test drives the book with seeded random reports and checks
 * what must hold after any step it takes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "server/handlers/matches/ScoreBook.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

using R = BattingResultType;
using Kind = ScoreBook::Verdict::Kind;
using Network::ErrorCode;

/// The visitors bat 101 to 109 in that order with 110 and 111 on the bench and 112 pitching; the home side the same
/// from 201.
ScoreBook::Club ClubFrom(uint64_t first) {
    ScoreBook::Club club;
    // Twelve ids: nine in the order, two on the bench and the pitcher, who is the last, 112 or
    // 212. Index 0 of the order is slot 1.
    for (uint64_t id = first; id < first + 12; ++id) club.players.push_back(id);
    for (size_t slot = 0; slot < 9; ++slot) club.order[slot] = first + slot;
    return club;
}

constexpr uint64_t kAwayPitcher = 112;
constexpr uint64_t kHomePitcher = 212;

/// One report of a client, owning its records.
struct Sent {
    int strike = 0;
    int ball = 0;
    uint64_t pitcher = 0;
    std::shared_ptr<BattingData> batting;
    std::shared_ptr<StealData> steal;
    std::shared_ptr<OrderChangeRecord> change;

    // Hands out bare pointers into the shared records, so this object has to outlive the use of
    // the report. A record that was not set goes out as null.
    ScoreBook::Report Report() const { return {strike, ball, pitcher, batting.get(), steal.get(), change.get()}; }
};

/// An at-bat's last pitch.
Sent AtBat(int id, uint64_t batter, int slot, int inning, R result, int outs, std::vector<uint64_t> before = {0, 0, 0},
           std::vector<uint64_t> after = {0, 0, 0}, std::vector<uint64_t> home = {}) {
    // The side is read from the batter's id: those below 200 are visitors and face the home
    // pitcher. Ids for these reports therefore have to keep to the two clubs' ranges.
    const bool top = batter < 200;
    auto data = std::make_shared<BattingData>(BattingData{.BattingId = id,
                                                          .BatterId = batter,
                                                          .PitcherId = top ? kHomePitcher : kAwayPitcher,
                                                          .Inning = inning,
                                                          .BattingResultType = result,
                                                          .AddedOut = outs,
                                                          .PitchingCount = 1});
    data->SetLineup(slot);
    data->BeforeRunnerIds = std::move(before);
    data->AfterRunnerIds = std::move(after);
    data->HomeinRunnerIds = std::move(home);
    // Strike and ball stay 0, as in a report that closes its at-bat.
    return {.pitcher = data->PitcherId, .batting = data};
}

// Stands for a pitch in the top half unless a pitcher is given.
Sent Pitch(int strike, int ball, uint64_t pitcher = kHomePitcher) {
    return {.strike = strike, .ball = ball, .pitcher = pitcher};
}

class ReportedBookTest : public ::testing::Test {
protected:
    // The visitors come first and the home side second, the order that the indices of score and
    // lines follow.
    ScoreBook m_Book{{ClubFrom(101), ClubFrom(201)}, {.innings = 9}, {}};

    // Judging comes first and applying depends on it, so a report that is not the next step never
    // reaches Apply and the tests can look at the book as it was.
    ScoreBook::Verdict Send(const Sent& sent) {
        const ScoreBook::Verdict verdict = m_Book.Judge(sent.Report());
        if (verdict.kind == Kind::Next) m_Book.Apply(sent.Report());
        return verdict;
    }
    // A failed ASSERT leaves this helper, so the reports after the first one not taken are not
    // sent; the calling test itself runs on.
    void Take(const std::vector<Sent>& reports) {
        for (const Sent& sent : reports) {
            const ScoreBook::Verdict verdict = Send(sent);
            ASSERT_EQ(verdict.kind, Kind::Next) << verdict.why;
        }
    }
    /// Three one-pitch outs by the side at bat from its slot `slot` and at-bat `id` on.
    static std::vector<Sent> ThreeOuts(bool top, int inning, int id, int slot) {
        std::vector<Sent> outs;
        for (int i = 0; i < 3; ++i) {
            // The order wraps round: from slot 8 the batters are 8, 9 and 1. Adding the slot to
            // 100 or 200 gives the id that ClubFrom put there.
            const int at = (slot - 1 + i) % 9 + 1;
            outs.push_back(
                AtBat(id + i, (top ? 100U : 200U) + static_cast<uint64_t>(at), at, inning, R::GrounderToShort, 1));
        }
        return outs;
    }
};

TEST_F(ReportedBookTest, AReportIsTakenOnlyAsTheNextStepOfTheBook) {
    // Each case starts from the lead-off single of the first inning's top half, 101 on first, and sends one report.
    struct Case {
        const char* what;
        Sent next;
        Kind kind;
        ErrorCode error = ErrorCode::NO_ERROR;
        const char* why = "";
    };
    // Ids 1 to 20 belong to neither club, so none of these men can be on base. The case in the
    // tenth inning sends the same men but is refused for its inning, which shows that the inning
    // is judged before the runners.
    std::vector<uint64_t> twenty;
    for (uint64_t man = 1; man <= 20; ++man) twenty.push_back(man);
    // An at-bat may be cut off when an out on the bases ends the half. Here that out is just the
    // first, so the half goes on and the report has to be refused.
    Sent caught = AtBat(2, 102, 2, 0, R::MidstreamEnd, 0, {101, 0, 0});
    caught.batting->AddedOutWithoutBatting = 1;
    // The steal rides on a ball: the man moves from index 0 to index 1, from first base to second.
    Sent stolen = Pitch(0, 1);
    stolen.steal = std::make_shared<StealData>(StealData{.BatterId = 102, .PitcherId = kHomePitcher, .AddedOut = 0});
    stolen.steal->BeforeRunnerIds = {101, 0, 0};
    stolen.steal->AfterRunnerIds = {0, 101, 0};
    Sent phantomSteal = stolen;
    // Copying the Sent copies the pointer alone. Without a StealData of its own the next line
    // would change the runners of the valid steal too, and that case would be refused.
    phantomSteal.steal = std::make_shared<StealData>(*stolen.steal);
    phantomSteal.steal->BeforeRunnerIds = {0, 0, 103};
    Sent pinchRunner{.change = std::make_shared<OrderChangeRecord>(OrderChangeRecord{
                         .Type = OrderChangeType::PinchRunner, .InPlayerId = 110, .OutPlayerId = 101})};
    Sent strangeChange{.change = std::make_shared<OrderChangeRecord>(OrderChangeRecord{.InPlayerId = 999})};
    // After the single the book expects at-bat 2, slot 2, inning 0 and the runners 101, 0, 0, and
    // the refusals each stray from what the book stands at. The triple play, for one, claims three
    // outs where the batter and 101 are but two men. Innings count from 0 in the reports and from
    // 1 in the verdict's words, so a report of inning 9 is one of the tenth.
    const Case cases[] = {
        {"the next batter's out", AtBat(2, 102, 2, 0, R::GrounderToShort, 1, {101, 0, 0}, {101, 0, 0}), Kind::Next},
        {"a pitch of the next at-bat", Pitch(1, 0), Kind::Next},
        {"a steal of second", stolen, Kind::Next},
        {"a pinch runner for the man on first", pinchRunner, Kind::Next},
        {"a pinch hitter from the bench", AtBat(2, 110, 2, 0, R::LeftHit, 0, {101, 0, 0}, {110, 101, 0}), Kind::Next},
        {"a twenty-run home run in the tenth inning",
         AtBat(2, 102, 2, 9, R::LeftHomeRun, 0, {101, 0, 0}, {0, 0, 0}, twenty), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "came in inning 1"},
        {"a twenty-run home run in its own half",
         AtBat(2, 102, 2, 0, R::LeftHomeRun, 0, {101, 0, 0}, {0, 0, 0}, twenty), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "who was not on base"},
        {"a runner who scores twice", AtBat(2, 102, 2, 0, R::LeftDouble, 0, {101, 0, 0}, {0, 102, 0}, {101, 101}),
         Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "home twice"},
        {"the third batter before the second", AtBat(2, 103, 3, 0, R::GrounderToShort, 1, {101, 0, 0}, {101, 0, 0}),
         Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "where slot 2 was due"},
        {"the lead-off man again", AtBat(2, 101, 2, 0, R::GrounderToShort, 1, {101, 0, 0}, {101, 0, 0}), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "batter of another slot"},
        {"an at-bat id skipped", AtBat(3, 102, 2, 0, R::GrounderToShort, 1, {101, 0, 0}, {101, 0, 0}), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "follows the at-bat 1"},
        {"the home side batting in the top half", AtBat(1, 201, 1, 0, R::LeftHomeRun, 0, {}, {}, {201}), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "side in the field"},
        {"runners that are not on base", AtBat(2, 102, 2, 0, R::GrounderToShort, 1, {0, 0, 0}, {0, 0, 0}),
         Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "not those on base"},
        {"a triple play with one man on", AtBat(2, 102, 2, 0, R::ShortTriplePlay, 3, {101, 0, 0}), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "of 2 men"},
        {"a strike-out on the first pitch", AtBat(2, 102, 2, 0, R::StruckOutSwinging, 1, {101, 0, 0}, {101, 0, 0}),
         Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "after 0 strikes"},
        {"a walk on the first pitch", AtBat(2, 102, 2, 0, R::FourBall, 0, {101, 0, 0}, {102, 101, 0}), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "after 0 balls"},
        {"an at-bat cut off with one out", caught, Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID,
         "was cut off though its half went on"},
        {"two strikes on one pitch", Pitch(2, 0), Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID,
         "has a count"},
        {"a pitch by the side at bat", Pitch(1, 0, kAwayPitcher), Kind::Refused,
         ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "not of the side in the field"},
        {"a report of nothing", Sent{}, Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "neither"},
        {"a steal of a runner who is not on", phantomSteal, Kind::Refused, ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID,
         "not those on base"},
        {"a change of a player of neither side", strangeChange, Kind::Refused,
         ErrorCode::STEP_IN_CHANGE_DATA_IS_INVALID, "neither side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, or a step taken by one case would be the starting point of the
        // next.
        m_Book = ScoreBook({ClubFrom(101), ClubFrom(201)}, {.innings = 9}, {});
        Take({AtBat(1, 101, 1, 0, R::LeftHit, 0, {0, 0, 0}, {101, 0, 0})});
        // A copy, kept through the Send below, to compare the book with afterwards.
        const ScoreBook::State before = m_Book.Now();
        const ScoreBook::Verdict verdict = Send(c.next);
        EXPECT_EQ(verdict.kind, c.kind) << verdict.why;
        EXPECT_EQ(verdict.error, c.error);
        // Looks for a part of the reason, so the words around it are free to change.
        EXPECT_NE(verdict.why.find(c.why), std::string::npos) << verdict.why;
        // Comparing the encoded states covers whatever the encoding holds, without naming fields:
        // a refusal must leave no trace there.
        if (c.kind == Kind::Refused) EXPECT_EQ(ScoreBook::Encode(m_Book.Now()), ScoreBook::Encode(before));
    }
}

TEST_F(ReportedBookTest, EveryAtBatTakesAPitchAndAPlateAppearanceAndAThirdOutEndsTheHalf) {
    // Two outs, a single, and the runner caught stealing for the third out: the batter's at-bat is cut off, and he
    // leads off the second inning.
    std::vector<Sent> reports = ThreeOuts(true, 0, 1, 1);
    // Takes away the third out, which leaves two outs and the at-bat ids 1 and 2 used. The single
    // therefore goes on with id 3.
    reports.pop_back();
    reports.push_back(AtBat(3, 103, 3, 0, R::LeftHit, 0, {0, 0, 0}, {103, 0, 0}));
    Sent caught = AtBat(4, 104, 4, 0, R::MidstreamEnd, 0, {103, 0, 0});
    // The same out stands in both records, here as one made without batting and below as the
    // steal's own. The book has to count it once: two outs and this one end the half.
    caught.batting->AddedOutWithoutBatting = 1;
    caught.steal = std::make_shared<StealData>(
        StealData{.BatterId = 104, .PitcherId = kHomePitcher, .AddedOut = 1, .IsBattingEnd = true});
    caught.steal->BeforeRunnerIds = {103, 0, 0};
    reports.push_back(caught);
    Take(reports);
    const ScoreBook::State& now = m_Book.Now();
    EXPECT_EQ(now.half, 1);
    EXPECT_EQ(now.outs, 0);
    EXPECT_EQ(now.runners, (std::array<uint64_t, 3>{}));
    // One pitch each for the outs of 101 and 102, the single of 103 and the at-bat that was cut
    // off.
    EXPECT_EQ(now.pitches, 4);
    EXPECT_EQ(now.plateAppearances, 4) << "the cut-off at-bat is one too";
    EXPECT_EQ(now.nextSlot[0], 4) << "its batter bats again";
    // At-bat ids run separately for each side, so the home side starts again at 1.
    Take(ThreeOuts(false, 0, 1, 1));
    // The id 5 is right, as four at-bats of the visitors are on the book, but the cut-off batter
    // of slot 4 is still due. The reason names inning 2 for the report's inning 1.
    EXPECT_EQ(Send(AtBat(5, 105, 5, 1, R::GrounderToShort, 1)).why,
              "has an at-bat 5 of inning 2 that is batted in slot 5 where slot 4 was due");
    // The same id is taken with the batter who was due, since the refused report used up nothing.
    Take({AtBat(5, 104, 4, 1, R::GrounderToShort, 1)});
}

TEST_F(ReportedBookTest, TheLineCountsEachOutOnceAndTheRunsThatNoErrorGaveAsEarned) {
    // The top of the first, reported as a client reports it, with no pitcher charged with a run: 101 reaches on an
    // error and scores on 102's home run, which is earned; 103 singles and is caught stealing on the first pitch to
    // 104, who grounds out on the next (the record of his at-bat has the steal's out among those made without
    // batting); 105 reaches on an error and 106 doubles him home with the half's third out already due.
    Sent caught = Pitch(0, 1);
    caught.steal = std::make_shared<StealData>(StealData{.BatterId = 104, .PitcherId = kHomePitcher, .AddedOut = 1});
    caught.steal->BeforeRunnerIds = {103, 0, 0};
    caught.steal->AfterRunnerIds = {0, 0, 0};
    Sent grounder = AtBat(4, 104, 4, 0, R::GrounderToShort, 1);
    // Repeats the steal's out, which the book already has from the pitch before. Counted again, it
    // would make three outs after 104 and end the half before 105 and 106 bat; counted once, there
    // are two.
    grounder.batting->AddedOutWithoutBatting = 1;
    Take({AtBat(1, 101, 1, 0, R::ShortError, 0, {0, 0, 0}, {101, 0, 0}),
          AtBat(2, 102, 2, 0, R::LeftHomeRun, 0, {101, 0, 0}, {0, 0, 0}, {101, 102}),
          AtBat(3, 103, 3, 0, R::LeftHit, 0, {0, 0, 0}, {103, 0, 0}), caught, grounder,
          AtBat(5, 105, 5, 0, R::ThirdError, 0, {0, 0, 0}, {105, 0, 0}),
          AtBat(6, 106, 6, 0, R::LeftDouble, 0, {105, 0, 0}, {0, 106, 0}, {105}),
          AtBat(7, 107, 7, 0, R::GrounderToShort, 1, {0, 106, 0}, {0, 0, 0})});
    const ScoreBook::State& now = m_Book.Now();
    EXPECT_EQ(now.half, 1);
    // The runs of 101, 102 and 105.
    EXPECT_EQ(now.score[0], 3);
    const ScoreBook::Line& pitchers = now.lines[ScoreBook::kHome];
    // Outs and earned runs stand in the line of the side that pitched, at-bats and hits in that of
    // the side that batted.
    EXPECT_EQ(pitchers.outs, 3);
    // Just 102's own run: 101 and 105 both came on base by errors.
    EXPECT_EQ(pitchers.earnedRuns, 1);
    // The pitch with the steal is no at-bat of its own, so the ids 1 to 7 make seven. The hits are
    // the home run of 102, the single of 103 and the double of 106.
    EXPECT_EQ(now.lines[ScoreBook::kAway].atBats, 7);
    EXPECT_EQ(now.lines[ScoreBook::kAway].hits, 3);
    // The book's state keeps the reckoning of the half under way, as a stored book does.
    EXPECT_EQ(ScoreBook::Decode(ScoreBook::Encode(now)).reckoning.half, now.reckoning.half);
}

TEST_F(ReportedBookTest, AMatchLeftAtAnyAtBatAndPlayedOnReadsTheLineOfTheSameMatchPlayedToTheEnd) {
    // Three halves. The top of the first: 101 reaches on an error and scores on 102's home run, of which 102's own run
    // is earned; two out, 105 reaches on an error and scores on 106's double, unearned. The bottom: a single and a
    // two-run home run, then an inside-the-park home run, all earned. The top of the second: 108 singles, 109 is safe
    // on first as 108 is forced at second, and scores on 101's triple, earned; 102 reaches on an error with one out,
    // and after the second out 104's home run brings home 101 and himself earned, 102 unearned.
    const std::vector<Sent> reports{
        AtBat(1, 101, 1, 0, R::ShortError, 0, {0, 0, 0}, {101, 0, 0}),
        AtBat(2, 102, 2, 0, R::LeftHomeRun, 0, {101, 0, 0}, {0, 0, 0}, {101, 102}),
        AtBat(3, 103, 3, 0, R::GrounderToShort, 1),
        AtBat(4, 104, 4, 0, R::GrounderToShort, 1),
        AtBat(5, 105, 5, 0, R::ThirdError, 0, {0, 0, 0}, {105, 0, 0}),
        AtBat(6, 106, 6, 0, R::LeftDouble, 0, {105, 0, 0}, {0, 106, 0}, {105}),
        AtBat(7, 107, 7, 0, R::GrounderToShort, 1, {0, 106, 0}),
        AtBat(1, 201, 1, 0, R::LeftHit, 0, {0, 0, 0}, {201, 0, 0}),
        AtBat(2, 202, 2, 0, R::CenterHomeRun, 0, {201, 0, 0}, {0, 0, 0}, {201, 202}),
        AtBat(3, 203, 3, 0, R::InsideTheParkHomeRun, 0, {0, 0, 0}, {0, 0, 0}, {203}),
        AtBat(4, 204, 4, 0, R::GrounderToShort, 1),
        AtBat(5, 205, 5, 0, R::GrounderToShort, 1),
        AtBat(6, 206, 6, 0, R::GrounderToShort, 1),
        AtBat(8, 108, 8, 1, R::LeftHit, 0, {0, 0, 0}, {108, 0, 0}),
        AtBat(9, 109, 9, 1, R::GrounderToShort, 1, {108, 0, 0}, {109, 0, 0}),
        AtBat(10, 101, 1, 1, R::RightTriple, 0, {109, 0, 0}, {0, 0, 101}, {109}),
        AtBat(11, 102, 2, 1, R::ShortError, 0, {0, 0, 101}, {102, 0, 101}),
        AtBat(12, 103, 3, 1, R::GrounderToShort, 1, {102, 0, 101}, {102, 0, 101}),
        AtBat(13, 104, 4, 1, R::LeftHomeRun, 0, {102, 0, 101}, {0, 0, 0}, {101, 102, 104}),
    };
    Take(reports);
    // Copied, because the loop below replaces m_Book.
    const std::array<ScoreBook::Line, 2> whole = m_Book.Now().lines;
    // The four are those of 102 in the first inning and of 109, 101 and 104 in the second. The
    // line is the home side's, as its pitcher gave them up.
    EXPECT_EQ(whole[ScoreBook::kHome].earnedRuns, 4) << "the visitors' earned runs";
    EXPECT_EQ(whole[ScoreBook::kAway].earnedRuns, 3) << "the home side's";
    const auto tuple = [](const ScoreBook::Line& line) {
        return std::tuple(line.atBats, line.hits, line.outs, line.earnedRuns);
    };
    // Splits the 19 reports at each of 20 points, both ends included: at 0 the whole match is left
    // to LineAfter, at 19 nothing is. Most splits fall inside a half, where the stored state has
    // to remember how the men on base got there. Left after the first at-bat, for instance, it
    // must still know that 101 came on by an error, or his run would turn earned.
    for (size_t left = 0; left <= reports.size(); ++left) {
        SCOPED_TRACE("left after " + std::to_string(left) + " at-bats");
        m_Book = ScoreBook({ClubFrom(101), ClubFrom(201)}, {.innings = 9}, {});
        Take({reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(left)});
        // The book is kept as a stored book is.
        const ScoreBook::State stored = ScoreBook::Decode(ScoreBook::Encode(m_Book.Now()));
        // The at-bats still to come go into one list for each side, visitors first, and keep their
        // order within it. LineAfter gets both lists for either side, since a side's line draws
        // its outs and earned runs from the other side's at-bats.
        std::array<std::vector<BattingData>, 2> playedOn;
        for (size_t at = left; at < reports.size(); ++at) {
            playedOn[reports[at].batting->BatterId < 200 ? 0 : 1].push_back(*reports[at].batting);
        }
        for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
            EXPECT_EQ(tuple(ScoreBook::LineAfter(stored, side, playedOn)), tuple(whole[static_cast<size_t>(side)]));
        }
    }
}

TEST_F(ReportedBookTest, TheMatchEndsWithThePlayThatEndsItAndReportsAfterItAreNoStep) {
    m_Book = ScoreBook({ClubFrom(101), ClubFrom(201)}, {.innings = 1}, {});
    // A top half without a run leaves the score level, so in a match of one inning the first home
    // run ends it.
    Take(ThreeOuts(true, 0, 1, 1));
    Take({AtBat(1, 201, 1, 0, R::CenterHomeRun, 0, {}, {}, {201})});
    // The match is over with no out in the bottom half: the home side leads in the last inning and
    // need not bat on.
    EXPECT_TRUE(m_Book.Now().finished) << "a walk-off";
    EXPECT_EQ(m_Book.Now().score, (std::array<int, 2>{0, 1}));
    // This would have been the right next at-bat, with id 2 and slot 2, so the end of the match
    // alone keeps it out. It gets a kind of its own, apart from the refusals.
    EXPECT_EQ(Send(AtBat(2, 202, 2, 0, R::CenterHomeRun, 0, {}, {}, {202})).kind, Kind::AfterEnd);
    const ScoreBook::State decoded = ScoreBook::Decode(ScoreBook::Encode(m_Book.Now()));
    EXPECT_EQ(ScoreBook::Encode(decoded), ScoreBook::Encode(m_Book.Now()));
    EXPECT_TRUE(decoded.finished);
    // Text that is no book decodes to a state that encodes like a fresh one, and does not throw.
    EXPECT_EQ(ScoreBook::Encode(ScoreBook::Decode("not a book")), ScoreBook::Encode({}));
}

TEST_F(ReportedBookTest, NoStreamOfMadeUpReportsLeavesTheBookWithMoreThanItsPlaysCouldGive) {
    // Seeded streams of reports made up from where the book stands, or at random: whatever the book takes leaves it
    // sound, with no more runs on a step than the men on base and the batter, and as it encodes it.
    std::mt19937 random(20270102);
    // Gives 0 to count - 1. The count has to be above 0, as it is the divisor.
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<uint32_t>(count)); };
    const R results[] = {R::GrounderToShort, R::LeftHit,         R::LeftDouble,   R::RightTriple,
                         R::CenterHomeRun,   R::FourBall,        R::DeadBall,     R::StruckOutSwinging,
                         R::ShortDoublePlay, R::ShortTriplePlay, R::SacrificeFly, R::MidstreamEnd,
                         R::LeftError};
    int taken = 0;
    for (int stream = 0; stream < 300; ++stream) {
        m_Book = ScoreBook({ClubFrom(101), ClubFrom(201)}, {.innings = 1 + pick(9)}, {});
        for (int step = 0; step < 200 && !m_Book.Now().finished; ++step) {
            const ScoreBook::State& now = m_Book.Now();
            const int side = now.half;
            const uint64_t base = side == 0 ? 100 : 200;
            // Draws an id from four sources: nobody, a base of the book (which may be empty), the
            // first eleven men of the side at bat, or a number from 1 to 30 that neither club has.
            // Mixing right and wrong men lets some reports pass and makes others fail on their
            // runners.
            const auto someone = [&]() -> uint64_t {
                switch (pick(4)) {
                    case 0: return 0;
                    case 1: return now.runners[static_cast<size_t>(pick(3))];
                    case 2: return base + 1 + static_cast<uint64_t>(pick(11));
                    default: return static_cast<uint64_t>(1 + pick(30));
                }
            };
            const auto someRunners = [&](size_t count) {
                std::vector<uint64_t> ids;
                for (size_t i = 0; i < count; ++i) ids.push_back(someone());
                return ids;
            };
            Sent sent;
            const int kind = pick(3);
            if (kind == 0) {
                // Either number may go up by one or stay, so pitches that change nothing and
                // pitches that raise both are sent as well. One in eight names the wrong pitcher.
                sent = Pitch(now.strike + pick(2), now.ball + pick(2), pick(8) == 0 ? kAwayPitcher : kHomePitcher);
                // In the bottom half the visitors are in the field, so the pitcher is drawn again
                // with the two sides exchanged.
                if (side == 1) sent.pitcher = pick(8) == 0 ? kHomePitcher : kAwayPitcher;
            } else {
                // Each field is mostly the one that the book expects and now and then a wrong one.
                // With all of them random, hardly a report would be the next step and the streams
                // would stay near their start.
                const int slot = pick(4) == 0 ? 1 + pick(9) : now.nextSlot[static_cast<size_t>(side)];
                const uint64_t batter =
                    pick(6) == 0 ? base + 1 + static_cast<uint64_t>(pick(11)) : m_Book.SlotPlayer(side, slot);
                std::vector<uint64_t> before(now.runners.begin(), now.runners.end());
                if (pick(6) == 0) before = someRunners(3);
                // One id in six skips a number, and one inning in eight is drawn from 0 to 9.
                // Outs, runners after the play and men home are left to chance throughout.
                sent = AtBat(now.lastBattingId[static_cast<size_t>(side)] + (pick(6) == 0 ? 2 : 1), batter, slot,
                             pick(8) == 0 ? pick(10) : now.inning, results[pick(std::size(results))], pick(4), before,
                             someRunners(3), someRunners(static_cast<size_t>(pick(6))));
                sent.batting->AddedOutWithoutBatting = pick(4) == 0 ? pick(3) : 0;
                // Kind 1 is an at-bat alone. Kind 2 adds a steal, and about half of those then
                // drop the at-bat, so a steal is also sent by itself.
                if (kind == 2) {
                    sent.steal = std::make_shared<StealData>(StealData{.BatterId = batter,
                                                                       .PitcherId = sent.pitcher,
                                                                       .Inning = now.inning,
                                                                       .AddedOut = pick(3),
                                                                       .IsBattingEnd = pick(2) == 0});
                    sent.steal->BeforeRunnerIds = before;
                    sent.steal->AfterRunnerIds = someRunners(3);
                    sent.steal->HomeinRunnerIds = someRunners(static_cast<size_t>(pick(4)));
                    if (pick(2) == 0) sent.batting.reset();
                }
            }
            // Copied before the Send, so that the step's effect can be measured against it.
            const ScoreBook::State before = now;
            // What follows holds for steps that were taken; a report that was not adds nothing to
            // check here.
            if (Send(sent).kind != Kind::Next) continue;
            ++taken;
            const ScoreBook::State& after = m_Book.Now();
            const std::string at = "stream " + std::to_string(stream) + " step " + std::to_string(step);
            // Three men on base and the batter are the most who can come home on a step.
            ASSERT_LE(after.score[0] + after.score[1] - before.score[0] - before.score[1], 4) << at;
            // Runs are never taken back from the side that was at bat when the report came. The
            // half is read from the state before, as the step may have ended it.
            ASSERT_GE(after.score[static_cast<size_t>(before.half)], before.score[static_cast<size_t>(before.half)]);
            ASSERT_EQ(after.score[static_cast<size_t>(1 - before.half)],
                      before.score[static_cast<size_t>(1 - before.half)])
                << at << ": only the side at bat scores";
            // The third out has to open a new half with its outs at 0. A match that is over has no
            // next half and is let off.
            if (!after.finished) ASSERT_LT(after.outs, 3) << at;
            std::vector<uint64_t> on;
            // An id of 0 is an empty base, which may occur more than once; a man may not.
            for (const uint64_t id : after.runners) {
                if (id == 0) continue;
                ASSERT_EQ(std::ranges::count(on, id), 0) << at << ": one runner on two bases";
                on.push_back(id);
            }
            // An at-bat takes one pitch at least, and one that is cut off still counts as an
            // at-bat and as a plate appearance.
            ASSERT_GE(after.pitches, after.atBats) << at;
            ASSERT_EQ(after.plateAppearances, after.atBats) << at;
            // Compares the text before and after a round trip, so a field that is written but not
            // read back the same shows up at the step that first set it.
            ASSERT_EQ(ScoreBook::Encode(ScoreBook::Decode(ScoreBook::Encode(after))), ScoreBook::Encode(after)) << at;
        }
    }
    // Guards the checks above, which would all hold if the book refused everything. The streams
    // make at most 300 times 200, or 60000, steps.
    EXPECT_GT(taken, 3000) << "the streams reach far into their matches";
}

}  // namespace
}  // namespace Korvex::Server
