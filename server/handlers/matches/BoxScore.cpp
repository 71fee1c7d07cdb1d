#include "server/handlers/matches/BoxScore.h"

#include <algorithm>
#include <cstdlib>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/PitcherRightsRule.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

int Occupied(const std::array<uint64_t, 3>& bases) {
    return static_cast<int>(std::ranges::count_if(bases, [](uint64_t id) { return id != 0; }));
}

uint64_t At(const std::vector<uint64_t>& ids, size_t index) {
    return index < ids.size() ? ids[index] : 0;
}

/// The mark of a side's first pitcher before he has thrown: no card has it.
uint64_t FirstPitcherMark(int side) {
    return ~uint64_t{0} - static_cast<uint64_t>(side);
}

}  // namespace

BoxScore::BoxScore(std::array<ScoreBook::Club, 2> clubs, ScoreBook::Rules rules)
    : m_Book(std::move(clubs), rules, ScoreBook::State{}), m_Innings(rules.innings) {}

BoxScore::Line& BoxScore::LineOf(uint64_t card) {
    m_Played.insert(card);
    return m_Lines[card];
}

void BoxScore::EnterPitcher(int side, uint64_t pitcher) {
    LineOf(pitcher);
    m_OnMound[static_cast<size_t>(side)] = pitcher;
    std::vector<uint64_t>& pitchers = m_Pitchers[static_cast<size_t>(side)];
    if (std::ranges::count(pitchers, pitcher) == 0) pitchers.push_back(pitcher);
}

void BoxScore::ChangePitcher(int side, uint64_t in, uint64_t out, const ScoreBook::State& now) {
    const auto s = static_cast<size_t>(side);
    const PitcherRightsRule::Situation situation{.lead = now.score[s] - now.score[1 - s],
                                                 .runnersOnBase = Occupied(now.runners),
                                                 .inning = now.inning,
                                                 .inningMax = m_Innings,
                                                 .outs = now.outs};
    // The save first: the one who leaves can no longer earn it, the one who comes in can in a save situation.
    if (m_Saveable == out) m_Saveable.reset();
    if (PitcherRightsRule::SaveSituation(situation) != PitcherSaveType::NONE) m_Saveable = in;
    // Then the hold: the holdable reliever who leaves has earned it with his outs; the one who comes in a hold
    // situation becomes holdable.
    if (m_Holdable[s] == out) {
        const int outs =
            PitcherRightsRule::HoldOutsRecorded(now.outs, now.inning, m_HoldableInning[s], m_HoldableOuts[s]);
        const auto required = m_RequiredHoldOuts.find(out);
        if (required != m_RequiredHoldOuts.end() && outs >= required->second) m_Holds.emplace_back(out);
    }
    const PitcherSaveType hold = PitcherRightsRule::HoldSituation(situation);
    if (hold != PitcherSaveType::NONE) {
        m_RequiredHoldOuts.emplace(in, PitcherRightsRule::RequiredHoldOuts(hold));
        m_Holdable[s] = in;
        m_HoldableOuts[s] = now.outs;
        m_HoldableInning[s] = now.inning;
    }
    EnterPitcher(side, in);
}

void BoxScore::Apply(const ScoreBook::Report& report) {
    const ScoreBook::State before = m_Book.Now();
    if (before.finished) return;
    const bool pitch = report.pitcherId != 0 || report.batting || report.steal;
    if (pitch && !m_Started) {
        // The batting orders that the match began with played in it.
        m_Started = true;
        for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
            for (int slot = 1; slot <= ScoreBook::kSlots; ++slot) {
                if (const uint64_t player = m_Book.SlotPlayer(side, slot)) LineOf(player);
            }
        }
    }
    const int fielding = m_Book.FieldingSide();
    const int batting = m_Book.BattingSide();
    const auto f = static_cast<size_t>(fielding);
    const auto b = static_cast<size_t>(batting);
    // The bases as the pitch finds them: a runner sent in takes the place, and the charge, of the one he replaces.
    std::array<uint64_t, 3> bases = before.runners;
    if (const OrderChangeRecord* change = report.change) {
        if (m_Book.SideOf(change->InPlayerId) >= 0) LineOf(change->InPlayerId);
        if (change->OutPlayerId != 0) std::ranges::replace(bases, change->OutPlayerId, change->InPlayerId);
        if (change->Type == OrderChangeType::Pitcher && m_Book.SideOf(change->InPlayerId) == fielding &&
            m_OnMound[f] != change->InPlayerId) {
            ChangePitcher(fielding, change->InPlayerId, change->OutPlayerId, before);
        }
    }
    const std::vector<uint64_t>* reported = report.batting ? &report.batting->BeforeRunnerIds
                                            : report.steal ? &report.steal->BeforeRunnerIds
                                                           : nullptr;
    for (size_t base = 0; reported && base < bases.size(); ++base) {
        const uint64_t standing = At(*reported, base);
        if (standing == 0 || bases[base] == 0 || standing == bases[base]) continue;
        LineOf(standing);
        bases[base] = standing;
    }
    // The pitcher of the pitch, who must be of the side in the field; else the one on its mound. One who pitches
    // with no change reported has come in all the same.
    uint64_t pitcher = report.pitcherId;
    if (pitcher == 0 && report.batting) pitcher = report.batting->PitcherId;
    if (pitcher == 0 && report.steal) pitcher = report.steal->PitcherId;
    if (m_Book.SideOf(pitcher) != fielding) pitcher = 0;
    if (pitch && pitcher != 0 && m_OnMound[f] != pitcher) {
        if (m_OnMound[f] != 0) {
            ChangePitcher(fielding, pitcher, m_OnMound[f], before);
        } else {
            EnterPitcher(fielding, pitcher);
        }
    }
    if (pitcher == 0) pitcher = m_OnMound[f];
    // The pitchers charged with the men on base as the pitch began, by the book's reckoning of the half under way.
    const bool sameHalf = before.reckoning.half == ScoreBook::HalfOf(before.inning, batting);
    const auto responsibleFor = [&](uint64_t runner) -> std::optional<uint64_t> {
        for (size_t base = 0; sameHalf && base < bases.size(); ++base) {
            if (bases[base] == runner && before.reckoning.responsible[base] != 0) {
                return before.reckoning.responsible[base];
            }
        }
        return std::nullopt;
    };

    m_Book.Apply(report);
    if (!pitch) return;
    const ScoreBook::State& after = m_Book.Now();
    const ScoreBook::LastPlay& last = m_Book.Last();

    for (const uint64_t charged : last.earnedTo) {
        if (charged != 0) ++LineOf(charged).earnedRun;
    }
    const int64_t outs = after.lines[f].outs - before.lines[f].outs;
    if (pitcher != 0 && outs > 0) LineOf(pitcher).outCount += static_cast<int>(outs);

    // The rights after the play. The batter who scores on his own play has no responsible pitcher yet.
    std::vector<std::optional<uint64_t>> scorers;
    for (const uint64_t runner : last.scored) {
        const bool isBatter = report.batting && runner == report.batting->BatterId;
        scorers.push_back(isBatter ? std::nullopt : responsibleFor(runner));
    }
    PitcherRightsRule::MoveRights(
        {.scored = !last.scored.empty(),
         .battingAheadBefore = before.score[b] > before.score[f],
         .battingBehindBefore = before.score[b] < before.score[f],
         .differenceBefore = std::abs(before.score[b] - before.score[f]),
         .battingScore = after.score[b],
         .fieldingScore = after.score[f],
         .scorers = scorers,
         .battingPitcher = m_OnMound[b] != 0 ? m_OnMound[b] : FirstPitcherMark(batting),
         .mountPitcher = pitcher != 0 ? std::optional(pitcher) : std::nullopt},
        {.win = m_Win, .lose = m_Lose, .saveable = m_Saveable, .holdable = m_Holdable[f], .holds = m_Holds});

    const bool halfOver = after.finished || after.half != before.half || after.inning != before.inning;
    if (const BattingData* atBat = report.batting) CountAtBat(*atBat, pitcher, before);
    if (report.steal) CountSteal(*report.steal, report.batting, halfOver);
}

void BoxScore::CountAtBat(const BattingData& batting, uint64_t pitcher, const ScoreBook::State& before) {
    const BattingResultType result = batting.BattingResultType;
    Line& batter = LineOf(batting.BatterId);
    if (InGameExtension::IsAnOfficialAtBat(result)) {
        ++batter.atBats;
        if (InGameExtension::IsHit(result)) ++batter.hits;
        if (InGameExtension::IsHomeRun(result)) ++batter.homeRuns;
    }
    if (InGameExtension::IsStrikeOut(result) && pitcher != 0) ++LineOf(pitcher).strikeout;
    // The runs of the play itself are batted in, none on a double play; on an error none with two out after it,
    // and otherwise none of those who started the play at the plate or on first.
    if (InGameExtension::IsDoublePlay(result)) return;
    const std::vector<uint64_t>& scored = m_Book.Last().scored;
    int rbi = static_cast<int>(scored.size());
    if (InGameExtension::IsError(result)) {
        const int outsAfter = std::min(3, before.atBatStartOuts + batting.AddedOut + batting.AddedOutWithoutBatting);
        if (outsAfter == 2) return;
        const uint64_t onFirst = At(batting.BeforeRunnerIds, 0);
        for (const uint64_t runner : scored) {
            if (runner == batting.BatterId || (onFirst != 0 && runner == onFirst)) --rbi;
        }
    }
    batter.rbi += std::max(rbi, 0);
}

void BoxScore::CountSteal(const StealData& steal, const BattingData* batting, bool halfOver) {
    // A runner steals the base he moved on from when the pitch made no out and ended no at-bat, or when its only out
    // was the batter's strike-out and the half went on.
    const bool success = steal.AddedOut < 1 ? !steal.IsSqueeze && !steal.IsBattingEnd
                                            : batting && InGameExtension::IsStrikeOut(batting->BattingResultType) &&
                                                  steal.AddedOut < 2 && !halfOver;
    if (!success) return;
    for (size_t base = 0; base < 3; ++base) {
        const uint64_t runner = At(steal.BeforeRunnerIds, base);
        if (runner != 0 && runner != At(steal.AfterRunnerIds, base) && m_Book.SideOf(runner) >= 0) {
            ++LineOf(runner).steal;
        }
    }
}

BoxScore::Decisions BoxScore::PitchersOfRecord() const {
    Decisions decisions;
    if (!m_Book.Now().finished) return decisions;
    std::optional<uint64_t> win = m_Win;
    std::optional<uint64_t> lose = m_Lose;
    std::optional<uint64_t> saveable = m_Saveable;
    std::optional<uint64_t> holdable;
    std::vector<std::optional<uint64_t>> holds = m_Holds;
    PitcherRightsRule::FixHolds({.win = win, .lose = lose, .saveable = saveable, .holdable = holdable, .holds = holds});
    const auto card = [this](const std::optional<uint64_t>& id) -> uint64_t {
        if (!id) return 0;
        for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
            const std::vector<uint64_t>& pitchers = m_Pitchers[static_cast<size_t>(side)];
            if (*id == FirstPitcherMark(side)) return pitchers.empty() ? 0 : pitchers.front();
        }
        return *id;
    };
    decisions.win = card(win);
    decisions.lose = card(lose);
    decisions.save = card(saveable);
    for (const std::optional<uint64_t>& hold : holds) {
        if (const uint64_t id = card(hold)) decisions.holds.push_back(id);
    }
    return decisions;
}

std::map<uint64_t, BoxScore::Line> BoxScore::LinesOf(int side) const {
    std::map<uint64_t, Line> lines;
    for (const uint64_t card : m_Played) {
        if (m_Book.SideOf(card) != side) continue;
        const auto found = m_Lines.find(card);
        lines[card] = found != m_Lines.end() ? found->second : Line{};
    }
    const Decisions rights = PitchersOfRecord();
    const auto add = [&lines](uint64_t pitcher, int Line::* field) {
        if (const auto found = lines.find(pitcher); found != lines.end()) ++(found->second.*field);
    };
    add(rights.win, &Line::win);
    add(rights.save, &Line::save);
    for (const uint64_t reliever : rights.holds) add(reliever, &Line::hold);
    return lines;
}

}  // namespace Korvex::Server
