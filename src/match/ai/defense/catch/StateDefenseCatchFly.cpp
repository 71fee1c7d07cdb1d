#include "src/match/ai/defense/catch/StateDefenseCatchFly.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseCatchFly::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseCatchFly::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

void StateDefenseCatchFly::Initialize() {
    Engine::Unimplemented();
}

DefenseThinking& StateDefenseCatchFly::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

bool StateDefenseCatchFly::IsAssistThrowCondition(BaseType& targetRunnerBase) {
    static_cast<void>(targetRunnerBase);
    Engine::Unimplemented();
    return false;
}

void StateDefenseCatchFly::SetNextThinking(const Vector3& targetPoint, BaseType targetBase,
                                           std::optional<BaseType> targetRunnerBase, ThrowBallBaseType throwBaseType) {
    static_cast<void>(targetPoint);
    static_cast<void>(targetBase);
    static_cast<void>(targetRunnerBase);
    static_cast<void>(throwBaseType);
    Engine::Unimplemented();
}

StateDefenseCatchFly::Fielder StateDefenseCatchFly::CheckRelay(const Runner& targetRunner) {
    static_cast<void>(targetRunner);
    Engine::Unimplemented();
    return nullptr;
}

void StateDefenseCatchFly::ThinkCatch(bool isReadyAssistThrow) {
    static_cast<void>(isReadyAssistThrow);
    Engine::Unimplemented();
}

void StateDefenseCatchFly::AnnounceAssistThrow(const Fielder& receiver) {
    static_cast<void>(receiver);
    Engine::Unimplemented();
}

void StateDefenseCatchFly::ThinkNext() {
    Engine::Unimplemented();
}

void StateDefenseCatchFly::ThinkNextInfielder() {
    Engine::Unimplemented();
}

void StateDefenseCatchFly::ThinkNextOutfielder() {
    Engine::Unimplemented();
}

void StateDefenseCatchFly::JudgeThrowOrRun() {
    Engine::Unimplemented();
}

StateDefenseCatchFly::Fielder StateDefenseCatchFly::GetDefenseToThrow(const Vector3& point) {
    static_cast<void>(point);
    Engine::Unimplemented();
    return nullptr;
}

bool StateDefenseCatchFly::IsDirectThrow(const Runner& targetRunner) {
    static_cast<void>(targetRunner);
    Engine::Unimplemented();
    return false;
}

void StateDefenseCatchFly::EndCatchState() {
    Engine::Unimplemented();
}

}  // namespace Korvex::AI
