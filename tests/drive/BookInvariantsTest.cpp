/*
 * Builds a one-inning match record by record in the fixture's score book and runs the invariant
 * checker over it. The untouched match must give no faults; each table case then spoils one detail
 * and expects a particular fault text. The score and the winning and losing pitchers are set apart
 * from the batting records, so a spoiled record disagrees with them instead of changing them too.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "src/data/records/ScoreRecords.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/support/drive/BookInvariants.h"

namespace Korvex {
namespace {

using Result = BattingResultType;
using Records = std::vector<BattingRecord>;

// `pitcher` is the one the batter faced, so he belongs to the other side. Order counts from 0 and
// Id from 1: order 2 gives Id 3 and PlayerId 102.
BattingRecord Record(int order, Result result, uint64_t pitcher) {
    BattingRecord record;
    record.Id = order + 1;
    record.PlayerId = 100 + static_cast<uint64_t>(order);
    record.Order = order;
    record.Result = result;
    record.PitcherId = pitcher;
    return record;
}

class BookInvariantsTest : public Testing::RulesFixture {
protected:
    /// A one-inning match: three away batters strike out, then the home side's first batter hits a walk-off home
    /// run. `spoil` may change the records before they go into the book.
    std::vector<std::string> PlayAndCheck(const std::function<void(Records& away, Records& home)>& spoil = {}) {
        // The book is the fixture's and is filled again for each case, so records of the case
        // before must go first.
        m_Book->Clear();
        InGameManager::GameSettings()->SetInning(1, 0, 1);
        Records away;
        for (int order = 0; order < 3; ++order) {
            away.push_back(Record(order, Result::StruckOutSwinging, 51));
            away.back().AddedOut = 1;
        }
        BattingRecord homer = Record(0, Result::LeftHomeRun, 41);
        // The one run appears as a run batted in, a scorer, a run allowed and an earned run. These
        // have to agree with each other and with the score added below; clearing
        // RunsAllowedPitcherIds alone gives "scorers 1, charged pitchers 0".
        homer.Rbi = 1;
        homer.HomeinPlayerIds = {homer.PlayerId};
        homer.RunsAllowedPitcherIds = {41};
        homer.ErPitcherIds = {41};
        Records home{homer};
        if (spoil) spoil(away, home);
        for (const BattingRecord& record : away) m_Book->AddBattingRecord(HomeAway::AWAY, record);
        for (const BattingRecord& record : home) m_Book->AddBattingRecord(HomeAway::HOME, record);
        m_Book->SetInningParamters(0, false);
        // The run is entered by hand, not through `home`. With the home records cleared the score
        // still says 1, hence "runs 1, innings 1, scorers 0".
        m_Book->AddScore(1, HomeAway::HOME);
        m_Book->RecalcScore();
        // 51 struck out the away side and so pitched for the home winners; 41 gave up the home run
        // and takes the loss.
        m_Book->SetWinPitcherId(51);
        m_Book->SetLosePitcherId(41);
        return ::Testing::Drive::CheckBookInvariants(*m_Book);
    }
};

TEST_F(BookInvariantsTest, ASoundBookHoldsAndEachKindOfDisagreementIsNamed) {
    EXPECT_EQ(PlayAndCheck(), std::vector<std::string>{});
    const struct {
        const char* name;
        std::function<void(Records&, Records&)> spoil;
        const char* fault;
    } cases[] = {
        {"a run charged to nobody", [](Records&, Records& home) { home[0].RunsAllowedPitcherIds.clear(); },
         "home: runs 1, innings 1, scorers 1, charged pitchers 0"},
        {"a batter out of turn", [](Records& away, Records&) { away[1].Order = 5; },
         "away: record 2 (StruckOutSwinging): order 5 after 0"},
        {"a half-inning of two outs", [](Records& away, Records&) { away[2].AddedOut = 0; }, "top of inning 1: 2 outs"},
        {"a home run batting in nobody", [](Records&, Records& home) { home[0].Rbi = 0; },
         "home: record 1 (LeftHomeRun): a home run without its batter's run"},
        {"the empty record's result", [](Records& away, Records&) { away[0].Result = Result::DeadBall; },
         "away: record 1 (DeadBall): a result never given"},
        {"the loser pitched for the winners", [](Records&, Records& home) { home[0].PitcherId = 51; },
         "no losing pitcher of the losing side"},
        {"the home side never batted", [](Records&, Records& home) { home.clear(); },
         "home: runs 1, innings 1, scorers 0, charged pitchers 0"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = PlayAndCheck(c.spoil);
        // Looks for the expected text among the faults and allows others beside it, since one
        // spoiled detail may break several rules. The text must match in full.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.name;
    }
}

}  // namespace
}  // namespace Korvex
