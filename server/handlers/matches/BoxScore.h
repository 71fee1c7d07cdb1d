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
/// of record that the client's result screen names: the win, the save and the holds.
///
/// The book's reckoning says which runs are earned and to whom, by the score book's own rule. The pitchers of record
/// follow the score book's own rule too, at the moments at which the client moves them: each change of pitcher (the
/// save, then the hold, from the situation in which he comes in) and each play that scores, from the score as the play
/// began and the pitchers charged with its runners. A batting side takes the lead with its pitcher in line for the
/// win and the pitcher charged with the go-ahead run (or else the one on the mound) for the loss; a tie clears both;
/// a side that loses its lead loses its save and its hold. At the end a holder who is also the winner, the loser or
/// the saver keeps no hold.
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

    /// The pitchers of record of a match played to its end, as the result screen names them (0 for none): the win,
    /// the loss, the save and the holds in the order earned, one entry a hold.
    struct Decisions {
        uint64_t win = 0;
        uint64_t lose = 0;
        uint64_t save = 0;
        std::vector<uint64_t> holds;
    };
    Decisions PitchersOfRecord() const;

private:
    void EnterPitcher(int side, uint64_t pitcher);
    /// The side's pitcher `out` gives way to `in`, with the match standing at `now`: the save, then the hold.
    void ChangePitcher(int side, uint64_t in, uint64_t out, const ScoreBook::State& now);
    void CountAtBat(const BattingData& batting, uint64_t pitcher, const ScoreBook::State& before);
    void CountSteal(const StealData& steal, const BattingData* batting, bool halfOver);
    Line& LineOf(uint64_t card);

    ScoreBook m_Book;
    int m_Innings = 9;
    std::map<uint64_t, Line> m_Lines;
    std::set<uint64_t> m_Played;
    /// Each side's pitchers in the order they came in, and the one on the mound (0 before its first pitch).
    std::array<std::vector<uint64_t>, 2> m_Pitchers;
    std::array<uint64_t, 2> m_OnMound{};
    /// The rights in force. A side's pitcher is named before his first pitch by a mark of the side, read as its
    /// first pitcher once he is known.
    std::optional<uint64_t> m_Win;
    std::optional<uint64_t> m_Lose;
    std::optional<uint64_t> m_Saveable;
    std::vector<std::optional<uint64_t>> m_Holds;
    /// Each side's holdable reliever, with the outs and the inning at which he came in, and the outs that each
    /// reliever who came into a hold situation must get (his first requirement).
    std::array<std::optional<uint64_t>, 2> m_Holdable;
    std::array<int, 2> m_HoldableOuts{};
    std::array<int, 2> m_HoldableInning{};
    std::map<uint64_t, int> m_RequiredHoldOuts;
    bool m_Started = false;
};

}  // namespace Korvex::Server
