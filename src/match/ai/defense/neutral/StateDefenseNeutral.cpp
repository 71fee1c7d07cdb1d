#include "src/match/ai/defense/neutral/StateDefenseNeutral.h"

#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex::AI {

void StateDefenseNeutralIdle::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseNeutralIdle::CheckToBackup() const {
    Engine::Unimplemented();
    return false;
}

bool StateDefenseNeutralIdle::CheckToBaseCover() const {
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseNeutralIdle::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

std::optional<BaseType> StateDefenseNeutralIdle::CheckToBaseCoverOnError() const {
    Engine::Unimplemented();
    return std::nullopt;
}

bool StateDefenseNeutralIdle::IsFitForCover(BaseType base) const {
    static_cast<void>(base);
    Engine::Unimplemented();
    return false;
}

void StateDefenseNeutralBackup::OnEnter() {
    m_Step = 0;
    m_ToIdle = false;
    m_TargetBase = DWork().PassInfo().TargetBase();
    Engine::Unimplemented();
}

void StateDefenseNeutralBackup::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseNeutralBackup::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseNeutralBackup::CheckToBackup() const {
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseNeutralBackup::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseNeutralBackup::Backup() {
    Engine::Unimplemented();
}

void StateDefenseNeutralCatch::OnEnter() {
    m_Step = 0;
    m_Dest = 0;
    Engine::Unimplemented();
}

void StateDefenseNeutralCatch::OnUpdate() {
    Engine::Unimplemented();
}

bool StateDefenseNeutralCatch::OnMessage(const Message& msg) {
    static_cast<void>(msg);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseNeutralCatch::CheckToCatch() const {
    Engine::Unimplemented();
    return false;
}

bool StateDefenseNeutralCatch::ForceBaseCover(const Ref<DefenseControllerSkelton>& owner, BaseType base) {
    static_cast<void>(owner);
    static_cast<void>(base);
    Engine::Unimplemented();
    return false;
}

DefenseThinking& StateDefenseNeutralCatch::Thinking() const {
    return DefenseState::ThinkingOf(Owner());
}

void StateDefenseNeutralCatch::ThinkThrow() {
    Engine::Unimplemented();
}

Ref<DefenseControllerSkelton> StateDefenseNeutralCatch::GetDefenseToThrow(const Vector3& point) {
    static_cast<void>(point);
    Engine::Unimplemented();
    return nullptr;
}

}  // namespace Korvex::AI
