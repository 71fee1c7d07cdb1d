/*
 * Checks reports of pitches and substitutions against the state of a baseball match and folds the
 * accepted ones into it. `Judge` leaves the state alone and `Apply` does not repeat its checks, so
 * a caller judges first and applies second. Steals count at once, and the at-bat record that later
 * repeats their runs and outs adds just what the state does not hold yet. Both kinds of play end
 * in `AfterPlay`, which finishes the match or turns the half. `Encode` and `Decode` carry the
 * state as text between reports, and `LineAfter` extends one side's totals over at-bats played
 * after it.
 */
#include "server/handlers/matches/ScoreBook.h"

#include <algorithm>
#include <sstream>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

/// A list of runners as three bases, first to third, whatever its length on the wire.
std::array<uint64_t, 3> Bases(const std::vector<uint64_t>& ids) {
    // Bases that the list does not reach stay 0, which means empty: {7} gives {7, 0, 0}. Entries
    // after the third are dropped.
    std::array<uint64_t, 3> bases{};
    for (size_t base = 0; base < bases.size() && base < ids.size(); ++base) bases[base] = ids[base];
    return bases;
}

bool Has(const std::vector<uint64_t>& ids, uint64_t id) {
    return std::ranges::count(ids, id) > 0;
}

bool Has(const std::array<uint64_t, 3>& ids, uint64_t id) {
    // 0 marks an empty base here, so it must not match another empty base as if it were a runner.
    return id != 0 && std::ranges::count(ids, id) > 0;
}

int Occupied(const std::array<uint64_t, 3>& bases) {
    return static_cast<int>(std::ranges::count_if(bases, [](uint64_t id) { return id != 0; }));
}

/// The ids once each, or none when one comes twice or is 0.
std::optional<std::vector<uint64_t>> Distinct(const std::vector<uint64_t>& ids) {
    std::vector<uint64_t> seen;
    for (const uint64_t id : ids) {
        if (id == 0 || Has(seen, id)) return std::nullopt;
        seen.push_back(id);
    }
    return seen;
}

}  // namespace

// The clubs and rules are not part of the encoded state, so a book resumed from `Decode` needs
// them passed in again.
ScoreBook::ScoreBook(std::array<Club, 2> clubs, Rules rules, State state)
    : m_Clubs(std::move(clubs)), m_Rules(rules), m_State(std::move(state)) {}

// Returns 0 for a side or slot out of range. `slotPlayers` holds substitutes alone, so a 0 there
// falls through to the order that the club began with.
uint64_t ScoreBook::SlotPlayer(int side, int slot) const {
    if (side < 0 || side > 1 || slot < 1 || slot > kSlots) return 0;
    const uint64_t sent = m_State.slotPlayers[static_cast<size_t>(side)][static_cast<size_t>(slot - 1)];
    return sent != 0 ? sent : m_Clubs[static_cast<size_t>(side)].order[static_cast<size_t>(slot - 1)];
}

// Looks in the clubs' full player lists, which substitutions do not alter. A man on the bench or
// already replaced therefore still belongs to his side.
int ScoreBook::SideOf(uint64_t player) const {
    if (player == 0) return -1;
    for (int side = 0; side < 2; ++side) {
        if (Has(m_Clubs[static_cast<size_t>(side)].players, player)) return side;
    }
    return -1;
}

// In the last inning the margin plays no part: the top half ends the match when the home side
// leads after three outs, the bottom half as soon as the home side leads, or at three outs
// whatever the score.
bool ScoreBook::IsGameOver(int inning, bool top, bool threeOuts, int home, int away, int innings,
                           std::optional<float> margin) {
    const bool lastInning = inning + 1 >= innings;
    if (lastInning) {
        if (top) return threeOuts && home > away;
        return home > away || (threeOuts && away >= home);
    }
    if (!margin) return false;
    // A lead counts when the trailing side has just had its turn to bat, or when the home side
    // gains it while batting. With a margin of 10 and the home side ahead 12 to 2, the match is
    // over with one out in the bottom half; with the visitors ahead 12 to 2 it goes on until the
    // third out. During a top half the lead is taken as 0.
    const int lead = top ? (threeOuts ? home - away : 0) : (threeOuts ? away - home : home - away);
    return static_cast<float>(lead) >= *margin;
}

ScoreBook::Verdict ScoreBook::Judge(const Report& report) const {
    using Kind = Verdict::Kind;
    using Network::ErrorCode;
    // Comes before the other checks, so that whatever arrives after the end gets the same answer,
    // even a malformed report.
    if (m_State.finished) return {.kind = Kind::AfterEnd};
    const bool pitch = report.pitcherId != 0 || report.batting || report.steal;
    if (!pitch && !report.change) {
        return {Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, "reports neither a pitch nor a change"};
    }
    // The change is judged but not yet applied, so the pitch in the same report is still compared
    // with the runners and slots from before it. The checks below allow for that by accepting a
    // team-mate in a runner's or batter's place.
    if (report.change) {
        if (std::string why = JudgeChange(*report.change); !why.empty()) {
            return {Kind::Refused, ErrorCode::STEP_IN_CHANGE_DATA_IS_INVALID, why};
        }
    }
    if (!pitch) return {};
    // Every pitch is thrown by the side in the field.
    if ((report.pitcherId != 0 || !(report.batting || report.steal)) && SideOf(report.pitcherId) != FieldingSide()) {
        return {Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID,
                "has a pitch by " + std::to_string(report.pitcherId) + ", who is not of the side in the field"};
    }
    if (report.steal) {
        if (std::string why = JudgeSteal(*report.steal, report.batting != nullptr); !why.empty()) {
            return {Kind::Refused, ErrorCode::STEP_IN_STEAL_DATA_IS_INVALID, why};
        }
    }
    // A steal without an at-bat record still has to bring a valid count, since the pitch it came
    // on did not end the at-bat.
    std::string why = report.batting ? JudgeAtBat(*report.batting) : JudgeCount(report);
    if (!why.empty()) return {Kind::Refused, ErrorCode::STEP_IN_BATTING_DATA_IS_INVALID, why};
    return {};
}

// After 1 ball and 2 strikes, it takes 2 balls and 2 strikes, or the same count again for a foul.
// A third strike or fourth ball is refused here because it has to come with an at-bat record.
std::string ScoreBook::JudgeCount(const Report& report) const {
    // A pitch that ends no at-bat is a strike short of the third, a ball short of the fourth, or a foul with two
    // strikes.
    const int strike = m_State.strike;
    const int ball = m_State.ball;
    const bool follows = (report.strike == strike + 1 && report.ball == ball && strike < 2) ||
                         (report.strike == strike && report.ball == ball + 1 && ball < 3) ||
                         (report.strike == strike && report.ball == ball && strike == 2);
    if (follows) return {};
    return "has a count of " + std::to_string(report.ball) + " balls and " + std::to_string(report.strike) +
           " strikes after one of " + std::to_string(ball) + " and " + std::to_string(strike);
}

// An outgoing id of 0 is accepted; `ApplyChange` then changes nothing.
std::string ScoreBook::JudgeChange(const OrderChangeRecord& change) const {
    const int side = SideOf(change.InPlayerId);
    if (side < 0) return "sends in " + std::to_string(change.InPlayerId) + ", who is of neither side";
    if (change.OutPlayerId != 0 && SideOf(change.OutPlayerId) != side) {
        return "replaces " + std::to_string(change.OutPlayerId) + " with a player of the other side";
    }
    return {};
}

std::string ScoreBook::JudgeSteal(const StealData& steal, bool withAtBat) const {
    const State& now = m_State;
    if (steal.Inning != now.inning) {
        return "has a steal of inning " + std::to_string(steal.Inning + 1) + " in inning " +
               std::to_string(now.inning + 1);
    }
    // The runners before it are the book's; a runner of the side at bat may stand in for one on his base.
    const std::array<uint64_t, 3> before = Bases(steal.BeforeRunnerIds);
    for (size_t base = 0; base < before.size(); ++base) {
        const bool same = before[base] == now.runners[base] ||
                          (before[base] != 0 && now.runners[base] != 0 && SideOf(before[base]) == BattingSide());
        if (!same) return "has a steal from runners that are not those on base";
    }
    // With the at-bat that ends on the same pitch, the at-bat's record tells the play.
    if (withAtBat || steal.IsBattingEnd) return {};
    if (steal.AddedOut < 0) return "has a steal that took back an out";
    const std::array<uint64_t, 3> after = Bases(steal.AfterRunnerIds);
    std::vector<uint64_t> stays;
    for (const uint64_t id : after) {
        if (id == 0) continue;
        if (!Has(before, id) && !Has(now.runners, id)) return "left a runner on base who was not on";
        if (Has(stays, id)) return "left one runner on two bases";
        stays.push_back(id);
    }
    // Runs of earlier pitches of the at-bat may be listed again: only men on base now come home on this pitch.
    int home = 0;
    std::vector<uint64_t> seen;
    for (const uint64_t id : steal.HomeinRunnerIds) {
        if (Has(seen, id)) continue;
        seen.push_back(id);
        if (Has(before, id) || Has(now.runners, id)) {
            ++home;
        } else if (!Has(now.atBatMen, id)) {
            // Reached for a man who is not on base now and was not on during this at-bat. One who
            // was on earlier in it passes without being counted, as his run belongs to a previous
            // pitch.
            return "brought home " + std::to_string(id) + ", who was not on base";
        }
    }
    // With two on, one out, one run and one man left make 3, which is more than 2, and the steal
    // is refused. A smaller sum is let through.
    if (static_cast<int>(stays.size()) + steal.AddedOut + home > Occupied(now.runners)) {
        return "put out, brought home and left on base more runners than were on";
    }
    // A third out ends the half and so cuts off the at-bat. It has to arrive with an at-bat
    // record, which is what moves the slots and resets the count.
    if (now.outs + steal.AddedOut >= 3) return "made the third out on a pitch that ended no at-bat";
    return {};
}

std::string ScoreBook::JudgeAtBat(const BattingData& batting) const {
    const State& now = m_State;
    const int side = BattingSide();
    const std::string of = "has an at-bat " + std::to_string(batting.BattingId) + " of inning " +
                           std::to_string(batting.Inning + 1) + " that ";
    if (SideOf(batting.BatterId) != side) return of + "is batted by a player of the side in the field";
    if (batting.Inning != now.inning) return of + "came in inning " + std::to_string(now.inning + 1);
    // Ids run by side, not by match: each side's first at-bat is 1, as `lastBattingId` starts at
    // 0.
    if (batting.BattingId != now.lastBattingId[static_cast<size_t>(side)] + 1) {
        return of + "follows the at-bat " + std::to_string(now.lastBattingId[static_cast<size_t>(side)]);
    }
    const int slot = now.nextSlot[static_cast<size_t>(side)];
    if (batting.Lineup != slot)
        return of + "is batted in slot " + std::to_string(batting.Lineup) + " where slot " + std::to_string(slot) +
               " was due";
    // The slot's batter, or a player of the bench sent in to bat for him.
    if (batting.BatterId != SlotPlayer(side, slot)) {
        // Somebody who already holds another slot would be batting out of turn. A man in no slot
        // is taken as a substitute, and `ApplyAtBat` then gives him this one.
        for (int other = 1; other <= kSlots; ++other) {
            if (SlotPlayer(side, other) == batting.BatterId) return of + "is batted by the batter of another slot";
        }
    }
    if (SideOf(batting.PitcherId) != FieldingSide()) return of + "is pitched by a player of the side at bat";
    const std::array<uint64_t, 3> before = Bases(batting.BeforeRunnerIds);
    for (size_t base = 0; base < before.size(); ++base) {
        const bool same = before[base] == now.runners[base] ||
                          (before[base] != 0 && now.runners[base] != 0 && SideOf(before[base]) == side);
        if (!same) return of + "began with runners that are not those on base";
    }
    const BattingResultType result = batting.BattingResultType;
    // The count in the book is the one before this pitch, so a strike-out needs 2 strikes there
    // and a walk needs 3 balls.
    if (InGameExtension::IsStrikeOut(result) && now.strike != 2) {
        return of + "is a strike-out on a pitch after " + std::to_string(now.strike) + " strikes";
    }
    if (InGameExtension::IsFourBall(result) && now.ball != 3) {
        return of + "is a walk on a pitch after " + std::to_string(now.ball) + " balls";
    }
    if (batting.AddedOut < 0 || batting.AddedOutWithoutBatting < 0) return of + "took back an out";
    const int outs = batting.AddedOut + batting.AddedOutWithoutBatting;
    // The record's outs cover the whole at-bat, steals included, so they are added to the outs at
    // its start. If it began with 1 out and a steal made the second, a record with 0 outs gives 1,
    // less than the 2 on the book, and is refused.
    const int outsAfter = now.atBatStartOuts + outs;
    if (outsAfter > 3 || outsAfter < now.outs) {
        return of + "made " + std::to_string(outs) + " outs after " + std::to_string(now.atBatStartOuts);
    }
    // The men of the at-bat are its batter and the runners on base when it began: each is put out, comes home or
    // stays on base, once. One cut off by the half's end leaves its batter to bat again.
    const bool cut = result == BattingResultType::MidstreamEnd;
    const auto wasOn = [&](uint64_t id) {
        return Has(now.atBatMen, id) || Has(now.runners, id) || Has(before, id) || (!cut && id == batting.BatterId);
    };
    const std::optional<std::vector<uint64_t>> scorers = Distinct(batting.HomeinRunnerIds);
    if (!scorers) return of + "brought one man home twice";
    for (const uint64_t id : *scorers) {
        if (!wasOn(id)) return of + "brought home " + std::to_string(id) + ", who was not on base";
    }
    int stays = 0;
    std::vector<uint64_t> seen;
    for (const uint64_t id : Bases(batting.AfterRunnerIds)) {
        if (id == 0) continue;
        if (!wasOn(id) || Has(seen, id) || Has(*scorers, id)) return of + "left on base a man who was not on";
        seen.push_back(id);
        ++stays;
    }
    // Uses the number of men at the start rather than the size of `atBatMen`, which also grows
    // with each runner sent in for another. Two on and a batter make 3 men, enough for one out,
    // one run and one man left on.
    const int startMen = now.atBatStartMen + (cut ? 0 : 1);
    if (outs + static_cast<int>(scorers->size()) + stays > startMen) {
        return of + "put out " + std::to_string(outs) + ", brought home " + std::to_string(scorers->size()) +
               " and left on base " + std::to_string(stays) + " of " + std::to_string(startMen) + " men";
    }
    if (cut) {
        // Works on a copy of the score, adding the runs that earlier steals have not scored yet,
        // to see whether this play ends the match. A cut at-bat is valid after a third out or at
        // the match's end.
        std::array<int, 2> score = now.score;
        for (const uint64_t id : *scorers) {
            if (!Has(now.atBatScored, id)) ++score[static_cast<size_t>(side)];
        }
        const bool over = IsGameOver(now.inning, side == kAway, outsAfter >= 3, score[kHome], score[kAway],
                                     m_Rules.innings, m_Rules.calledMargin);
        if (outsAfter < 3 && !over) return of + "was cut off though its half went on";
    }
    return {};
}

void ScoreBook::Apply(const Report& report) {
    // Cleared before the early return, so a report dropped after the end does not show the runs of
    // the play before it.
    m_Last = {};
    if (m_State.finished) return;
    // Goes first, so that the pitch's records meet the new runners and slots.
    if (report.change) ApplyChange(*report.change);
    const bool pitch = report.pitcherId != 0 || report.batting || report.steal;
    if (!pitch) return;
    ++m_State.pitches;
    ++m_State.atBatPitches;
    if (report.pitcherId != 0) m_State.lastPitcherId = report.pitcherId;
    // When an at-bat ends on the same pitch its record already contains the steal, and applying
    // both would count the play twice.
    if (report.steal && !report.batting) ApplySteal(*report.steal);
    if (report.batting) {
        ApplyAtBat(*report.batting);
        m_State.atBatEnded = true;
    } else {
        m_State.strike = report.strike;
        m_State.ball = report.ball;
        m_State.atBatEnded = false;
    }
}

void ScoreBook::ApplyChange(const OrderChangeRecord& change) {
    const int side = SideOf(change.InPlayerId);
    if (side < 0 || change.OutPlayerId == 0) return;
    // The newcomer joins `atBatMen` so that the at-bat's record may later bring him home or leave
    // him on base. The man he replaced stays listed.
    for (uint64_t& runner : m_State.runners) {
        if (runner == change.OutPlayerId) {
            runner = change.InPlayerId;
            if (!Has(m_State.atBatMen, runner)) m_State.atBatMen.push_back(runner);
        }
    }
    // A player who holds no batting slot, such as a reliever in a side whose pitcher does not bat,
    // leaves the order as it is.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (SlotPlayer(side, slot) == change.OutPlayerId) {
            m_State.slotPlayers[static_cast<size_t>(side)][static_cast<size_t>(slot - 1)] = change.InPlayerId;
        }
    }
}

void ScoreBook::ApplySteal(const StealData& steal) {
    if (steal.IsBattingEnd) return;
    State& now = m_State;
    const int side = BattingSide();
    // A runner reported on a base in place of the book's came in for him.
    const std::array<uint64_t, 3> before = Bases(steal.BeforeRunnerIds);
    for (size_t base = 0; base < before.size(); ++base) {
        if (before[base] != 0 && before[base] != now.runners[base]) {
            now.runners[base] = before[base];
            if (!Has(now.atBatMen, before[base])) now.atBatMen.push_back(before[base]);
        }
    }
    for (const uint64_t id : steal.HomeinRunnerIds) {
        // The list may repeat men who came home on earlier pitches. They are no longer on base or
        // are already in `atBatScored`, so they score once.
        if (Has(now.runners, id) && !Has(now.atBatScored, id)) {
            now.atBatScored.push_back(id);
            m_Last.scored.push_back(id);
            ++now.score[static_cast<size_t>(side)];
        }
    }
    // Taken before `AfterPlay`, which may turn the half and with it the side that `FieldingSide`
    // returns.
    Line& fielders = now.lines[static_cast<size_t>(FieldingSide())];
    // Its runs are charged with the at-bat's record.
    now.reckoning.Steal(HalfOf(now.inning, side), steal);
    now.outs += steal.AddedOut;
    fielders.outs += steal.AddedOut;
    now.runners = Bases(steal.AfterRunnerIds);
    AfterPlay();
}

void ScoreBook::ApplyAtBat(const BattingData& batting) {
    State& now = m_State;
    const int side = BattingSide();
    const auto at = static_cast<size_t>(side);
    const bool cut = batting.BattingResultType == BattingResultType::MidstreamEnd;
    // Runners whom a steal brought home earlier in the at-bat are in `atBatScored` and are skipped
    // here.
    for (const uint64_t id : batting.HomeinRunnerIds) {
        if (!Has(now.atBatScored, id)) {
            now.atBatScored.push_back(id);
            m_Last.scored.push_back(id);
            ++now.score[at];
        }
    }
    const int outs = batting.AddedOut + batting.AddedOutWithoutBatting;
    // The outs that steals made on the at-bat's earlier pitches are among those made without batting, and counted
    // with their steals already.
    const int newOuts = std::max(0, outs - (now.outs - now.atBatStartOuts));
    EarnedRunReckoner::Runs runs = now.reckoning.AtBat(HalfOf(now.inning, side), batting, newOuts);
    // Counted before the next line moves the list away.
    const auto earned = static_cast<int64_t>(runs.earned.size());
    m_Last.earnedTo = std::move(runs.earned);
    // Set from the at-bat's start instead of added to the current outs, which already include
    // those of steals.
    now.outs = std::min(3, now.atBatStartOuts + outs);
    now.runners = Bases(batting.AfterRunnerIds);
    now.lastBattingId[at] = batting.BattingId;
    const int slot = batting.Lineup;
    if (batting.BatterId != SlotPlayer(side, slot)) {
        now.slotPlayers[at][static_cast<size_t>(slot - 1)] = batting.BatterId;
    }
    // Slot 9 is followed by slot 1. After a cut at-bat the slot stays, so the same place in the
    // order leads off the side's next half, though the at-bat's id has been used up.
    if (!cut) now.nextSlot[at] = slot % kSlots + 1;
    now.pitcherFacing[at] = batting.PitcherId;
    ++now.atBats;
    ++now.plateAppearances;
    if (InGameExtension::IsAnOfficialAtBat(batting.BattingResultType)) {
        ++now.lines[at].atBats;
        if (InGameExtension::IsHit(batting.BattingResultType)) ++now.lines[at].hits;
    }
    Line& fielders = now.lines[static_cast<size_t>(FieldingSide())];
    fielders.outs += newOuts;
    fielders.earnedRuns += earned;
    // Must run before `StartAtBat`, which copies the outs and runners as the next at-bat's
    // baseline. In the other order, the first at-bat of a new half would begin with 3 outs and the
    // old runners.
    AfterPlay();
    StartAtBat();
}

void ScoreBook::AfterPlay() {
    State& now = m_State;
    const bool threeOuts = now.outs >= 3;
    if (IsGameOver(now.inning, now.half == 0, threeOuts, now.score[kHome], now.score[kAway], m_Rules.innings,
                   m_Rules.calledMargin)) {
        // The half, outs and runners are left as the last play made them, so a finished state can
        // hold 3 outs.
        now.finished = true;
        return;
    }
    if (!threeOuts) return;
    now.half = 1 - now.half;
    // The inning advances when play returns to the top half, that is after the bottom half's third
    // out.
    if (now.half == 0) ++now.inning;
    now.outs = 0;
    now.runners = {};
}

void ScoreBook::StartAtBat() {
    State& now = m_State;
    now.strike = now.ball = 0;
    now.atBatPitches = 0;
    now.atBatStartOuts = now.outs;
    now.atBatMen.clear();
    // The batter is not listed; `JudgeAtBat` adds him itself.
    for (const uint64_t id : now.runners) {
        if (id != 0) now.atBatMen.push_back(id);
    }
    now.atBatStartMen = static_cast<int>(now.atBatMen.size());
    now.atBatScored.clear();
}

ScoreBook::Line ScoreBook::LineAfter(const State& state, int side,
                                     const std::array<std::vector<BattingData>, 2>& playedOn) {
    Line line = state.lines[static_cast<size_t>(side)];
    // A copy, so that `state` stays as it was and the line of the other side can be worked out
    // from it too.
    EarnedRunReckoner reckoning = state.reckoning;
    for (const BattingData& data : playedOn[static_cast<size_t>(side)]) {
        if (!InGameExtension::IsAnOfficialAtBat(data.BattingResultType)) continue;
        ++line.atBats;
        if (InGameExtension::IsHit(data.BattingResultType)) ++line.hits;
    }
    const int batting = 1 - side;
    // The other side's at-bats give this side's pitching. They have to be fed in order, since the
    // reckoning carries over from one to the next.
    for (const BattingData& data : playedOn[static_cast<size_t>(batting)]) {
        // The full number of outs is used, as no steals of these at-bats were counted separately
        // beforehand.
        const int outs = std::max(data.AddedOut + data.AddedOutWithoutBatting, 0);
        line.outs += outs;
        line.earnedRuns +=
            static_cast<int64_t>(reckoning.AtBat(HalfOf(data.Inning, batting), data, outs).earned.size());
    }
    return line;
}

// Writes numbers separated by spaces, with no field names, so `Decode` has to read them in the
// same order. The leading 3 is the format's version; a change of layout needs a new one and a
// branch for it in `Decode`.
std::string ScoreBook::Encode(const State& state) {
    std::ostringstream out;
    const auto list = [&out](const std::vector<uint64_t>& ids) {
        // The length goes first so that the reader knows where the list ends: {5, 8} becomes "2 5
        // 8" and an empty list "0".
        out << ids.size();
        for (const uint64_t id : ids) out << ' ' << id;
        out << ' ';
    };
    out << "3 " << state.inning << ' ' << state.half << ' ' << state.outs << ' ' << state.score[0] << ' '
        << state.score[1] << ' ';
    for (const uint64_t id : state.runners) out << id << ' ';
    out << state.strike << ' ' << state.ball << ' ' << state.atBatPitches << ' ' << state.atBatStartOuts << ' '
        << state.atBatStartMen << ' ';
    list(state.atBatMen);
    list(state.atBatScored);
    for (int side = 0; side < 2; ++side) {
        const auto at = static_cast<size_t>(side);
        out << state.lastBattingId[at] << ' ' << state.nextSlot[at] << ' ' << state.pitcherFacing[at] << ' ';
        for (const uint64_t id : state.slotPlayers[at]) out << id << ' ';
        const Line& line = state.lines[at];
        out << line.atBats << ' ' << line.hits << ' ' << line.outs << ' ' << line.earnedRuns << ' ';
    }
    out << state.lastPitcherId << ' ' << (state.atBatEnded ? 1 : 0) << ' ' << (state.finished ? 1 : 0) << ' '
        << state.pitches << ' ' << state.atBats << ' ' << state.plateAppearances << ' ';
    const EarnedRunReckoner& reckoning = state.reckoning;
    out << reckoning.half << ' ' << reckoning.outs << ' ' << (reckoning.suspended ? 1 : 0) << ' ';
    for (const uint64_t id : reckoning.responsible) out << id << ' ';
    list(reckoning.scoredEarlier);
    list(reckoning.scoredEarlierPitchers);
    return out.str();
}

ScoreBook::State ScoreBook::Decode(const std::string& text) {
    std::istringstream in(text);
    State state;
    int version = 0;
    const auto list = [&in](std::vector<uint64_t>& ids) {
        size_t size = 0;
        in >> size;
        ids.clear();
        // Ends at 64 ids or at the first failed read, so a damaged length cannot make the list
        // grow without bound.
        for (size_t i = 0; i < size && i < 64 && in; ++i) {
            uint64_t id = 0;
            in >> id;
            ids.push_back(id);
        }
    };
    in >> version >> state.inning >> state.half >> state.outs >> state.score[0] >> state.score[1];
    for (uint64_t& id : state.runners) in >> id;
    in >> state.strike >> state.ball >> state.atBatPitches >> state.atBatStartOuts >> state.atBatStartMen;
    list(state.atBatMen);
    list(state.atBatScored);
    for (int side = 0; side < 2; ++side) {
        const auto at = static_cast<size_t>(side);
        in >> state.lastBattingId[at] >> state.nextSlot[at] >> state.pitcherFacing[at];
        for (uint64_t& id : state.slotPlayers[at]) in >> id;
        Line& line = state.lines[at];
        in >> line.atBats >> line.hits >> line.outs >> line.earnedRuns;
    }
    int ended = 0;
    int finished = 0;
    in >> state.lastPitcherId >> ended >> finished >> state.pitches >> state.atBats >> state.plateAppearances;
    state.atBatEnded = ended != 0;
    state.finished = finished != 0;
    // A book of the first version has no reckoning of earned runs, and one of the second reckoned them by another
    // rule: its half goes on with the outs made, and the runners on base are charged to nobody.
    EarnedRunReckoner& reckoning = state.reckoning;
    // Read to step through the old layout, and so that cut-off text is noticed by the stream check
    // at the end. The values are then replaced below.
    if (version == 2) {
        std::vector<uint64_t> onByError;
        in >> reckoning.half >> reckoning.outs;
        list(onByError);
    }
    if (version == 1 || version == 2) {
        // The members not named here take their defaults.
        reckoning = {.half = HalfOf(state.inning, state.half), .outs = state.outs};
    } else {
        int suspended = 0;
        in >> reckoning.half >> reckoning.outs >> suspended;
        reckoning.suspended = suspended != 0;
        for (uint64_t& id : reckoning.responsible) in >> id;
        list(reckoning.scoredEarlier);
        list(reckoning.scoredEarlierPitchers);
    }
    // A state that no book can reach is none that this book wrote.
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // `half` and `nextSlot` become array indexes, so values out of range must not get through.
    // Outs may be 3 because a finished match keeps them, while a third strike or fourth ball is
    // never stored as a count.
    const bool sound = within(state.half, 0, 1) && within(state.outs, 0, 3) && within(state.nextSlot[0], 1, kSlots) &&
                       within(state.nextSlot[1], 1, kSlots) && within(state.strike, 0, 2) && within(state.ball, 0, 3);
    // Empty text leaves the version at 0 and fails the reads, so it gives a fresh state like other
    // text that cannot be read.
    if (version < 1 || version > 3 || in.fail() || !sound) return {};
    return state;
}

}  // namespace Korvex::Server
