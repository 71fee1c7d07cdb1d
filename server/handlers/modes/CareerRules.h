#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/data/records/BattleRecords.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"

// The career's rules that the server keeps: its calendar and its own simulated games.
namespace Korvex::Server {
class ServerRandom;
}

namespace Korvex::Server::CareerRules {

/// Days in every career's calendar.
constexpr int kDays = 6;
/// The day of the career's first training and of its last digest game.
constexpr int kTrainingDay = 1;
constexpr int kLastDigestDay = kDays;
/// The second digest game of the harder difficulties.
constexpr int kSecondDigestDay = 4;

/// Games that the user plays in part: one on Easy, two on the others.
int ManualGameNum(Career::Difficulty mode);
/// The type of each day of the calendar, day 1 first.
std::vector<Career::ScheduleType> Schedule(Career::Difficulty mode);

/// A club in a simulated game: its ability, and for the career player's club the player's place in the order.
struct Club {
    /// The mean level of its deck's cards.
    double ability = 1.0;
    /// Card ids of the nine batting-order places; 0 where unknown.
    std::vector<uint64_t> lineup;
    uint64_t pitcherId = 0;
};

/// A simulated game of nine innings (no more), with every at-bat of both sides.
struct SimulatedGame {
    /// The line score as the calendar shows it, with only the career player's at-bats.
    CareerOverviewModel overview;
    std::vector<BattingData> visitorAtBats;
    std::vector<BattingData> homeAtBats;
};

/// The at-bats of a digest game in which the user takes over: those of the career player at the plate, or those he
/// pitches when `asPitcher`. The user's own records of them take the place of the simulation's, in order; the game
/// stops at the first one that has none yet.
struct StepIns {
    bool asPitcher = false;
    std::vector<BattingData> played;
    /// Where the game stopped for the next step-in; null when it ran to its end.
    std::shared_ptr<StepInConditionModel> next;
};

/// Plays a game from `seed`: the same seed and clubs give the same game. `playerId` is the career player's card, in
/// `own`'s order; his club is the home side when `isHome`. With `stepIns` the user's at-bats replace the simulation's.
SimulatedGame Simulate(uint64_t seed, int scheduleId, bool isHome, const Club& own, const Club& other,
                       uint64_t playerId, StepIns* stepIns = nullptr);

/// Where a game stands before an at-bat, for the simulation to play it on.
struct Situation {
    int inning = 0;     ///< from 0
    int topBottom = 0;  ///< 0 while the visitors bat
    int outs = 0;
    /// Card ids of the runners, first base first; 0 for an empty base.
    std::array<uint64_t, 3> runners{};
    /// The visitors' first.
    std::array<int, 2> runs{};
    /// Each side's next place in the batting order, from 0; the visitors' first.
    std::array<int, 2> nextSlot{};
};

/// Whether a game is over after a play of the half `inning` (from 0), top or bottom, that left three outs or fewer and
/// the score.
using GameOver = std::function<bool(int inning, bool top, bool threeOuts, int home, int away)>;

/// A game played on to its end: the final runs, the visitors' first, and the at-bats that the simulation drew.
struct PlayedOn {
    std::array<int, 2> runs{};
    std::vector<BattingData> visitorAtBats;
    std::vector<BattingData> homeAtBats;
};

/// Plays a game on from `from` at-bat by at-bat, drawn as `Simulate` draws them, until `isOver` ends it or `innings`
/// innings have been played.
PlayedOn PlayOn(ServerRandom& random, const Club& visitors, const Club& home, const Situation& from, int innings,
                const GameOver& isOver);

/// The career player's record after a game: at-bats, hits, home runs, runs batted in and the club's result.
struct Tally {
    int atBats = 0;
    int hits = 0;
    int homeRuns = 0;
    int rbi = 0;
    int walks = 0;
    int totalBases = 0;
};
void Count(const std::vector<BattingData>& atBats, uint64_t playerId, Tally& tally);
/// On-base plus slugging of a tally; 0 with no plate appearance.
float Ops(const Tally& tally);

/// The rank (1 best, 5 worst) of a finished career's record for each key of the end report, and "total".
std::vector<ResultRankModel> Ranks(const CharaResultModel& result, Career::CareerPosition position);

}  // namespace Korvex::Server::CareerRules
