/*
 * Recounts a score book from its batting records and compares the sums with the totals and
 * settings that the book itself reports. CheckBookInvariants runs the checks one after another
 * over a single shared list. A check only appends a line of text for what disagrees and never
 * stops the ones after it, so one wrong record can show up in several lines. The book is only
 * read.
 */
#include "tests/support/drive/BookInvariants.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/Format.h"
#include "engine/reflect/Enum.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Testing::Drive {
namespace {

using Korvex::BattingRecord;
using Korvex::BattingResultType;
using Korvex::HomeAway;

// Order counts from 0, so the places run from 0 to 8 and the ninth batter is followed by place 0.
constexpr int kOrderSize = 9;
constexpr int kOutsPerHalf = 3;
// Results that the rules of a match never give: the empty record's value and the combined sacrifice results.
constexpr std::array kNeverGiven{BattingResultType::DeadBall, BattingResultType::SacrificeBuntAndFieldersChoice,
                                 BattingResultType::SacrificeBuntAndError, BattingResultType::SacrificeFlyAndError,
                                 BattingResultType::FieldersChoiceAndError};

// Compares by enumerator order, so this holds only while the home run results stand together
// between these two. A result inserted among them would count as a home run too.
bool IsHomeRun(BattingResultType result) {
    return result >= BattingResultType::LeftHomeRun && result <= BattingResultType::InsideTheParkHomeRun;
}

std::string SideName(HomeAway side) {
    return side == HomeAway::HOME ? "home" : "away";
}

void CheckSide(const Korvex::InGameScoreManager& book, HomeAway side, std::vector<std::string>& faults) {
    const std::vector<BattingRecord>& records = book.Records(side);
    const std::string name = SideName(side);
    const auto fault = [&faults, &name](const std::string& text) { faults.push_back(name + ": " + text); };

    // Runs: the total, the innings, the scorers and the pitchers charged with them.
    int innings = 0;
    // An entry holds the runs of both sides, so only this side's half is summed.
    for (const Korvex::ScoreCountData& entry : book.GetScoreCountAll()) {
        innings += side == HomeAway::HOME ? entry.home_Score : entry.away_Score;
    }
    size_t scorers = 0;
    size_t charged = 0;
    for (const BattingRecord& record : records) {
        scorers += record.HomeinPlayerIds.size();
        charged += record.RunsAllowedPitcherIds.size();
    }
    const int total = book.ScoreOf(side);
    // The run total is reached in three independent ways and all must agree. With a total of 3,
    // innings of 3 and 3 scorers, 2 charged pitchers are still a fault. The counts are cast so
    // that they compare as signed numbers with the total.
    if (innings != total || static_cast<int>(scorers) != total || static_cast<int>(charged) != total) {
        fault(Engine::Format("runs {0}, innings {1}, scorers {2}, charged pitchers {3}", total, innings, scorers,
                             charged));
    }

    for (size_t i = 0; i < records.size(); ++i) {
        const BattingRecord& record = records[i];
        const std::string at = Engine::Format("record {0} ({1})", record.Id, Engine::EnumName(record.Result));
        // Ids count from 1 without gaps, in the order of the list: the record at index 0 has id 1.
        if (record.Id != static_cast<int>(i) + 1) fault(at + Engine::Format(" at place {0}", i + 1));
        if (record.ErPitcherIds.size() > record.RunsAllowedPitcherIds.size())
            fault(at + ": more earned runs than runs");
        // Fewer runs batted in than runs is allowed, as a run can score without being credited to
        // the batter. With two runners home, 0 to 2 pass and 3 is a fault.
        if (record.Rbi < 0 || record.Rbi > static_cast<int>(record.HomeinPlayerIds.size())) {
            fault(at + Engine::Format(": {0} runs batted in for {1} runs", record.Rbi, record.HomeinPlayerIds.size()));
        }
        if (IsHomeRun(record.Result)) {
            const bool scored =
                std::ranges::find(record.HomeinPlayerIds, record.PlayerId) != record.HomeinPlayerIds.end();
            // The batter drives in himself and at most three runners, hence 1 to 4, and his own id
            // must be among the scorers.
            if (record.Rbi < 1 || record.Rbi > 4 || !scored) fault(at + ": a home run without its batter's run");
        }
        if (std::ranges::find(kNeverGiven, record.Result) != kNeverGiven.end()) fault(at + ": a result never given");
        // The first record has no predecessor, so it is judged alone and the loop moves on before
        // records[i - 1] is read.
        if (i == 0) {
            if (record.Order != 0) fault(at + Engine::Format(": the first batter bats {0}th", record.Order + 1));
            continue;
        }
        const BattingRecord& previous = records[i - 1];
        if (record.Inning < previous.Inning) fault(at + ": the inning falls");
        // The remainder wraps the order round: after place 8 comes (8 + 1) % 9 = 0.
        const bool next = record.Order == (previous.Order + 1) % kOrderSize;
        // The same batter may follow himself only when his previous record was broken off midway.
        const bool again = record.Order == previous.Order && previous.Result == BattingResultType::MidstreamEnd;
        if (!next && !again) fault(at + Engine::Format(": order {0} after {1}", record.Order, previous.Order));
    }
}

// Three outs a half-inning, save a last bottom half that a run ended and a called game's last half.
void CheckOuts(const Korvex::InGameScoreManager& book, std::vector<std::string>& faults) {
    const int lastTurn = book.CurrentTurn();
    // Turns count half-innings from 0, even ones for the away side. Turn 5 is inning index 2 with
    // the home side batting, which is the bottom of the third.
    for (int turn = 0; turn <= lastTurn; ++turn) {
        const int inning = turn / 2;
        const HomeAway side = turn % 2 == 0 ? HomeAway::AWAY : HomeAway::HOME;
        int outs = 0;
        for (const BattingRecord& record : book.Records(side)) {
            // Outs made apart from the batter's own result are kept in a second field and count
            // towards the three as well.
            if (record.Inning == inning) outs += record.AddedOut + record.AddedOutWithoutBatting;
        }
        const bool walkOff = turn == lastTurn && side == HomeAway::HOME && book.HomeScore() > book.AwayScore();
        const bool called = turn == lastTurn && book.IsCalledGame();
        // More than three outs are a fault even in a called game. Two outs pass in the last bottom
        // half with the home side ahead, but not in an earlier half.
        if (outs == kOutsPerHalf || (outs < kOutsPerHalf && (walkOff || called))) continue;
        faults.push_back(
            Engine::Format("{0} of inning {1}: {2} outs", turn % 2 == 0 ? "top" : "bottom", inning + 1, outs));
    }
}

// The match ends where the rules end it.
void CheckEnd(const Korvex::InGameScoreManager& book, std::vector<std::string>& faults) {
    if (book.IsCalledGame()) return;
    const Korvex::InGameSettings& settings = book.Settings();
    // The book counts innings from 0 and the settings count from 1.
    const int inning = book.CurrentInning() + 1;
    const bool bottom = !book.IsCurrentTop();
    const int home = book.HomeScore();
    const int away = book.AwayScore();
    bool allowed = false;
    if (home > away) {
        // A home lead may end the match in either half: if the home side leads after the top of
        // the last inning, its own turn is not needed.
        allowed = inning >= settings.InningMax();
    } else if (away > home) {
        // An away lead stands only once the home side has had its turn.
        allowed = bottom && inning >= settings.InningMax();
    } else {
        // The larger limit applies to a draw, so an extra-inning limit below the regular one has
        // no effect: 9 and 12 give 12, 9 and 0 give 9.
        allowed = bottom && inning >= std::max(settings.InningMax(), settings.ExtraInningMax());
    }
    if (!allowed) {
        faults.push_back(Engine::Format("the match ended {0}-{1} in the {2} of inning {3}", away, home,
                                        bottom ? "bottom" : "top", inning));
    }
}

// Looks for the pitcher in the batting records he appears in, so one who is named in none of them
// does not count as having pitched.
bool PitchedFor(const Korvex::InGameScoreManager& book, HomeAway side, uint64_t pitcher) {
    // A side's pitchers face the other side's batters.
    const HomeAway batting = side == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
    return std::ranges::any_of(book.Records(batting),
                               [pitcher](const BattingRecord& record) { return record.PitcherId == pitcher; });
}

// A decided match has its winning pitcher on the winning side and its losing pitcher on the other; a draw neither.
void CheckPitchersOfRecord(const Korvex::InGameScoreManager& book, std::vector<std::string>& faults) {
    const std::optional<uint64_t>& win = book.WinPitcherId();
    const std::optional<uint64_t>& lose = book.LosePitcherId();
    if (book.HomeScore() == book.AwayScore()) {
        if (win || lose) faults.push_back("a draw with a pitcher of record");
        return;
    }
    const HomeAway winner = book.HomeScore() > book.AwayScore() ? HomeAway::HOME : HomeAway::AWAY;
    const HomeAway loser = winner == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
    // The empty case is tested first, as the id may be read only when there is one.
    if (!win || !PitchedFor(book, winner, *win)) faults.push_back("no winning pitcher of the winning side");
    if (!lose || !PitchedFor(book, loser, *lose)) faults.push_back("no losing pitcher of the losing side");
}

}  // namespace

std::vector<std::string> CheckBookInvariants(const Korvex::InGameScoreManager& book) {
    std::vector<std::string> faults;
    // The order of the calls sets only the order of the lines, since no check reads what another
    // has added.
    CheckSide(book, HomeAway::AWAY, faults);
    CheckSide(book, HomeAway::HOME, faults);
    CheckOuts(book, faults);
    CheckEnd(book, faults);
    CheckPitchersOfRecord(book, faults);
    return faults;
}

}  // namespace Testing::Drive
