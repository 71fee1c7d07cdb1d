/*
 * Makes the yes-or-no rolls behind a fielder's catch and gives access to his catch plan on the
 * shared blackboard. Error rolls pass through the global error switch first, and dive and jump
 * rolls through the check that nobody is already scheduled for either. Rolls share one random
 * stream, so adding, dropping or reordering a draw changes the results of later ones.
 */
#include "src/match/ai/defense/thinking/ThinkingCatchBase.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI {

namespace {

float Draw() {
    return InGameControlManager::I()->GetRandomRate(INT_MAX, InGameControlManager::RandomType::Defense);
}

bool ErrorsEnabled() {
    return InGameAIMaster::I()->IsErrorEnabled();
}

bool SomeoneDivesOrJumps() {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork().IsScheduledToJumpOrDive();
}

}  // namespace

CatchData& ThinkingCatchBase::GetCatchData(const Ref<DefenseControllerSkelton>& target) {
    return InGameAIMaster::I()->GetBlackboard()->DefenseWork().GetCatchData(target->DefenseIndex());
}

int ThinkingCatchBase::GetReactionRate(const Ref<DefenseControllerSkelton>& target) {
    const int now = InGameControlManager::I()->FrameCounter();
    const bool isBunt = InGameAIMaster::I()->GetBlackboard()->DefenseWork().IsBunt();
    // Both parts shrink together during the first 6 frames. With a reaction of 20 the result is 20
    // + 6 = 26 at frame 0, 16 + 2 = 18 at frame 4, 10 at frame 10, and 0 from frame 20 on.
    return std::max(0, target->GetReactionRate(isBunt) - now) + std::clamp(6 - now, 0, 6);
}

bool ThinkingCatchBase::SelectWhetherToStopError(const Ref<DefenseControllerSkelton>& target) {
    if (!ErrorsEnabled()) return false;
    return Draw() < target->GetStopCatchErrorRate();
}

bool ThinkingCatchBase::SelectWhetherToRunningError(const Ref<DefenseControllerSkelton>& target) {
    if (!ErrorsEnabled()) return false;
    return Draw() < target->GetRunningCatchErrorRate();
}

bool ThinkingCatchBase::SelectWhetherToDive(const Ref<DefenseControllerSkelton>& target, float distance) {
    if (SomeoneDivesOrJumps()) return false;
    const float draw = Draw();
    // The draw comes before the rank check, so a fielder of rank C or lower still uses up one
    // number. Moving the rank check ahead would shift the stream.
    if (!(draw <= target->GetDivingCatchExecRate(distance))) return false;
    return target->MyData() && target->MyData()->DefenseRank() > Baseball::Rank::C;
}

bool ThinkingCatchBase::SelectWhetherToDivingError(const Ref<DefenseControllerSkelton>& target, float distance) {
    if (!ErrorsEnabled()) return false;
    return Draw() < target->GetDivingCatchErrorRate(distance);
}

bool ThinkingCatchBase::SelectWhetherToJump(const Ref<DefenseControllerSkelton>& target, float height) {
    if (SomeoneDivesOrJumps()) return false;
    // A draw equal to the rate still jumps, whereas the error rolls need a draw strictly below
    // their rate, so an error rate of 0 can never hit.
    return Draw() <= target->GetJumpingCatchExecRate(height);
}

bool ThinkingCatchBase::SelectWhetherToJumpingError(const Ref<DefenseControllerSkelton>& target, float height) {
    if (!ErrorsEnabled()) return false;
    return Draw() < target->GetJumpingCatchErrorRate(height);
}

bool ThinkingCatchBase::SelectWhetherFumbleOrTunnel(const Ref<DefenseControllerSkelton>& target) {
    switch (target->Role()) {
        case RoleType::First:
        case RoleType::Second:
        case RoleType::Third:
        case RoleType::Short: return Draw() < 0.5f;
        // Pitcher, catcher and outfielders fumble without drawing a number.
        default: return true;
    }
}

CatchErrorType ThinkingCatchBase::FumbleOrTunnel(const Ref<DefenseControllerSkelton>& target) {
    return SelectWhetherFumbleOrTunnel(target) ? CatchErrorType::Fumble : CatchErrorType::Tunnel;
}

}  // namespace Korvex::AI
