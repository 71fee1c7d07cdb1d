/*
 * Settles whom a run is charged to with functions that keep no state. The caller must carry the
 * suspension flag and each runner's responsible pitcher from one at-bat to the next and pass them
 * back in.
 */
#include "src/data/baseball/EarnedRunRule.h"

#include "src/data/baseball/InGameExtension.h"

namespace Korvex::EarnedRunRule {

std::optional<uint64_t> ForcedRunner(std::span<const RunnerOut> putOut) {
    for (const RunnerOut& runner : putOut) {
        if (runner.forced) return runner.responsible;
    }
    return std::nullopt;
}

Charge ChargeRun(BattingResultType result, uint64_t mountPitcherId, bool suspended,
                 const std::optional<uint64_t>& responsible) {
    // Testing `responsible` here guards the dereference below. Leaving `earned` out of the
    // initializer keeps its default, false.
    if (InGameExtension::IsError(result) || suspended || !responsible) return {.pitcherId = mountPitcherId};
    return {.pitcherId = *responsible, .earned = true};
}

bool Suspends(BattingResultType result, int outs) {
    return InGameExtension::IsError(result) && outs >= 2;
}

std::optional<std::optional<uint64_t>> BatterResponsibility(BattingResultType result, uint64_t pitcherId,
                                                            bool suspended, bool reachedWithForcedOut,
                                                            const std::optional<uint64_t>& forcedRunner) {
    if (InGameExtension::IsError(result)) return std::optional<uint64_t>();
    if (!InGameExtension::IsEasyOut(result)) return suspended ? std::optional<uint64_t>() : std::optional(pitcherId);
    if (InGameExtension::IsEasyOutHit(result) && reachedWithForcedOut) {
        // The outer optional is engaged even when `forcedRunner` is empty, so the batter then ends
        // with no responsible pitcher instead of keeping his old one.
        return std::optional<std::optional<uint64_t>>(std::in_place, forcedRunner);
    }
    return std::nullopt;
}

}  // namespace Korvex::EarnedRunRule
