/*
 * Runs one character's current action and hands finished ones back to the AI master's pool. Each
 * step either advances the action or, when it completed in an earlier step, retires it and tells
 * the owner. The pointer to the action is borrowed, so it is dropped once the action has gone
 * back.
 */
#include "src/match/ai/tree/ActionContext.h"

#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/GameCharacterController.h"

namespace Korvex::AI {

ActionContext::ActionContext(Ref<GameCharacterController> owner) : Goal(static_cast<int>(ActionID::CommonContext)) {
    SetOwner(std::move(owner));
    SetMyStatus(GoalStatus::Completed);
}

void ActionContext::ChangeAction(IActionEntity* action) {
    if (!action && !m_CurrentAction) return;
    if (m_CurrentAction) {
        m_CurrentAction->Terminate();
        ReturnAction(m_CurrentAction);
    }
    // The old action has already ended and gone back here, so the two never run together.
    if (action) action->Activate();
    m_CurrentAction = action;
}

GoalStatus ActionContext::Process(float stepTime) {
    if (!m_CurrentAction) return MyStatus();
    if (m_CurrentAction->IsCompleted()) {
        m_CurrentAction->Terminate();
        ReturnAction(m_CurrentAction);
        // Cleared before the owner is told, so an action the owner starts from `OnActionEnd` is
        // not overwritten.
        m_CurrentAction = nullptr;
        SetMyStatus(GoalStatus::Completed);
        if (Owner()) Owner()->OnActionEnd();
        return GoalStatus::Completed;
    }
    SetMyStatus(m_CurrentAction->Process(stepTime));
    return MyStatus();
}

bool ActionContext::HandleMessage(const Message& msg) {
    return m_CurrentAction ? m_CurrentAction->HandleMessage(msg) : false;
}

void ActionContext::Clear() {
    SetMyStatus(GoalStatus::Completed);
    if (m_CurrentAction) ReturnAction(m_CurrentAction);
    m_CurrentAction = nullptr;
}

void ActionContext::ReturnAction(IActionEntity* action) {
    // The AI master's pool takes finished actions back and readies them for reuse.
    if (InGameAIMaster::IsValid()) InGameAIMaster::I()->ReturnAction(action);
}

}  // namespace Korvex::AI
