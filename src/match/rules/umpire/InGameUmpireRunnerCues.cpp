/*
 * Turns a runner's advance, halt or tag-up into at most one commentary line. An advance is
 * filtered when it begins, then waits in a delayed routine and is checked again before it is told,
 * because the runner may have turned back or come home meanwhile. Halts and tag-ups are told at
 * once. Advances and halts are silent on a home run or a foul.
 */
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

// The runners' cues only choose a line of the live commentary; nothing of the play depends on them.

namespace {

/// A runner's advance is told once he is well on his way.
constexpr float kRunnerLiveDelay = 1.0F;

}  // namespace

void InGameUmpire::OnRunnerNext(Ref<RunnerControllerSkelton> runner, BaseType targetBase) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!runner || IsLastHitIsHomerun() || IsLastHitIsFoul()) return;
    if (score && (score->IsGameSet() || score->Out() >= 3)) return;
    // Only advances of two bases or more pass: first to third or home, and second to home. From
    // first the book must also exist and its First() be false; from second no book is needed.
    const bool fromFirst = runner->BeginningOccupation() == BaseType::First && score && !score->First() &&
                           (targetBase == BaseType::Third || targetBase == BaseType::Home);
    const bool fromSecond = runner->BeginningOccupation() == BaseType::Second && targetBase == BaseType::Home;
    if (!fromFirst && !fromSecond) return;
    const BaseType startBase = runner->BeginningOccupation();
    // The values are captured by copy because this call has returned by the time the action runs.
    StartRoutine(InGameLiveManager::DelayLive(kRunnerLiveDelay, Action([runner, targetBase, startBase] {
                                                  if (!runner || runner->IsUTern() || runner->IsHomeIn()) return;
                                                  const Ref<InGameScoreManager> book = InGameScoreManager::I();
                                                  LiveEventId line = LiveEventId::Unknown;
                                                  if (startBase == BaseType::First) {
                                                      // Asked again, since the book may have changed
                                                      // during the delay.
                                                      if (book && book->First()) return;
                                                      if (targetBase == BaseType::Home)
                                                          line = LiveEventId::E_Run_1_Over3;
                                                      if (targetBase == BaseType::Third)
                                                          line = LiveEventId::E_Run_1_Over2;
                                                  } else if (startBase == BaseType::Second &&
                                                             targetBase == BaseType::Home) {
                                                      line = LiveEventId::E_Run_2_Over3;
                                                  }
                                                  // The filter before the delay lets through only
                                                  // pairs that set a line above, so this is never
                                                  // Unknown.
                                                  FireLive(line);
                                              })));
}

void InGameUmpire::OnRunnerHalt(Ref<RunnerControllerSkelton> runner) {
    if (!runner || IsLastHitIsHomerun() || IsLastHitIsFoul()) return;
    using enum Korvex::BattedBallProperty;
    const bool inFront = m_BattedBallProperty == HitInFrontOfTheLeft || m_BattedBallProperty == HitInFrontOfTheCenter ||
                         m_BattedBallProperty == HitInFrontOfTheRight;
    // Told only for a runner from second held at third on a hit in front of an outfielder.
    if (runner->BeginningOccupation() == BaseType::Second && runner->CurrentOccupation() == BaseType::Third &&
        inFront) {
        FireLive(LiveEventId::E_Run_2_To3);
    }
}

void InGameUmpire::OnTaggingUp(BaseType startBase) {
    // A tag-up from first has no line.
    if (startBase == BaseType::Third) FireLive(LiveEventId::E_Run_FlyTouchup_3);
    if (startBase == BaseType::Second) FireLive(LiveEventId::E_Run_FlyTouchup_2);
}

}  // namespace Korvex
