/*
 * Plays baseball games at-bat by at-bat from a seeded random source, then turns the records into
 * tallies and ranks from 1 (best) to 5. Simulate runs a whole game and PlayOn continues one from a
 * given situation; both keep the bases, outs and batting order themselves and hand the bases and
 * outs to DrawAtBat, which moves them on and returns a record. In both, index 0 is the visiting
 * side and index 1 the home side, and innings count from 0. Count adds one player's records to a
 * tally, Ops works from such a tally, and Ranks grades a finished career result.
 */
#include "server/handlers/modes/CareerRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "server/ServerRandom.h"

namespace Korvex::Server::CareerRules {
namespace {

/// A base with its runner, if any: the runner's card id, or his batting place for a club whose order is unknown.
struct Runner {
    bool on = false;
    // An id of 0 means an empty base in the records, so a runner who is on needs a nonzero id to
    // show up there.
    uint64_t id = 0;
};
using Bases = std::array<Runner, 3>;

/// One id a base, first base first, 0 for an empty base: as the client reads the bases of a record.
std::vector<uint64_t> RunnerIds(const Bases& bases) {
    // The result has three entries even with nobody on, so a position in it can be read as a base.
    std::vector<uint64_t> ids;
    for (const Runner& runner : bases) ids.push_back(runner.on ? runner.id : 0);
    return ids;
}

// The broad result of a drawn at-bat; HitType or OutType then picks the exact result type from a
// second draw.
enum class Outcome { Single, Double, Triple, HomeRun, Walk, Error, Out };

/// Moves every runner `count` bases on, and the batter to base `count` (none for an out); returns who came home.
std::vector<uint64_t> Advance(Bases& bases, int count, const Runner& batter) {
    // Ids are returned lead runner first and the batter last, so a home run with the bases full
    // gives four. Example for a double (count 2) with runners on first and third: third goes to 4
    // and scores, first goes to index 2, which is third base, and the batter lands on index 1.
    std::vector<uint64_t> home;
    // Moves are written to a fresh set of bases, so no runner overwrites one who has not moved yet
    // and vacated bases end up empty.
    Bases after{};
    for (int base = 2; base >= 0; --base) {
        if (!bases[base].on) continue;
        const int to = base + count;
        if (to >= 3) {
            home.push_back(bases[base].id);
        } else {
            after[to] = bases[base];
        }
    }
    // From 4 bases on the batter scores himself; with 0 he is left off the bases.
    if (count >= 4) {
        home.push_back(batter.id);
    } else if (count > 0) {
        after[count - 1] = batter;
    }
    bases = after;
    return home;
}

/// Runners move only when forced, the batter to first.
std::vector<uint64_t> Force(Bases& bases, const Runner& batter) {
    // A runner moves only if every base behind him is taken. With first and third occupied, the
    // runner on first goes to second, the one on third stays, and nobody scores.
    std::vector<uint64_t> home;
    if (bases[0].on && bases[1].on && bases[2].on) home.push_back(bases[2].id);
    // The copies run from third base back to first; in the other order the batter or a trailing
    // runner would be copied over the runners ahead.
    if (bases[0].on && bases[1].on) bases[2] = bases[1];
    if (bases[0].on) bases[1] = bases[0];
    bases[0] = batter;
    return home;
}

// The draw indexes the table, with the remainder keeping it in range. Index 3 is the center fly,
// the same draw that DrawAtBat tests for a sacrifice, so a sacrifice fly is that out with a runner
// on third and fewer than two out.
BattingResultType OutType(int64_t draw, bool sacrifice) {
    if (sacrifice) return BattingResultType::CenterSacrificeFly;
    static constexpr std::array kOuts{BattingResultType::StruckOutSwinging, BattingResultType::GrounderToShort,
                                      BattingResultType::GrounderToSecond,  BattingResultType::CenterFly,
                                      BattingResultType::LeftFly,           BattingResultType::CalledOutOnStrikes};
    return kOuts[static_cast<size_t>(draw) % kOuts.size()];
}

BattingResultType HitType(Outcome outcome, int64_t field) {
    // Left, center or right.
    static constexpr std::array kSingles{BattingResultType::LeftHit, BattingResultType::CenterHit,
                                         BattingResultType::RightHit};
    static constexpr std::array kDoubles{BattingResultType::LeftDouble, BattingResultType::CenterDouble,
                                         BattingResultType::RightDouble};
    static constexpr std::array kTriples{BattingResultType::LeftTriple, BattingResultType::CenterTriple,
                                         BattingResultType::RightTriple};
    static constexpr std::array kHomeRuns{BattingResultType::LeftHomeRun, BattingResultType::CenterHomeRun,
                                          BattingResultType::RightHomeRun};
    // The draw of 0 to 5 folds onto three directions: 0 and 3 give left, 1 and 4 center, 2 and 5
    // right.
    const auto at = static_cast<size_t>(field) % 3;
    switch (outcome) {
        case Outcome::Single: return kSingles[at];
        case Outcome::Double: return kDoubles[at];
        case Outcome::Triple: return kTriples[at];
        case Outcome::HomeRun: return kHomeRuns[at];
        case Outcome::Walk: return BattingResultType::FourBall;
        case Outcome::Error: return BattingResultType::ShortError;
        case Outcome::Out: break;
    }
    // Reached only for an out, which DrawAtBat sends to OutType instead.
    return BattingResultType::StruckOutSwinging;
}

// Relies on the enum listing the hits first, up to the inside-the-park home run; a new value
// placed among them would count as a hit here and in BasesOf.
bool IsHit(BattingResultType type) {
    return type <= BattingResultType::InsideTheParkHomeRun;
}

// Tests ascending limits of the enum, so it needs singles, doubles, triples and home runs declared
// in that order. Anything later, such as walks, errors and outs, gives 0.
int BasesOf(BattingResultType type) {
    if (type <= BattingResultType::RightHit) return 1;
    if (type <= BattingResultType::RightDouble) return 2;
    if (type <= BattingResultType::RightTriple) return 3;
    if (type <= BattingResultType::InsideTheParkHomeRun) return 4;
    return 0;
}

/// The rank of a value among four thresholds, best first; `lowerIsBetter` for averages allowed.
int RankOf(double value, const std::array<double, 4>& thresholds, bool lowerIsBetter = false) {
    // The first threshold met decides, so they must run from hardest to easiest: falling normally,
    // rising with `lowerIsBetter`. An earned run average of 2.0 against 1.5, 2.5, 3.5, 4.5 misses
    // the first and meets the second, giving rank 2.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (lowerIsBetter ? value <= thresholds[i] : value >= thresholds[i]) return static_cast<int>(i) + 1;
    }
    return 5;
}

/// One at-bat that the simulation draws, from the bases and outs before it, which it moves on: the batter of `slot`
/// (from 0) against the fielding club's pitcher. Its draws come in a fixed order, so that a seed repeats the game.
BattingData DrawAtBat(ServerRandom& random, const Club& batting, const Club& fielding, uint64_t batterId, int slot,
                      int inning, int battingId, Bases& bases, int& outs, Outcome& outcome) {
    const Runner batter{true, batterId};
    // Half of the ability gap shifts a base of 30 percent, then a random swing applies. Abilities
    // of 60 against 50 with a swing of 4 give 30 + 5 + 4 = 39; the clamp keeps even a huge gap
    // between 9 and 51.
    const double hitRate =
        std::clamp(30.0 + (batting.ability - fielding.ability) * 0.5 + double(random.Range(-12, 12)), 9.0, 51.0);
    // One draw is split into adjoining bands. At a hit rate of 30, below 30 is a hit, 30 up to 38
    // a walk, 38 up to 40 an error, and the rest an out.
    const double draw = random.Unit() * 100.0;
    outcome = Outcome::Out;
    if (draw < hitRate) {
        // Drawn only for hits, so a hit uses one more number from the stream than other outcomes.
        // Adding, dropping or moving a draw changes every later at-bat of the same seed.
        const int64_t kind = random.Range(1, 100);
        outcome = kind <= 65   ? Outcome::Single
                  : kind <= 85 ? Outcome::Double
                  : kind <= 88 ? Outcome::Triple
                               : Outcome::HomeRun;
    } else if (draw < hitRate + 8.0) {
        outcome = Outcome::Walk;
    } else if (draw < hitRate + 10.0) {
        outcome = Outcome::Error;
    }
    // Drawn for walks and errors too, although their result type does not depend on it.
    const int64_t field = random.Range(0, 5);

    BattingData record;
    record.BattingId = battingId;
    record.BatterId = batterId;
    record.PitcherId = fielding.pitcherId;
    record.Inning = inning;
    record.SetLineup(slot + 1);
    record.HitRate = static_cast<float>(hitRate);
    // Must be taken before the switch below, which moves the runners.
    record.BeforeRunnerIds = RunnerIds(bases);
    switch (outcome) {
        case Outcome::Single: {
            // A runner on second comes home on a single.
            std::vector<uint64_t> home;
            // Written out by hand because Advance with a count of 1 would stop the runner from
            // second at third. The runner on first takes third here, so second is left empty.
            if (bases[2].on) home.push_back(bases[2].id);
            if (bases[1].on) home.push_back(bases[1].id);
            bases[2] = bases[0];
            bases[1] = Runner{};
            bases[0] = batter;
            record.HomeinRunnerIds = home;
            break;
        }
        case Outcome::Double: record.HomeinRunnerIds = Advance(bases, 2, batter); break;
        case Outcome::Triple: record.HomeinRunnerIds = Advance(bases, 3, batter); break;
        case Outcome::HomeRun: record.HomeinRunnerIds = Advance(bases, 4, batter); break;
        case Outcome::Walk:
        case Outcome::Error: record.HomeinRunnerIds = Force(bases, batter); break;
        case Outcome::Out: {
            // A fly with fewer than two out brings the runner on third home.
            const bool sacrifice = bases[2].on && outs < 2 && field == 3;
            if (sacrifice) {
                record.HomeinRunnerIds = {bases[2].id};
                bases[2] = Runner{};
            }
            // The out is counted after the sacrifice test, which needs the number of outs before
            // this at-bat.
            record.AddedOut = 1;
            ++outs;
            break;
        }
    }
    // For an out, a runner who came home can only mean the sacrifice above, so the list doubles as
    // that flag.
    record.BattingResultType =
        outcome == Outcome::Out ? OutType(field, !record.HomeinRunnerIds.empty()) : HitType(outcome, field);
    // The id stays 0 when the lineup has fewer than six entries, which is why Simulate counts
    // drawn errors by outcome and not by this id.
    if (outcome == Outcome::Error) {
        record.ErrorPlayerId = fielding.lineup.size() > 5 ? fielding.lineup[5] : 0;
    }
    // The third out ends the half, so the record shows no runners left even if some were on base.
    record.AfterRunnerIds = outs < 3 ? RunnerIds(bases) : std::vector<uint64_t>{};
    return record;
}

}  // namespace

// Also decides in Schedule whether there is a second digest day: Easy has one, any other
// difficulty two.
int ManualGameNum(Career::Difficulty mode) {
    return mode == Career::Difficulty::Easy ? 1 : 2;
}

std::vector<Career::ScheduleType> Schedule(Career::Difficulty mode) {
    // Every day starts as a pennant game and the special days are written over it. The day
    // constants count from 1, hence the subtraction.
    std::vector<Career::ScheduleType> days(kDays, Career::ScheduleType::PennantGame);
    days[kTrainingDay - 1] = Career::ScheduleType::Training;
    days[kLastDigestDay - 1] = Career::ScheduleType::DigestGame;
    if (ManualGameNum(mode) > 1) days[kSecondDigestDay - 1] = Career::ScheduleType::DigestGame;
    return days;
}

// With `stepIns`, the game is replayed from its first at-bat on each call: recorded at-bats are
// used in order at the user's turns, and the first turn without a record stops the game and fills
// `next`. With two records, the third turn is where it stops. Recorded at-bats draw nothing, so
// the at-bats before a turn come out the same as long as the seed, clubs and earlier records are
// unchanged.
SimulatedGame Simulate(uint64_t seed, int scheduleId, bool isHome, const Club& own, const Club& other,
                       uint64_t playerId, StepIns* stepIns) {
    // Each day's game draws from its own stream of the career's seed, so that replaying a day repeats it.
    ServerRandom random(seed * 1000003ULL + static_cast<uint64_t>(scheduleId));
    SimulatedGame game;
    CareerOverviewModel& overview = game.overview;
    overview.scheduleId = scheduleId;
    overview.isHome = isHome;
    overview.scoreList.assign(2, {});
    overview.hitList.assign(2, {});
    // Errors are counted in place by inning, so all nine entries exist from the start, while runs
    // and hits are appended as each half ends.
    overview.errorList.assign(2, std::vector<int>(9, 0));
    const std::array<const Club*, 2> clubs{isHome ? &other : &own, isHome ? &own : &other};
    // The next batting slot of each side, from 0 to 8; it carries over from inning to inning,
    // unlike the bases and outs.
    std::array<int, 2> order{0, 0};
    std::array<int, 2> runs{0, 0};
    // Each side's at-bats are numbered from 1, as the client's score book numbers them: it takes a record it is sent
    // only when its number is past the last one it holds for that side.
    std::array<int, 2> battingIds{0, 0};
    size_t stepInCount = 0;
    // Cleared first so that a point left from an earlier call cannot remain; null after the call
    // means the game ran to its end.
    if (stepIns) stepIns->next = nullptr;

    // There are no extra innings: a game level after nine stays a tie.
    for (int inning = 0; inning < 9; ++inning) {
        for (int side = 0; side < 2; ++side) {
            // The home side needs no last half when it already leads.
            if (side == 1 && inning == 8 && runs[1] > runs[0]) break;
            const Club& batting = *clubs[side];
            const Club& fielding = *clubs[1 - side];
            Bases bases{};
            int outs = 0;
            int halfRuns = 0;
            int halfHits = 0;
            while (outs < 3) {
                const int slot = order[side];
                order[side] = (slot + 1) % 9;
                // A missing or zero lineup entry is replaced by the batting place, so slot 3
                // becomes id 4. This keeps the batter's id from being 0, which would read as an
                // empty base once he is on.
                const uint64_t batterId = slot < static_cast<int>(batting.lineup.size()) && batting.lineup[slot] != 0
                                              ? batting.lineup[slot]
                                              : static_cast<uint64_t>(slot + 1);
                // Compares the clubs by address, so the turn must belong to the `own` object
                // passed in. As pitcher, the user takes every at-bat against his club; otherwise
                // only those where his own id is up.
                const bool isStepIn =
                    stepIns && (stepIns->asPitcher ? &fielding == &own && fielding.pitcherId == playerId
                                                   : &batting == &own && batterId == playerId);
                if (isStepIn && stepInCount == stepIns->played.size()) {
                    // The user takes over here: the game stands before this at-bat.
                    auto point = std::make_shared<StepInConditionModel>();
                    point->inning = inning;
                    point->topBottom = side;
                    point->lineup = slot + 1;
                    point->batter = std::make_shared<UserCharaDataModel>();
                    point->batter->id = batterId;
                    point->out = outs;
                    point->totalScore = {runs[0], runs[1]};
                    point->runnerIds = RunnerIds(bases);
                    // The simulation keeps one pitcher per club for the game, so each runner is
                    // charged to him; an empty base gets 0 to stay aligned with the runner ids.
                    for (const uint64_t id : point->runnerIds) {
                        point->runnerResponsibilityPitcherIds.push_back(id != 0 ? fielding.pitcherId : 0);
                    }
                    stepIns->next = point;
                    // Returns with the current half missing from the run and hit lists and the
                    // player's own batting list still empty.
                    return game;
                }
                if (isStepIn) {
                    // The user's own at-bat, as his client recorded it.
                    BattingData record = stepIns->played[stepInCount++];
                    // Numbering, inning, batter, pitcher and starting runners are overwritten from
                    // the game's state, so the record contributes only its result: outs, runners
                    // afterwards, runs and result type.
                    record.BattingId = ++battingIds[side];
                    record.Inning = inning;
                    record.SetLineup(slot + 1);
                    record.BatterId = batterId;
                    record.PitcherId = fielding.pitcherId;
                    record.BeforeRunnerIds = RunnerIds(bases);
                    // Keeps the total within three outs: with two already out, a record that adds
                    // two counts as one.
                    const int added = std::clamp(record.AddedOut + record.AddedOutWithoutBatting, 0, 3 - outs);
                    outs += added;
                    for (size_t base = 0; base < bases.size(); ++base) {
                        // A list shorter than three leaves the remaining bases empty.
                        const uint64_t id = base < record.AfterRunnerIds.size() ? record.AfterRunnerIds[base] : 0;
                        bases[base] = Runner{id != 0, id};
                    }
                    if (outs >= 3) bases = Bases{};
                    // At most four can score in one at-bat: three runners and the batter.
                    if (record.HomeinRunnerIds.size() > 4) record.HomeinRunnerIds.resize(4);
                    if (IsHit(record.BattingResultType)) ++halfHits;
                    // An error belongs to the fielding side, hence the other index.
                    if (record.ErrorPlayerId != 0) ++overview.errorList[1 - side][inning];
                    halfRuns += static_cast<int>(record.HomeinRunnerIds.size());
                    runs[side] += static_cast<int>(record.HomeinRunnerIds.size());
                    (side == 0 ? game.visitorAtBats : game.homeAtBats).push_back(record);
                    if (side == 1 && inning == 8 && runs[1] > runs[0]) break;  // the winning run
                    continue;
                }
                // The state passed in here is what the next at-bat starts from: DrawAtBat changes
                // the bases and outs in place.
                Outcome outcome = Outcome::Out;
                BattingData record = DrawAtBat(random, batting, fielding, batterId, slot, inning, ++battingIds[side],
                                               bases, outs, outcome);
                if (outcome == Outcome::Error) ++overview.errorList[1 - side][inning];
                if (IsHit(record.BattingResultType)) ++halfHits;
                halfRuns += static_cast<int>(record.HomeinRunnerIds.size());
                runs[side] += static_cast<int>(record.HomeinRunnerIds.size());
                (side == 0 ? game.visitorAtBats : game.homeAtBats).push_back(record);
                if (side == 1 && inning == 8 && runs[1] > runs[0]) break;  // the winning run
            }
            // A winning run leaves only the at-bat loop, so the shortened half is still entered
            // here. A last half that is not played adds nothing, leaving the home side with eight
            // entries.
            overview.scoreList[side].push_back(halfRuns);
            overview.hitList[side].push_back(halfHits);
        }
    }
    // Only the own club's side is searched, and only once the game is complete.
    for (const BattingData& record : isHome ? game.homeAtBats : game.visitorAtBats) {
        if (record.BatterId == playerId) overview.battingDataList.push_back(record);
    }
    return game;
}

// Plays until `innings` is reached, which is exclusive, or until `isOver` says so. Unlike
// Simulate, it has no rule of its own for a leading home side; that decision is left to the
// callback. It draws from the caller's generator and moves it on.
PlayedOn PlayOn(ServerRandom& random, const Club& visitors, const Club& home, const Situation& from, int innings,
                const GameOver& isOver) {
    const std::array<const Club*, 2> clubs{&visitors, &home};
    // Runs continue from the given score, while the at-bat lists and their numbers start afresh.
    PlayedOn played{.runs = from.runs};
    Bases bases{};
    for (size_t base = 0; base < bases.size(); ++base)
        bases[base] = Runner{from.runners[base] != 0, from.runners[base]};
    // Brings any slot into 0 to 8, negative ones included: -1 gives 8 and 9 gives 0.
    std::array<int, 2> order{((from.nextSlot[0] % 9) + 9) % 9, ((from.nextSlot[1] % 9) + 9) % 9};
    std::array<int, 2> battingIds{0, 0};
    int inning = std::max(0, from.inning);
    int side = from.topBottom == 0 ? 0 : 1;
    // Three outs are allowed: the at-bat loop is then skipped and play starts with the next half.
    int outs = std::clamp(from.outs, 0, 3);
    while (inning < innings) {
        const Club& batting = *clubs[side];
        const Club& fielding = *clubs[1 - side];
        while (outs < 3) {
            const int slot = order[side];
            order[side] = (slot + 1) % 9;
            const uint64_t batterId = slot < static_cast<int>(batting.lineup.size()) && batting.lineup[slot] != 0
                                          ? batting.lineup[slot]
                                          : static_cast<uint64_t>(slot + 1);
            Outcome outcome = Outcome::Out;
            BattingData record =
                DrawAtBat(random, batting, fielding, batterId, slot, inning, ++battingIds[side], bases, outs, outcome);
            // The runs must be read before the record is moved into its list below.
            played.runs[side] += static_cast<int>(record.HomeinRunnerIds.size());
            (side == 0 ? played.visitorAtBats : played.homeAtBats).push_back(std::move(record));
            // Asked after each at-bat and not before the first. The home runs are passed ahead of
            // the visitors', the reverse of the array order.
            if (isOver(inning, side == 0, outs >= 3, played.runs[1], played.runs[0])) return played;
        }
        outs = 0;
        bases = Bases{};
        // The inning advances only after the home half; after the visitors' half just the side
        // changes.
        if (side == 1) ++inning;
        side = 1 - side;
    }
    return played;
}

// Adds to the tally without clearing it, so several games can be summed by calling it once for
// each.
void Count(const std::vector<BattingData>& atBats, uint64_t playerId, Tally& tally) {
    for (const BattingData& record : atBats) {
        if (record.BatterId != playerId) continue;
        const BattingResultType type = record.BattingResultType;
        // A walk or hit by pitch is no at-bat, but a runner forced home by it is still batted in.
        if (type == BattingResultType::FourBall || type == BattingResultType::DeadBall) {
            ++tally.walks;
            tally.rbi += static_cast<int>(record.HomeinRunnerIds.size());
            continue;
        }
        // A sacrifice fly adds only its runs: it is neither an at-bat nor a walk, so it does not
        // lower the figures in Ops.
        if (type == BattingResultType::CenterSacrificeFly || type == BattingResultType::LeftSacrificeFly ||
            type == BattingResultType::RightSacrificeFly) {
            tally.rbi += static_cast<int>(record.HomeinRunnerIds.size());
            continue;
        }
        // Outs and errors both count as at-bats without a hit, since BasesOf gives them 0.
        ++tally.atBats;
        const int bases = BasesOf(type);
        if (bases > 0) {
            ++tally.hits;
            tally.totalBases += bases;
            if (bases == 4) ++tally.homeRuns;
        }
        // Runs that came home on an error are not batted in.
        if (type != BattingResultType::ShortError) tally.rbi += static_cast<int>(record.HomeinRunnerIds.size());
    }
}

// On-base rate plus slugging. Four at-bats with a single and a home run, plus one walk, give 3/5 +
// 5/4 = 1.85. The two checks for zero avoid dividing by nothing: a player with walks only gets
// 1.0, one with no appearances 0.
float Ops(const Tally& tally) {
    const int appearances = tally.atBats + tally.walks;
    if (appearances == 0) return 0.0f;
    const double onBase = double(tally.hits + tally.walks) / appearances;
    const double slugging = tally.atBats > 0 ? double(tally.totalBases) / tally.atBats : 0.0;
    return static_cast<float>(onBase + slugging);
}

std::vector<ResultRankModel> Ranks(const CharaResultModel& result, Career::CareerPosition position) {
    // Thresholds for a career of six days, from rank 1 to rank 4; below the last is rank 5.
    std::vector<ResultRankModel> ranks;
    const bool pitcher = position == Career::CareerPosition::Starter || position == Career::CareerPosition::Reliever ||
                         position == Career::CareerPosition::Closer;
    const int teamWins = result.TeamWin();
    if (pitcher) {
        const char* first = position == Career::CareerPosition::Reliever ? "hold"
                            : position == Career::CareerPosition::Closer ? "save"
                                                                         : "win";
        ranks.push_back({first, RankOf(result.GetWinParam(position), {4, 3, 2, 1})});
        // Without an out recorded there is nothing to grade, and an average of 0 would otherwise
        // earn rank 1; the whip rank below is guarded for the same reason.
        ranks.push_back(
            {"era", result.era < 0 || result.outCount == 0 ? 5 : RankOf(result.era, {1.5, 2.5, 3.5, 4.5}, true)});
        ranks.push_back({"strikeout", RankOf(result.strikeout, {20, 14, 8, 3})});
        ranks.push_back({"outCount", RankOf(result.outCount, {54, 36, 18, 6})});
        ranks.push_back({"whip", result.outCount == 0 ? 5 : RankOf(result.whip, {0.9, 1.1, 1.3, 1.5}, true)});
    } else {
        ranks.push_back({"battingAverage", RankOf(result.BattingAverage(), {0.400, 0.330, 0.280, 0.230})});
        // One home run gives rank 3 and none gives rank 5, as 0 misses the 0.5 threshold.
        ranks.push_back({"homeRuns", RankOf(result.homeRuns, {3, 2, 1, 0.5})});
        ranks.push_back({"rbi", RankOf(result.rbi, {8, 5, 3, 1})});
        ranks.push_back({"hits", RankOf(result.hits, {8, 6, 4, 2})});
        ranks.push_back({"ops", RankOf(result.ops, {1.0, 0.85, 0.7, 0.55})});
    }
    ranks.push_back({"teamResult", RankOf(teamWins, {5, 4, 3, 2})});
    ranks.push_back({"coach", RankOf(result.coach, {80, 60, 40, 20})});
    // The total is the rounded mean of the ranks gathered so far, so it has to be added last.
    // Seven ranks adding up to 18 give 2.57, which rounds to 3.
    int sum = 0;
    for (const ResultRankModel& rank : ranks) sum += rank.rank;
    ranks.push_back({"total", static_cast<int>(std::lround(double(sum) / static_cast<double>(ranks.size())))});
    return ranks;
}

}  // namespace Korvex::Server::CareerRules
