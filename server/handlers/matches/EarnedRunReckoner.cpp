#include "server/handlers/matches/EarnedRunReckoner.h"

#include <algorithm>
#include <optional>

#include "src/data/baseball/EarnedRunRule.h"
#include "src/data/records/ScoreRecords.h"

namespace Korvex::Server {
namespace {

/// A list of runners as three bases, first to third, whatever its length on the wire.
std::array<uint64_t, 3> Bases(const std::vector<uint64_t>& ids) {
    std::array<uint64_t, 3> bases{};
    for (size_t base = 0; base < bases.size() && base < ids.size(); ++base) bases[base] = ids[base];
    return bases;
}

bool Has(const std::vector<uint64_t>& ids, uint64_t id) {
    return id != 0 && std::ranges::count(ids, id) > 0;
}

/// The base (0 for first) on which the runner stood, or -1.
int BaseOf(const std::array<uint64_t, 3>& bases, uint64_t id) {
    for (size_t base = 0; base < bases.size(); ++base) {
        if (id != 0 && bases[base] == id) return static_cast<int>(base);
    }
    return -1;
}

std::optional<uint64_t> PitcherOf(uint64_t id) {
    return id != 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

void EarnedRunReckoner::Enter(int next) {
    if (next == half) return;
    half = next;
    outs = 0;
    suspended = false;
    responsible = {};
    scoredEarlier.clear();
    scoredEarlierPitchers.clear();
}

EarnedRunReckoner::Runs EarnedRunReckoner::AtBat(int atHalf, const BattingData& batting, int newOuts) {
    Enter(atHalf);
    const BattingResultType result = batting.BattingResultType;
    const std::array<uint64_t, 3> before = Bases(batting.BeforeRunnerIds);
    const std::array<uint64_t, 3> after = Bases(batting.AfterRunnerIds);
    const std::vector<uint64_t>& home = batting.HomeinRunnerIds;
    const uint64_t batter = batting.BatterId;
    // The count as the at-bat is written holds the outs of its play.
    outs = std::min(3, outs + std::max(newOuts, 0));
    if (EarnedRunRule::Suspends(result, outs)) suspended = true;

    // A batter who reached base on a batted-ball out while a runner was forced out takes the forced runner's
    // responsibility. The records do not say how a runner was put out: one is taken as forced out when every base
    // behind him was taken as the play began, the lead runner first.
    const bool cut = result == BattingResultType::MidstreamEnd;
    const bool batterOn = !cut && (BaseOf(after, batter) >= 0 || Has(home, batter));
    std::vector<EarnedRunRule::RunnerOut> putOut;
    for (int base = 2; base >= 0; --base) {
        const uint64_t runner = before[static_cast<size_t>(base)];
        if (runner == 0 || BaseOf(after, runner) >= 0 || Has(home, runner)) continue;
        putOut.push_back({.responsible = PitcherOf(responsible[static_cast<size_t>(base)]),
                          .forced = std::all_of(before.begin(), before.begin() + base,
                                                [](uint64_t behind) { return behind != 0; })});
    }
    const bool forcedOut = batterOn && std::ranges::any_of(putOut, &EarnedRunRule::RunnerOut::forced);
    // A batter has no responsible pitcher until his at-bat gives him one.
    const std::optional<std::optional<uint64_t>> given = EarnedRunRule::BatterResponsibility(
        result, batting.PitcherId, suspended, forcedOut, EarnedRunRule::ForcedRunner(putOut));
    const std::optional<uint64_t> batterPitcher = given ? *given : std::nullopt;

    Runs runs;
    const auto charge = [&](const std::optional<uint64_t>& pitcher) {
        const EarnedRunRule::Charge run = EarnedRunRule::ChargeRun(result, batting.PitcherId, suspended, pitcher);
        runs.charged.push_back(run.pitcherId);
        if (run.earned) runs.earned.push_back(run.pitcherId);
    };
    // The runs of the at-bat's earlier pitches first, then those of its play.
    for (const uint64_t pitcher : scoredEarlierPitchers) charge(PitcherOf(pitcher));
    std::vector<uint64_t> charged = scoredEarlier;
    for (const uint64_t id : home) {
        if (id == 0 || Has(charged, id)) continue;
        charged.push_back(id);
        if (id == batter && !cut) {
            charge(batterPitcher);
        } else {
            const int base = BaseOf(before, id);
            charge(base >= 0 ? PitcherOf(responsible[static_cast<size_t>(base)]) : std::nullopt);
        }
    }
    scoredEarlier.clear();
    scoredEarlierPitchers.clear();

    std::array<uint64_t, 3> next{};
    for (size_t base = 0; base < next.size(); ++base) {
        const uint64_t id = after[base];
        if (id == 0) continue;
        if (id == batter && !cut) {
            next[base] = batterPitcher.value_or(0);
        } else if (const int from = BaseOf(before, id); from >= 0) {
            next[base] = responsible[static_cast<size_t>(from)];
        }
    }
    responsible = outs >= 3 ? std::array<uint64_t, 3>{} : next;
    return runs;
}

void EarnedRunReckoner::Steal(int atHalf, const StealData& steal) {
    Enter(atHalf);
    // On a pitch that ended the at-bat its record tells the play.
    if (steal.IsBattingEnd) return;
    const std::array<uint64_t, 3> before = Bases(steal.BeforeRunnerIds);
    // Runs of earlier pitches of the at-bat may be listed again: only men on base come home on this pitch.
    for (const uint64_t id : steal.HomeinRunnerIds) {
        const int base = BaseOf(before, id);
        if (base < 0 || Has(scoredEarlier, id)) continue;
        scoredEarlier.push_back(id);
        scoredEarlierPitchers.push_back(responsible[static_cast<size_t>(base)]);
    }
    outs = std::min(3, outs + std::max(steal.AddedOut, 0));
    std::array<uint64_t, 3> next{};
    const std::array<uint64_t, 3> after = Bases(steal.AfterRunnerIds);
    for (size_t base = 0; base < next.size(); ++base) {
        if (const int from = BaseOf(before, after[base]); from >= 0)
            next[base] = responsible[static_cast<size_t>(from)];
    }
    responsible = next;
}

}  // namespace Korvex::Server
