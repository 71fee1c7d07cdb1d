#include "server/handlers/matches/BoxScore.h"

#include <algorithm>
#include <tuple>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

int Occupied(const std::array<uint64_t, 3>& bases) {
    return static_cast<int>(std::ranges::count_if(bases, [](uint64_t id) { return id != 0; }));
}

bool Has(const std::vector<uint64_t>& ids, uint64_t id) {
    return id != 0 && std::ranges::count(ids, id) > 0;
}

bool Has(const std::array<uint64_t, 3>& ids, uint64_t id) {
    return id != 0 && std::ranges::count(ids, id) > 0;
}

uint64_t At(const std::vector<uint64_t>& ids, size_t index) {
    return index < ids.size() ? ids[index] : 0;
}

/// Outs that the starter of a side must have got for the win: five innings, or where the side was in the field for
/// fewer than six, one inning fewer than it was, and at least one.
int StarterOuts(int inningsInField) {
    return 3 * (inningsInField >= 6 ? 5 : std::max(1, inningsInField - 1));
}

}  // namespace

BoxScore::BoxScore(std::array<ScoreBook::Club, 2> clubs, ScoreBook::Rules rules)
    : m_Book(std::move(clubs), rules, ScoreBook::State{}) {}

BoxScore::Line& BoxScore::LineOf(uint64_t card) {
    m_Played.insert(card);
    return m_Lines[card];
}

uint64_t BoxScore::ChargedWith(uint64_t runner, uint64_t onTheMound) const {
    const auto found = m_Responsible.find(runner);
    return found != m_Responsible.end() ? found->second : onTheMound;
}

void BoxScore::EnterPitcher(int side, uint64_t pitcher, const ScoreBook::State& before) {
    LineOf(pitcher);
    m_OnMound[static_cast<size_t>(side)] = pitcher;
    if (m_Stints.contains(pitcher)) return;
    std::vector<uint64_t>& pitchers = m_Pitchers[static_cast<size_t>(side)];
    m_Stints.emplace(pitcher, Stint{.side = side,
                                    .order = static_cast<int>(pitchers.size()),
                                    .entryLead = before.score[static_cast<size_t>(side)] -
                                                 before.score[static_cast<size_t>(1 - side)],
                                    .entryRunners = Occupied(before.runners)});
    pitchers.push_back(pitcher);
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
    // The bases as the pitch finds them: a runner sent in takes the place, and the charge, of the one he replaces.
    std::array<uint64_t, 3> bases = before.runners;
    const auto takeOver = [&](uint64_t out, uint64_t in) {
        const auto found = m_Responsible.find(out);
        if (found == m_Responsible.end()) return;
        const uint64_t charged = found->second;
        m_Responsible.erase(found);
        m_Responsible[in] = charged;
    };
    if (const OrderChangeRecord* change = report.change) {
        if (m_Book.SideOf(change->InPlayerId) >= 0) LineOf(change->InPlayerId);
        if (change->OutPlayerId != 0 && Has(bases, change->OutPlayerId)) {
            takeOver(change->OutPlayerId, change->InPlayerId);
            std::ranges::replace(bases, change->OutPlayerId, change->InPlayerId);
        }
    }
    const std::vector<uint64_t>* reported = report.batting ? &report.batting->BeforeRunnerIds
                                            : report.steal ? &report.steal->BeforeRunnerIds
                                                           : nullptr;
    for (size_t base = 0; reported && base < bases.size(); ++base) {
        const uint64_t standing = At(*reported, base);
        if (standing == 0 || bases[base] == 0 || standing == bases[base]) continue;
        LineOf(standing);
        takeOver(bases[base], standing);
        bases[base] = standing;
    }
    // The pitcher of the pitch, who must be of the side in the field; else the one on its mound.
    uint64_t pitcher = report.pitcherId;
    if (pitcher == 0 && report.batting) pitcher = report.batting->PitcherId;
    if (pitcher == 0 && report.steal) pitcher = report.steal->PitcherId;
    if (m_Book.SideOf(pitcher) != fielding) pitcher = 0;
    if (pitch && pitcher != 0 && m_OnMound[static_cast<size_t>(fielding)] != pitcher) {
        EnterPitcher(fielding, pitcher, before);
    }
    if (pitcher == 0) pitcher = m_OnMound[static_cast<size_t>(fielding)];
    if (pitch) m_HalvesInField[static_cast<size_t>(fielding)].insert(ScoreBook::HalfOf(before.inning, batting));

    m_Book.Apply(report);
    if (!pitch) return;
    const ScoreBook::State& after = m_Book.Now();
    const ScoreBook::LastPlay& last = m_Book.Last();

    const auto stint = [this](uint64_t id) -> Stint* {
        const auto found = m_Stints.find(id);
        return found != m_Stints.end() ? &found->second : nullptr;
    };
    for (const uint64_t runner : last.scored) {
        if (Stint* charged = stint(ChargedWith(runner, pitcher))) ++charged->runsCharged;
    }
    for (const uint64_t charged : last.earnedTo) {
        if (charged == 0) continue;
        ++LineOf(charged).earnedRun;
        if (Stint* of = stint(charged)) ++of->earnedRuns;
    }
    const int64_t outs =
        after.lines[static_cast<size_t>(fielding)].outs - before.lines[static_cast<size_t>(fielding)].outs;
    if (pitcher != 0 && outs > 0) {
        LineOf(pitcher).outCount += static_cast<int>(outs);
        if (Stint* of = stint(pitcher)) of->outs += static_cast<int>(outs);
    }
    MoveRights(batting, before, after, pitcher);

    const bool halfOver = after.finished || after.half != before.half || after.inning != before.inning;
    // Who is charged with the batter, if he stays on base: the pitcher who faced him, or on a fielder's choice that
    // put out a runner the one charged with that runner.
    uint64_t batterCharge = pitcher;
    if (const BattingData* atBat = report.batting) {
        CountAtBat(*atBat, pitcher, before);
        const BattingResultType result = atBat->BattingResultType;
        const bool reachedByChoice = !InGameExtension::IsHit(result) && !InGameExtension::IsError(result) &&
                                     !InGameExtension::IsFourBall(result) && result != BattingResultType::DeadBall;
        if (reachedByChoice && Has(atBat->AfterRunnerIds, atBat->BatterId)) {
            for (const uint64_t runner : bases) {
                if (runner == 0 || runner == atBat->BatterId || Has(atBat->AfterRunnerIds, runner) ||
                    Has(last.scored, runner) || Has(before.atBatScored, runner)) {
                    continue;
                }
                batterCharge = ChargedWith(runner, pitcher);
                break;
            }
        }
    }
    if (report.steal) CountSteal(*report.steal, report.batting, halfOver);
    std::map<uint64_t, uint64_t> charges;
    if (!halfOver) {
        const uint64_t batter = report.batting ? report.batting->BatterId : 0;
        for (const uint64_t runner : after.runners) {
            if (runner != 0) charges[runner] = runner == batter ? batterCharge : ChargedWith(runner, pitcher);
        }
    }
    m_Responsible = std::move(charges);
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

void BoxScore::MoveRights(int battingSide, const ScoreBook::State& before, const ScoreBook::State& after,
                          uint64_t pitcher) {
    const auto b = static_cast<size_t>(battingSide);
    const auto f = 1 - b;
    const int leadBefore = before.score[b] - before.score[f];
    const int leadAfter = after.score[b] - after.score[f];
    if (leadBefore == leadAfter) return;
    const std::vector<uint64_t>& scored = m_Book.Last().scored;
    // The side in the field was ahead and is no longer: the pitcher on its mound lost the lead.
    if (leadBefore < 0 && leadAfter >= 0) {
        if (const auto found = m_Stints.find(pitcher); found != m_Stints.end()) found->second.leadLost = true;
    }
    if (leadBefore <= 0 && leadAfter > 0) {
        // The side at bat took the lead: its pitcher of record is in line for the win, and the pitcher charged with
        // the go-ahead run for the loss. The tying run and every one after it take away a hold of those charged
        // with them.
        m_WinInLine[b] = m_OnMound[b];
        m_WinInLine[f].reset();
        m_LossInLine[b].reset();
        const auto goAhead = static_cast<size_t>(-leadBefore);
        if (goAhead < scored.size()) {
            m_LossInLine[f] = ChargedWith(scored[goAhead], pitcher);
            for (size_t run = goAhead > 0 ? goAhead - 1 : 0; run < scored.size(); ++run) {
                m_HoldsLost.insert(ChargedWith(scored[run], pitcher));
            }
        }
    } else if (leadAfter == 0 && leadBefore < 0) {
        // The side at bat tied it: nobody is in line for the win or the loss.
        m_WinInLine = {};
        m_LossInLine = {};
        if (!scored.empty()) m_HoldsLost.insert(ChargedWith(scored.back(), pitcher));
    }
}

std::optional<int> BoxScore::SaveOuts(int lead, int runners) {
    if (lead < 1) return std::nullopt;
    if (lead <= runners + 2) return 1;
    if (lead <= 3) return 3;
    return 9;
}

uint64_t BoxScore::MostEffective(int side, int from) const {
    const std::vector<uint64_t>& pitchers = m_Pitchers[static_cast<size_t>(side)];
    uint64_t best = 0;
    const Stint* bestStint = nullptr;
    for (size_t i = static_cast<size_t>(std::max(from, 1)); i < pitchers.size(); ++i) {
        const Stint& stint = m_Stints.at(pitchers[i]);
        const auto better = [](const Stint& one, const Stint& other) {
            return std::tuple(one.outs, -one.runsCharged, -one.earnedRuns) >
                   std::tuple(other.outs, -other.runsCharged, -other.earnedRuns);
        };
        if (!bestStint || better(stint, *bestStint)) {
            best = pitchers[i];
            bestStint = &stint;
        }
    }
    return best;
}

BoxScore::Rights BoxScore::RightsOf() const {
    Rights rights;
    const ScoreBook::State& now = m_Book.Now();
    if (!now.finished) return rights;
    const int away = now.score[ScoreBook::kAway];
    const int home = now.score[ScoreBook::kHome];
    const int winner = away > home ? ScoreBook::kAway : home > away ? ScoreBook::kHome : -1;
    if (winner >= 0 && !m_Pitchers[static_cast<size_t>(winner)].empty()) {
        const auto w = static_cast<size_t>(winner);
        const uint64_t starter = m_Pitchers[w].front();
        uint64_t win = m_WinInLine[w].value_or(0);
        if (win == 0 || !m_Stints.contains(win)) win = starter;
        const Stint& inLine = m_Stints.at(win);
        if (win == starter) {
            const int inField = static_cast<int>(m_HalvesInField[w].size());
            if (inLine.outs < StarterOuts(inField)) {
                if (const uint64_t reliever = MostEffective(winner, 1)) win = reliever;
            }
        } else if (inLine.outs < 3 && inLine.runsCharged > 0) {
            if (const uint64_t later = MostEffective(winner, inLine.order + 1)) win = later;
        }
        rights.win = win;
        const uint64_t finisher = m_OnMound[w];
        const Stint& closing = m_Stints.at(finisher);
        const std::optional<int> outs = SaveOuts(closing.entryLead, closing.entryRunners);
        if (finisher != win && outs && closing.outs >= *outs && !closing.leadLost) rights.save = finisher;
    }
    for (const int side : {ScoreBook::kAway, ScoreBook::kHome}) {
        const auto s = static_cast<size_t>(side);
        const std::vector<uint64_t>& pitchers = m_Pitchers[s];
        for (size_t i = 1; i < pitchers.size(); ++i) {
            const uint64_t reliever = pitchers[i];
            const Stint& stint = m_Stints.at(reliever);
            if (reliever == m_OnMound[s] || reliever == rights.win || reliever == rights.save ||
                reliever == m_LossInLine[s].value_or(0) || m_HoldsLost.contains(reliever) || stint.leadLost) {
                continue;
            }
            const std::optional<int> outs = SaveOuts(stint.entryLead, stint.entryRunners);
            const bool held =
                outs ? stint.outs >= *outs : stint.entryLead == 0 && stint.outs >= 1 && stint.runsCharged == 0;
            if (held) rights.holds.push_back(reliever);
        }
    }
    return rights;
}

std::map<uint64_t, BoxScore::Line> BoxScore::LinesOf(int side) const {
    std::map<uint64_t, Line> lines;
    for (const uint64_t card : m_Played) {
        if (m_Book.SideOf(card) != side) continue;
        const auto found = m_Lines.find(card);
        lines[card] = found != m_Lines.end() ? found->second : Line{};
    }
    const Rights rights = RightsOf();
    const auto add = [&lines](uint64_t pitcher, int Line::* field) {
        if (const auto found = lines.find(pitcher); found != lines.end()) ++(found->second.*field);
    };
    add(rights.win, &Line::win);
    add(rights.save, &Line::save);
    for (const uint64_t reliever : rights.holds) add(reliever, &Line::hold);
    return lines;
}

}  // namespace Korvex::Server
