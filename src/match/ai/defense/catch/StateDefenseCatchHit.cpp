#include "src/match/ai/defense/catch/StateDefenseCatchHit.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseCatchHit::OnEnter() {
    m_Step = Step::None;
    m_Dest = Destination::None;
    const Ref<BattingBallBehaviour> ball = DefenseState::Ball();
    m_IsPickUpFumble = ball && ball->IsFumble();
    Engine::Unimplemented();
}

void StateDefenseCatchHit::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseCatchHit::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseCatchHit::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseCatchHit::ThinkNext() {
    Engine::Unimplemented();
}

void StateDefenseCatchHit::ThinkNextInfielder() {
    Engine::Unimplemented();
}

void StateDefenseCatchHit::ThinkNextOutfielder() {
    Engine::Unimplemented();
}

void StateDefenseCatchHit::JudgeThrowOrRun() {
    Engine::Unimplemented();
}

void StateDefenseCatchHit::EndCatchState() {
    Engine::Unimplemented();
}

void StateDefenseCatchHit::ReselectBallCatcher() {
    Engine::Unimplemented();
}

bool StateDefenseCatchHit::IsFasterThanRunner() {
    Engine::Unimplemented();
    return false;
}

StateDefenseCatchHit::Fielder StateDefenseCatchHit::GetDefenseToThrow(const Vector3& point) {
    static_cast<void>(point);
    Engine::Unimplemented();
    return nullptr;
}

StateDefenseCatchHit::Runner StateDefenseCatchHit::FindTargetRunner() {
    Engine::Unimplemented();
    return nullptr;
}

StateDefenseCatchHit::Runner StateDefenseCatchHit::FindTargetRunnerWithoutOwnerTargetBase(BaseType exceptTargetBase) {
    static_cast<void>(exceptTargetBase);
    Engine::Unimplemented();
    return nullptr;
}

StateDefenseCatchHit::Runner StateDefenseCatchHit::CheckToAimBatterRunner() {
    Engine::Unimplemented();
    return nullptr;
}

void StateDefenseCatchHit::SetNextThinking(const Vector3& targetPoint, BaseType targetBase,
                                           std::optional<BaseType> targetRunnerBase, ThrowBallBaseType throwBaseType) {
    static_cast<void>(targetPoint);
    static_cast<void>(targetBase);
    static_cast<void>(targetRunnerBase);
    static_cast<void>(throwBaseType);
    Engine::Unimplemented();
}

bool StateDefenseCatchHit::IsDirectThrow(const Runner& targetRunner) {
    static_cast<void>(targetRunner);
    Engine::Unimplemented();
    return false;
}

void StateDefenseCatchHit::ExecStopBackupAndCatch(DefenseThinking& thinking) {
    static_cast<void>(thinking);
    Engine::Unimplemented();
}

void RethinkMoveUpOfAliveRunners() {
    Engine::Unimplemented();
}

}  // namespace Korvex::AI
