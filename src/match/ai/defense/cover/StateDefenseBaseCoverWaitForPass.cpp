#include "src/match/ai/defense/cover/StateDefenseBaseCoverWaitForPass.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseBaseCoverWaitForPass::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseBaseCoverWaitForPass::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseBaseCoverWaitForPass::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseBaseCoverWaitForPass::CheckCanCatch(Vector3& intersectPoint, int& intersectFrame, float catchRange,
                                                     float catchableHeight, const Vector3& myPos) {
    static_cast<void>(intersectPoint);
    static_cast<void>(intersectFrame);
    static_cast<void>(catchRange);
    static_cast<void>(catchableHeight);
    static_cast<void>(myPos);
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseBaseCoverWaitForPass::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseBaseCoverWaitForPass::ThinkOnCatch() {
    Engine::Unimplemented();
}

void StateDefenseBaseCoverWaitForPass::ExecCatch() {
    Engine::Unimplemented();
}

bool StateDefenseBaseCoverWaitForPass::ExecCatchCore(float catchRange, float catchableHeight) {
    static_cast<void>(catchRange);
    static_cast<void>(catchableHeight);
    Engine::Unimplemented();
    return false;
}

void StateDefenseBaseCoverWaitForPass::ExecReaction() {
    Engine::Unimplemented();
}

void StateDefenseBaseCoverWaitForPass::ReselectBallCatcher(bool isCanCatch) {
    static_cast<void>(isCanCatch);
    Engine::Unimplemented();
}

void StateDefenseBaseCoverWaitForPass::ExecStopBackupAndCatch(DefenseThinking& thinking) {
    static_cast<void>(thinking);
    Engine::Unimplemented();
}

void StateDefenseBaseCoverReceivePassWithRun::OnEnter() {
    Engine::Unimplemented();
}

void StateDefenseBaseCoverReceivePassWithRun::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseBaseCoverReceivePassWithRun::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseBaseCoverReceivePassWithRun::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

}  // namespace Korvex::AI
