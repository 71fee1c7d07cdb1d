#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "server/handlers/matches/ScoreBook.h"
#include "src/data/records/CardRecords.h"

namespace Korvex::Server {

/// Each card's line of one match, folded report by report in the order of play through a score book of its own: a
/// batter's official at-bats, hits, home runs, runs batted in and stolen bases, a pitcher's outs, strike-outs and the
/// earned runs that the book's reckoning charges to him, and, once the match has been played to its end, the pitchers
/// of record by the official scoring rules: the win, the save and the holds.
///
/// A run is charged to the pitcher who faced its runner when he reached base (a runner sent in for him takes his
/// place, and a batter who reaches on a fielder's choice that puts out a runner takes that runner's), or to the
/// pitcher on the mound when none did. The book's reckoning says which runs are earned and to whom, by the score
/// book's own rule.
///
/// The win goes to the pitcher of the winning side who was its pitcher of record when it took the lead for the last
/// time; a starter who has not pitched five innings by then (four when his side is five innings in the field, one
/// fewer than its innings below that, and at least one) yields it to the most effective of his relievers, and a
/// reliever who was in line for it after a brief and ineffective appearance (fewer than three outs, with a run
/// charged to him) to the most effective reliever after him. The most effective is the one with the most outs, then
/// the fewest runs charged, then the fewest earned runs, then the first to come in.
///
/// The save goes to the winning side's finishing pitcher, if he is not the winner, got at least one out, never lost
/// the lead and came in with it: with the tying run on base, at bat or on deck, or with a lead of three or fewer and
/// pitched an inning, or pitched three innings.
///
/// A hold goes to a reliever who is neither his side's finishing pitcher nor the winning, losing or saving pitcher,
/// who came in with a lead as the save asks (and got as many outs as it asks) and never lost it, or came in with the
/// score level, got an out and had no run charged to him; a runner charged to him who scores the tying or the
/// go-ahead run after he left takes it away.
///
/// A match that was not played to its end (given up) has its lines but no pitchers of record.
class BoxScore {
public:
    using Line = UserCharaRecentRecordModel;

    BoxScore(std::array<ScoreBook::Club, 2> clubs, ScoreBook::Rules rules);

    /// Folds the next report of the match, as the book would take it; nothing once the match has ended.
    void Apply(const ScoreBook::Report& report);

    const ScoreBook& Book() const { return m_Book; }
    /// The line of every card of the side (`ScoreBook::kAway` or `kHome`) that played in the match, by card id: the
    /// batting order it began with, once the first pitch is thrown, and every player who came in, batted, ran or
    /// pitched.
    std::map<uint64_t, Line> LinesOf(int side) const;

private:
    /// A pitcher's time on the mound, from the situation in which he came in.
    struct Stint {
        int side = 0;
        int order = 0;
        /// His side's lead and the runners on base as he threw his first pitch.
        int entryLead = 0;
        int entryRunners = 0;
        int outs = 0;
        int runsCharged = 0;
        int earnedRuns = 0;
        /// His side was ahead at some moment of his time and no longer after a play.
        bool leadLost = false;
    };

    void EnterPitcher(int side, uint64_t pitcher, const ScoreBook::State& before);
    /// The pitcher charged with a runner: his responsible one, or else the one on the mound.
    uint64_t ChargedWith(uint64_t runner, uint64_t onTheMound) const;
    void CountAtBat(const BattingData& batting, uint64_t pitcher, const ScoreBook::State& before);
    void CountSteal(const StealData& steal, const BattingData* batting, bool halfOver);
    void MoveRights(int battingSide, const ScoreBook::State& before, const ScoreBook::State& after, uint64_t pitcher);
    Line& LineOf(uint64_t card);

    /// Outs a pitcher must get, after coming in with `lead` and `runners` on base, for a save; none without a lead.
    static std::optional<int> SaveOuts(int lead, int runners);
    /// The most effective of the side's relievers who came in at or after `from`, or 0 when none did.
    uint64_t MostEffective(int side, int from) const;
    /// The pitchers of record of a match played to its end: the win, the save and the holds.
    struct Rights {
        uint64_t win = 0;
        uint64_t save = 0;
        std::vector<uint64_t> holds;
    };
    Rights RightsOf() const;

    ScoreBook m_Book;
    std::map<uint64_t, Line> m_Lines;
    std::set<uint64_t> m_Played;
    /// The pitcher charged with each runner on base.
    std::map<uint64_t, uint64_t> m_Responsible;
    std::map<uint64_t, Stint> m_Stints;
    /// Each side's pitchers in the order they came in, and the one on the mound (0 before its first pitch).
    std::array<std::vector<uint64_t>, 2> m_Pitchers;
    std::array<uint64_t, 2> m_OnMound{};
    /// The halves of the match in which each side was in the field.
    std::array<std::set<int>, 2> m_HalvesInField;
    /// The side's pitcher of record when it took the lead that it holds (0 for its first pitcher, when it took the
    /// lead before he pitched), and the pitcher charged with the run that put the other side ahead.
    std::array<std::optional<uint64_t>, 2> m_WinInLine;
    std::array<std::optional<uint64_t>, 2> m_LossInLine;
    /// The relievers who have lost a hold: a runner charged to them scored the tying or go-ahead run.
    std::set<uint64_t> m_HoldsLost;
    bool m_Started = false;
};

}  // namespace Korvex::Server
