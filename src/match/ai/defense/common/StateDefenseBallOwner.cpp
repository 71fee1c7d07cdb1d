/*
 * Brakes a moving fielder who has the ball, once per initialization, on the first update that lets
 * him act; m_DoInit then blocks further work.
 */
#include "src/match/ai/defense/common/StateDefenseBallOwner.h"

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"

namespace Korvex::AI {

BIND_NODE(DefBallOwner, StateDefenseBallOwner);
BIND_NODE(DefBallOwnerIdle, StateDefenseBallOwnerIdle);

void StateDefenseBallOwner::OnUpdate() {
    if (m_DoInit || !Owner()->CanTransAction()) return;
    // Compares squares: 0.000001 stands for a speed of 0.001, below which he counts as standing.
    if (Owner()->UnitMove()->Velocity().SqrLength() >= 0.000001f) {
        DefenseThinking& thinking = DWork().GetThinking(Owner()->DefenseIndex());
        if (thinking.IsBackCatch()) {
            thinking.SetIsBackCatch(false);  // he caught it turning on the run, and runs on
        } else {
            DefenseStateActions::Decelerate(Owner(), 10.0f);
        }
    }
    m_DoInit = true;
}

}  // namespace Korvex::AI
