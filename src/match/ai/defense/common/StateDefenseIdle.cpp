/*
 * Takes a fielder from the wait before the pitch to the moment he may react to the ball. The idle
 * state turns messages into two flags: one leads to the delayed response, the other goes past it.
 * The delayed response then holds him until his reaction frames have run and the catcher selection
 * is over. Both states also look for a ball already in play on entry, because the Impact message
 * may have gone by before they were entered.
 */
#include "src/match/ai/defense/common/StateDefenseIdle.h"

#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(DefIdle, StateDefenseIdle);
BIND_NODE(DefDelayedResponse, StateDefenseDelayedResponse);

namespace {

constexpr float kStopDeceleration = 10.0f;

bool IsBuntOrdered() {
    // Missing settings count as no bunt order, so the fielders stay where they are.
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->BuntMode;
}

}  // namespace

void StateDefenseIdle::Initialize() {
    m_ToDelayedResponse = false;
    m_ToRole = false;
}

void StateDefenseIdle::OnEnter() {
    // Entered after the hit: the ball is already in play.
    if (InGameFieldManager::I()->IsExistBall()) m_ToDelayedResponse = true;
}

bool StateDefenseIdle::OnMessage(const Message& msg) {
    switch (msg.Id) {
        case MessageID::StartPitching:
            if (IsBuntOrdered()) ChargeOnBunt();
            return true;
        case MessageID::Impact: {
            Decelerate();
            m_ToDelayedResponse = true;
            const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
            // Only the catcher switches to root 3 here, the value that StateDefenseHomerun tests
            // for.
            if (ball && ball->IsScheduledToHomerun() && Owner()->Role() == RoleType::Catcher) {
                DWork().GetThinking(Owner()->DefenseIndex()).SetLayerRootId(3);
            }
            return true;
        }
        case MessageID::CatcherCatch: {
            Decelerate();
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            // A squeeze is tested first and wins when a steal is reported too. With neither, the
            // fielder only slows down and stays idle.
            if (umpire->IsSqueezeOccured()) {
                m_ToDelayedResponse = true;
            } else if (umpire->IsStealOccured()) {
                m_ToRole = true;
            }
            return true;
        }
        default: return false;
    }
}

// Roles without a case, and a third baseman whose condition fails, leave the target empty and get
// no run order.
void StateDefenseIdle::ChargeOnBunt() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    std::optional<Vector3> target;
    switch (Owner()->Role()) {
        case RoleType::Pitcher:
        case RoleType::First: target = field->GetBasePoint(BaseType::Home); break;
        case RoleType::Third: {
            const Ref<RunnerControllerSkelton> top = InGameCharacterManager::I()->GetTopRunner();
            // With no lead runner, or one who began on second, the third baseman does not charge
            // and stays near his own base.
            if (top && top->BeginningOccupation() != BaseType::Second) target = field->GetBasePoint(BaseType::Home);
            break;
        }
        case RoleType::Second: target = field->GetBasePoint(BaseType::First); break;
        default: break;
    }
    if (target) {
        DefenseStateActions::RunTo(Owner(), *target, -1.0f, RunSide::Center,
                                   ActionDefenseRunToTarget::LookTarget::None);
    }
}

void StateDefenseIdle::Decelerate() {
    // Also ends a bunt charge still under way.
    DefenseStateActions::Decelerate(Owner(), kStopDeceleration);
}

void StateDefenseDelayedResponse::Initialize() {
    m_StartCount = false;
    m_ReactionRate = 0;
    m_IsEnd = false;
}

void StateDefenseDelayedResponse::OnEnter() {
    // With no ball in play yet, the count stays off until Impact arrives.
    m_StartCount = InGameFieldManager::I()->IsExistBall();
    m_ReactionRate = Owner()->GetReactionRate(DWork().IsBunt());
}

bool StateDefenseDelayedResponse::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::Impact) return false;
    m_StartCount = true;
    return true;
}

void StateDefenseDelayedResponse::OnUpdate() {
    if (!m_StartCount || m_IsEnd) return;
    // A ball hit back at the pitcher leaves no time for a delay, so he skips both the reaction
    // frames and the wait for the selection.
    if (Owner()->Role() == RoleType::Pitcher &&
        DWork().GetCatchData(Owner()->DefenseIndex()).Kind() == CatchData::CatchKind::ComeBacker) {
        m_IsEnd = true;
        return;
    }
    // Uses the shared frame counter instead of one of its own, so frames that passed before entry
    // count as well. With a rate of 12, he is released at frame 12, or later if the selection is
    // still running.
    if (InGameControlManager::I()->FrameCounter() >= m_ReactionRate && InGameAIMaster::I()->IsEndCatcherSelection()) {
        m_IsEnd = true;
    }
}

}  // namespace Korvex::AI
