/*
 * Implements the actions that time, branch and signal within a graph. Delay and WaitForBool are
 * checked at each update; the others finish on entry.
 */
#include "engine/graph/FlowActions.h"

#include "engine/graph/Graph.h"
#include "engine/scene/Time.h"

namespace Engine::Actions {

REGISTER(Delay, WaitForBool, Branch, SetBool, Send, Call, Activate)

void Delay::OnUpdate() {
    m_Elapsed += gameTime ? Time::Delta() : Time::UnscaledDelta();
    if (m_Elapsed < Get(time)) return;
    SendEvent(event);
    Finish();
}

void WaitForBool::OnUpdate() {
    const bool* current = FindVariable<bool>(variable);
    // A missing variable counts as false, so waiting for false ends at the first update.
    if ((current && *current) != value) return;
    SendEvent(event);
    Finish();
}

void Branch::OnEnter() {
    SendEvent(Get(condition) ? ifTrue : ifFalse);
    Finish();
}

void SetBool::OnEnter() {
    if (bool* current = FindVariable<bool>(variable)) {
        *current = value;
    } else {
        GetGraph().Variables().Set(variable, value);
    }
    Finish();
}

void Send::OnEnter() {
    (target ? *target : GetGraph()).SendEvent(event);
    Finish();
}

void Call::OnEnter() {
    // Finishes first, so the method runs with this action already done.
    Finish();
    method(Owner());
}

void Activate::OnEnter() {
    Finish();
    // Hiding comes first, so an object in both lists ends up active. Dead references are skipped,
    // as dereferencing one throws.
    for (const Ref<SceneObject>& object : hide) {
        if (object) object->SetActive(false);
    }
    for (const Ref<SceneObject>& object : show) {
        if (object) object->SetActive(true);
    }
}

}  // namespace Engine::Actions
