#include "src/match/ai/defense/rundown/StateDefenseKillRunner.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseKillRunner::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseKillRunnerIdle::OnEnter() {
    m_Dest = Destination::None;
    m_KillRunnerAction = false;
    m_WaitFrame = 1;
    Engine::Unimplemented();
}

void StateDefenseKillRunnerIdle::OnUpdate() {
    Engine::Unimplemented();
}

DefenseThinking& StateDefenseKillRunnerIdle::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseKillRunnerIdle::RaiseAction() {
    Engine::Unimplemented();
}

void StateDefenseKillRunnerBaseMove::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseKillRunnerBaseMove::OnUpdate() {
    Engine::Unimplemented();
}

DefenseThinking& StateDefenseKillRunnerBaseMove::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseKillRunnerThrow::OnEnter() {
    m_Step = Step::Wait;
    m_CheckTimer = 0;
    Engine::Unimplemented();
}

void StateDefenseKillRunnerThrow::OnUpdate() {
    Engine::Unimplemented();
}

DefenseThinking& StateDefenseKillRunnerThrow::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

bool StateDefenseKillRunnerThrow::ThinkThrow() {
    Engine::Unimplemented();
    return false;
}

void StateDefenseKillRunnerTouchRunner::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseKillRunnerTouchRunner::OnUpdate() {
    Engine::Unimplemented();
}

}  // namespace Korvex::AI
