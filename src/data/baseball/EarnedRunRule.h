#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "src/data/baseball/BattingResultType.h"

/// Who is charged with a run and whether it is earned: the one rule of the match's score book, which the server's
/// reckoning of the records that a client sent follows too.
///
/// A runner carries a responsible pitcher from the moment he reaches base. Every run that scores in an at-bat is
/// charged when the at-bat is written: unearned to the pitcher on the mound when the at-bat ends in an error, while
/// earned runs are suspended for the half-inning (after an error with two out), or when its runner has no responsible
/// pitcher; earned to his responsible pitcher otherwise. The batter's responsibility is settled before the runs of
/// his own at-bat are charged, so that his own run on a home run is earned to the pitcher who faced him.
namespace Korvex::EarnedRunRule {

/// A run charged: the pitcher charged with it, and whether it is earned.
struct Charge {
    uint64_t pitcherId = 0;
    bool earned = false;
};

/// A runner put out in a play, in the order in which the play put them out: his responsible pitcher, and whether he
/// was put out while forced, bound for the base ahead of him that he had not reached.
struct RunnerOut {
    std::optional<uint64_t> responsible;
    bool forced = false;
};

/// The responsible pitcher that a batter takes when he reaches base on a batted-ball out that forced a runner out:
/// that of the first forced runner of those put out; none when none of them was forced.
std::optional<uint64_t> ForcedRunner(std::span<const RunnerOut> putOut);

/// The charge of a run that scored in an at-bat that ends in `result`, by a runner whose responsible pitcher is
/// `responsible`, with `mountPitcherId` on the mound.
Charge ChargeRun(BattingResultType result, uint64_t mountPitcherId, bool suspended,
                 const std::optional<uint64_t>& responsible);

/// Whether an at-bat that ends in `result`, with `outs` outs in the count after its play, suspends earned runs for the
/// rest of the half-inning: an error with two out or more.
bool Suspends(BattingResultType result, int outs);

/// The batter's responsible pitcher once his at-bat that ends in `result` is written, against `pitcherId`: none after
/// an error; the pitcher who faced him after any result but an easy out, or none while earned runs are suspended; after
/// a batted-ball out on which he reached base while a runner was forced out (`reachedWithForcedOut`), that runner's
/// (`forcedRunner`, as `ForcedRunner` finds him); otherwise no change (an empty outer optional).
std::optional<std::optional<uint64_t>> BatterResponsibility(BattingResultType result, uint64_t pitcherId,
                                                            bool suspended, bool reachedWithForcedOut,
                                                            const std::optional<uint64_t>& forcedRunner);

}  // namespace Korvex::EarnedRunRule
