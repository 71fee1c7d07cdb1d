#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameUmpire.h"

namespace Korvex {

// The runners' cues only choose a line of the live commentary; nothing of the play depends on them.

void InGameUmpire::OnRunnerNext(Ref<RunnerControllerSkelton> runner, BaseType targetBase) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!runner || IsLastHitIsHomerun() || IsLastHitIsFoul()) return;
    if (score && (score->IsGameSet() || score->Out() >= 3)) return;
    const bool fromFirst = runner->BeginningOccupation() == BaseType::First && score && !score->First() &&
                           (targetBase == BaseType::Third || targetBase == BaseType::Home);
    const bool fromSecond = runner->BeginningOccupation() == BaseType::Second && targetBase == BaseType::Home;
    // The delayed line of the live commentary comes with the commentary manager.
    if (fromFirst || fromSecond) Engine::Unimplemented();
}

void InGameUmpire::OnRunnerHalt(Ref<RunnerControllerSkelton> runner) {
    if (!runner || IsLastHitIsHomerun() || IsLastHitIsFoul()) return;
    using enum Korvex::BattedBallProperty;
    const bool inFront = m_BattedBallProperty == HitInFrontOfTheLeft || m_BattedBallProperty == HitInFrontOfTheCenter ||
                         m_BattedBallProperty == HitInFrontOfTheRight;
    // The line of the live commentary comes with the commentary manager.
    if (runner->BeginningOccupation() == BaseType::Second && runner->CurrentOccupation() == BaseType::Third &&
        inFront) {
        Engine::Unimplemented();
    }
}

void InGameUmpire::OnTaggingUp(BaseType startBase) {
    // The line of the live commentary comes with the commentary manager.
    if (startBase == BaseType::Second || startBase == BaseType::Third) Engine::Unimplemented();
}

void InGameUmpire::OnThrow(ThrowBallBaseType throwType) {
    // A throw to the relay man has no line; a throw to a base has the force-out throw line of that base, which comes
    // with the live commentary.
    if (throwType != ThrowBallBaseType::Relay) Engine::Unimplemented();
}

void InGameUmpire::DoublePlayChance(RoleType role) {
    // An infielder's or the battery's catch or throw has the double-play line of that role, which comes with the
    // live commentary.
    if (role >= RoleType::Pitcher && role <= RoleType::Short) {
        Engine::Unimplemented();
    }
}

}  // namespace Korvex
