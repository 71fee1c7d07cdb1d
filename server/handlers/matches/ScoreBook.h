#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/handlers/matches/EarnedRunReckoner.h"
#include "src/core/base/ErrorCode.h"

namespace Korvex {
struct BattingData;
struct OrderChangeRecord;
struct StealData;
}  // namespace Korvex

namespace Korvex::Server {

/// One member's score book of a running real-time match: every pitch that his client has reported, folded in the order
/// of play from the match's first pitch. A report is taken only as the next step of the book: its count follows the
/// count, its at-bat is the next batter's of the half under way, with the runners on base as the book has them, and
/// it puts out, brings home and leaves on base no more men than were on with the batter. Whatever the server pays for
/// a match, the time that it must have taken, where a member who rejoins steps in and where the server plays it on
/// from, it reads from this book alone.
///
/// The book knows nothing of storage: the caller keeps its state between reports (`Encode`, `Decode`).
class ScoreBook {
public:
    /// 0 for the visitors, who bat in the top halves, 1 for the home side.
    static constexpr int kAway = 0;
    static constexpr int kHome = 1;
    static constexpr int kSlots = 9;

    /// The two sides' players as the match began: who is in which side's deck and who bats in each slot (1 to 9).
    struct Club {
        std::vector<uint64_t> players;
        std::array<uint64_t, kSlots> order{};
    };
    struct Rules {
        /// The match's innings; a tie at the end of the last is a draw.
        int innings = 9;
        /// The lead in runs that calls the match before its last inning; none never calls one.
        std::optional<float> calledMargin;
    };

    /// One report of the member's client: a pitch, with the count after it and the records that it ends, or a
    /// substitution alone (no pitcher, no at-bat or steal record).
    struct Report {
        int strike = 0;
        int ball = 0;
        uint64_t pitcherId = 0;
        const BattingData* batting = nullptr;
        const StealData* steal = nullptr;
        const OrderChangeRecord* change = nullptr;
    };

    /// The team line of one side as far as the book goes: its batters' official at-bats and hits, its pitchers' outs
    /// and earned runs.
    struct Line {
        int64_t atBats = 0;
        int64_t hits = 0;
        int64_t outs = 0;
        int64_t earnedRuns = 0;
    };

    /// Where the match stands after the last step, and what the book has counted so far.
    struct State {
        int inning = 0;
        /// 0 in the top half, 1 in the bottom half.
        int half = 0;
        int outs = 0;
        std::array<int, 2> score{};
        /// Card ids of the runners on first, second and third; 0 for an empty base.
        std::array<uint64_t, 3> runners{};
        /// The count of the at-bat under way.
        int strike = 0;
        int ball = 0;
        /// The pitches of the at-bat under way, the outs and the runners on base when it began, every man who has been
        /// on base in it (a runner sent in too) and those who have come home in it.
        int atBatPitches = 0;
        int atBatStartOuts = 0;
        int atBatStartMen = 0;
        std::vector<uint64_t> atBatMen;
        std::vector<uint64_t> atBatScored;
        /// The last at-bat's id of each side, the slot of each side's next batter and who bats in each slot when he
        /// is no longer the deck's own (0 while he is).
        std::array<int, 2> lastBattingId{};
        std::array<int, 2> nextSlot{1, 1};
        std::array<std::array<uint64_t, kSlots>, 2> slotPlayers{};
        /// The pitcher who faced each side last; 0 before its first at-bat.
        std::array<uint64_t, 2> pitcherFacing{};
        uint64_t lastPitcherId = 0;
        /// The last pitch ended an at-bat: the next batter's count starts afresh.
        bool atBatEnded = false;
        /// The match ended with the last play: nothing after it counts.
        bool finished = false;
        int64_t pitches = 0;
        int64_t atBats = 0;
        int64_t plateAppearances = 0;
        std::array<Line, 2> lines{};
        /// The runs charged to the pitchers of the side in the field, reckoned through the half under way: the
        /// clients' records name no pitcher charged with a run.
        EarnedRunReckoner reckoning;
    };

    /// What becomes of a report: taken as the next step, answered as kept and dropped (the match has ended), or
    /// refused with the error that the save-digest call answers and the reason for the server's log.
    struct Verdict {
        enum class Kind { Next, AfterEnd, Refused };
        Kind kind = Kind::Next;
        Network::ErrorCode error = Network::ErrorCode::NO_ERROR;
        std::string why;
    };

    ScoreBook(std::array<Club, 2> clubs, Rules rules, State state);

    Verdict Judge(const Report& report) const;
    /// Folds a report that `Judge` took as the next step.
    void Apply(const Report& report);

    const State& Now() const { return m_State; }
    /// The runs of the last report folded: the runners who came home on it, in order, and the pitchers charged with
    /// the earned runs that it charged, one a run (those of a steal are charged with its at-bat's record). It is not
    /// part of the state: a book made afresh has none.
    struct LastPlay {
        std::vector<uint64_t> scored;
        std::vector<uint64_t> earnedTo;
    };
    const LastPlay& Last() const { return m_Last; }
    /// Rebases the book on another's, as a client that rejoins the match goes on from where the server's book stands.
    void Adopt(const State& state) { m_State = state; }
    /// The side now at bat, and the other.
    int BattingSide() const { return m_State.half; }
    int FieldingSide() const { return 1 - m_State.half; }
    /// Who bats in the side's slot (1 to 9) now: a substitute sent in, or the deck's own.
    uint64_t SlotPlayer(int side, int slot) const;
    /// The side whose deck has the card, or -1.
    int SideOf(uint64_t player) const;

    /// Whether a match of `innings` innings is over after a play of the half `inning` (from 0), top or bottom, that
    /// left three outs or fewer and the score: the home side ahead once the last inning's top half is over or at once
    /// in its bottom half, the visitors ahead or a tie at the last inning's end, or before the last inning a game
    /// called by the lead that counts at that moment, the home side's after a top half or during a bottom half, the
    /// visitors' after a bottom half.
    /// A number for the half inning `inning` (from 0) of the side that bats in it: twice the inning, one more for the
    /// bottom half.
    static int HalfOf(int inning, int side) { return 2 * inning + side; }
    static bool IsGameOver(int inning, bool top, bool threeOuts, int home, int away, int innings,
                           std::optional<float> margin);

    /// The line of side `side` after the book's state and the at-bats that were played on after it, each side's in
    /// their order (the visitors' first): its batters' official at-bats and hits, and its pitchers' outs and earned
    /// runs, reckoned on from where the book's reckoning of the half under way stands.
    static Line LineAfter(const State& state, int side, const std::array<std::vector<BattingData>, 2>& playedOn);

    static std::string Encode(const State& state);
    /// The state that `Encode` gave; a fresh book's for text that it did not give.
    static State Decode(const std::string& text);

private:
    std::string JudgeCount(const Report& report) const;
    std::string JudgeSteal(const StealData& steal, bool withAtBat) const;
    std::string JudgeAtBat(const BattingData& batting) const;
    std::string JudgeChange(const OrderChangeRecord& change) const;
    void ApplyChange(const OrderChangeRecord& change);
    void ApplySteal(const StealData& steal);
    void ApplyAtBat(const BattingData& batting);
    /// After a play: the match's end, or the next half after a third out.
    void AfterPlay();
    void StartAtBat();

    std::array<Club, 2> m_Clubs;
    Rules m_Rules;
    State m_State;
    LastPlay m_Last;
};

}  // namespace Korvex::Server
