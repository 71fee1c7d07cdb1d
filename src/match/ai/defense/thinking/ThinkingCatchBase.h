#pragma once

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/tree/ActionEntity.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Base of the catch strategies, which the catcher selection asks in turn until one of them plans the fielder's
/// catch. The strategies keep nothing of their own; what they decide goes into the fielder's catch plan. Every roll
/// draws from the match's defense stream, and a roll that is ruled out beforehand draws nothing.
class ThinkingCatchBase : public ThinkingBase<DefenseControllerSkelton> {
public:
    static CatchData& GetCatchData(const Ref<DefenseControllerSkelton>& target);
    /// The frames ahead before the fielder may move: what is left of his reaction, and a start-up allowance that
    /// runs down from 6 frames at the hit.
    static int GetReactionRate(const Ref<DefenseControllerSkelton>& target);

    static bool SelectWhetherToStopError(const Ref<DefenseControllerSkelton>& target);
    static bool SelectWhetherToRunningError(const Ref<DefenseControllerSkelton>& target);
    /// Rolls only while no fielder is planned to dive or jump, and needs a defense rank of B or better.
    static bool SelectWhetherToDive(const Ref<DefenseControllerSkelton>& target, float distance);
    static bool SelectWhetherToDivingError(const Ref<DefenseControllerSkelton>& target, float distance);
    static bool SelectWhetherToJump(const Ref<DefenseControllerSkelton>& target, float height);
    static bool SelectWhetherToJumpingError(const Ref<DefenseControllerSkelton>& target, float height);
    /// True for a fumble, false for a ball let through; only the four infielders can let it through.
    static bool SelectWhetherFumbleOrTunnel(const Ref<DefenseControllerSkelton>& target);
    /// The error of a missed running, diving or jumping catch.
    static CatchErrorType FumbleOrTunnel(const Ref<DefenseControllerSkelton>& target);
};

}  // namespace Korvex::AI
