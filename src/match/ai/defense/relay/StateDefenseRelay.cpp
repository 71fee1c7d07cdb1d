#include "src/match/ai/defense/relay/StateDefenseRelay.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseRelay::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseRelay::OnExit() {
    Engine::Unimplemented();
}

void StateDefenseRelayWait::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseRelayWait::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

void StateDefenseRelayWait::RaiseAction() {
    Engine::Unimplemented();
}

bool StateDefenseRelayWait::CheckRunToRelay(DefenseIndex& ballCatcherDI) {
    static_cast<void>(ballCatcherDI);
    Engine::Unimplemented();
    return false;
}

void StateDefenseRelayWait::RunToRelay(DefenseIndex ballCatcherDI) {
    static_cast<void>(ballCatcherDI);
    Engine::Unimplemented();
}

bool StateDefenseRelayWait::CheckEndRelay() {
    Engine::Unimplemented();
    return false;
}

void StateDefenseRelayWaitForPass::OnEnter() {
    Engine::Unimplemented();
}

bool StateDefenseRelayWaitForPass::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseRelayWaitForPass::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseRelayWaitForPass::OnReceiveThrow() {
    Engine::Unimplemented();
}

void StateDefenseRelayWaitForPass::ThinkNext() {
    Engine::Unimplemented();
}

void StateDefenseRelayThrow::OnUpdate() {
    Engine::Unimplemented();
}

DefenseThinking& StateDefenseRelayThrow::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseRelayThrow::Throw() {
    Engine::Unimplemented();
}

}  // namespace Korvex::AI
