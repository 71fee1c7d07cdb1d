/*
 * Runs graph actions that switch objects on and off, copy a position, aim an object, drive the
 * match's sub camera and step a flip-book material. Each does its first work on entry; those that
 * go on repeat it in the update or late update until their state is left. The two aiming actions
 * share `FindNamed`, which narrows a target to a named descendant.
 */
#include "src/ui/statemachine/ObjectActions.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Korvex {

REGISTER(ActivateObjectList, CopyPosition, LookAtOffset, OrbitCamera, PlayPataAnimation)

std::function<Ref<Engine::Camera>()>& OrbitCamera::MatchCamera() {
    // A static inside the function is built on first call, so another file's static initialiser
    // can set the hook whatever the order of initialisation.
    static std::function<Ref<Engine::Camera>()> hook;
    return hook;
}

namespace {

/// The object itself, then its active descendants depth first: the first of that name.
Ref<SceneObject> FindNamed(Ref<SceneObject> object, const std::string& name) {
    if (!object) return nullptr;
    if (object->Name() == name) return object;
    for (const Ref<SceneObject>& child : object->Children()) {
        // An inactive child hides its whole subtree from the search. The object the search starts
        // from is not tested for being active.
        if (!child->ActiveInHierarchy()) continue;
        if (const Ref<SceneObject> found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Objects

void ActivateObjectList::OnEnter() {
    Apply();
    if (!everyFrame) Finish();
}

void ActivateObjectList::OnUpdate() {
    Apply();
}

void ActivateObjectList::Apply() {
    // Both parameters are read again on each call, so with `everyFrame` a change to them takes
    // effect on the next update.
    const bool state = Get(activate, true);
    const bool deep = Get(recursive, false);
    for (const Ref<SceneObject>& object : list) {
        if (!object) continue;
        if (deep)
            SetActiveRecursively(object, state);
        else
            object->SetActive(state);
    }
}

void ActivateObjectList::SetActiveRecursively(Ref<SceneObject> object, bool state) {
    // Sets each descendant's own flag, so any mix of active and inactive children beneath is
    // overwritten.
    object->SetActive(state);
    for (const Ref<SceneObject>& child : object->Children()) SetActiveRecursively(child, state);
}

void CopyPosition::OnEnter() {
    if (CopyFrom && CopyTo) {
        const Vector3 from = CopyFrom->Position();
        const Vector3 own = CopyTo->Position();
        // A locked axis keeps the value of `CopyTo`: from (1, 2, 3) onto (7, 8, 9) with Y locked
        // gives (1, 8, 3).
        CopyTo->SetPosition(
            Vector3(ConstrainX ? own.x : from.x, ConstrainY ? own.y : from.y, ConstrainZ ? own.z : from.z));
    }
    Finish();
}

std::string CopyPosition::ErrorCheck() const {
    std::string text;
    // The trailing space separates the two messages when both objects are unset.
    if (!CopyFrom) text += "コピー元を設定してください ";
    if (!CopyTo) text += "コピー先を設定してください";
    return text;
}

// Looking

void LookAtOffset::OnEnter() {
    DoLookAt();
    if (!everyFrame) Finish();
}

void LookAtOffset::OnLateUpdate() {
    DoLookAt();
}

void LookAtOffset::DoLookAt() {
    if (!UpdateLookAtPosition()) return;
    go->LookAt(lookAtPos, Get(upVector, Vector3::Up));
}

bool LookAtOffset::UpdateLookAtPosition() {
    go = OwnerOr(sceneObject);
    if (!go) return false;
    goTarget = Get(targetObject);
    if (!m_ChildName.empty()) {
        // If no active descendant has the name, the target object itself stays the target.
        if (const Ref<SceneObject> child = FindNamed(goTarget, m_ChildName)) goTarget = child;
    }
    const bool hasPosition = !targetPosition.IsNone();
    if (!goTarget && !hasPosition) return false;
    Vector3 point = Get(targetPosition, Vector3::Zero);
    // With both given, the position is a point in the target's local space. With only one, it is
    // the target's own position or a world point.
    if (goTarget) point = hasPosition ? goTarget->TransformPoint(point) : goTarget->Position();
    // The order matters: grounding precedes the offset, so the offset's height survives, and
    // `keepVertical` overrides both. A target at height 5 with an offset of 1 gives 0, then 1;
    // with `keepVertical` and the object at height 3, the result is 3.
    if (targetYGround) point.y = 0;
    point = point + Get(targetOffset, Vector3::Zero);
    if (Get(keepVertical, true)) point.y = go->Position().y;
    lookAtPos = point;
    return true;
}

// The match camera

void OrbitCamera::OnEnter() {
    // The hook must be set before this state is entered, since calling an empty `std::function`
    // throws. Camera and target are looked up once per entry and kept.
    m_CurrentAnimationCamera = MatchCamera()();
    m_CurrentTarget = Get(m_Target);
    if (!m_ChildName.empty()) {
        if (const Ref<SceneObject> child = FindNamed(m_CurrentTarget, m_ChildName)) m_CurrentTarget = child;
    }
    if (m_CurrentAnimationCamera) m_CurrentAnimationCamera->SetFieldOfView(m_FOV);
    m_TimerOver = false;
    m_Timer = 0;
    // With no wait the event goes out during entry, before this entry has placed or aimed the
    // camera.
    if (m_WaitTime <= 0) {
        SendEvent(m_Event);
        m_TimerOver = true;
    }
}

void OrbitCamera::OnLateUpdate() {
    // The camera is moved before it is aimed, because the aim depends on where it stands. Both go
    // on after the event has been sent.
    if (m_FollowTarget) UpdateFollowTarget();
    if (m_UpdateLookAt) UpdateLookAt();
    if (m_TimerOver) return;
    m_Timer += Time::Delta();
    if (m_Timer >= m_WaitTime) {
        SendEvent(m_Event);
        m_TimerOver = true;
    }
}

void OrbitCamera::UpdateFollowTarget() {
    if (!m_CurrentTarget) return;
    Vector3 center = m_CurrentTarget->Position();
    // Only the target's height is dropped, not the offset's: a target at (3, 1.5, 0) with offset
    // (0, 2, -5) puts the camera at (3, 2, -5).
    if (m_YGround) center.y = 0;
    SetCameraPosition(center, Get(m_CameraOffset, Vector3::Zero));
}

void OrbitCamera::SetCameraPosition(Vector3 center, Vector3 offset) {
    if (m_CurrentAnimationCamera) m_CurrentAnimationCamera->Object().SetPosition(center + offset);
}

void OrbitCamera::UpdateLookAt() {
    if (!m_CurrentTarget || !m_CurrentAnimationCamera) return;
    Vector3 aim = m_CurrentTarget->Position();
    if (m_TargetLookYGround) aim.y = 0;
    m_CurrentAnimationCamera->Object().LookAt(aim + Get(m_TargetOffset, Vector3::Zero));
}

// Flip-books

void PlayPataAnimation::OnEnter() {
    if (m_Material) m_Material->SetMainTextureOffset(Vector2(m_SetRect.x, m_SetRect.y));
}

void PlayPataAnimation::OnUpdate() {
    m_Timer += Time::Delta();
    if (m_Timer < m_Interval) return;
    // The time beyond the interval is dropped, so at most one cell passes per update. With an
    // interval of 0.1 and frames of 0.06, a step comes every 0.12.
    m_Timer = 0;
    Next();
}

void PlayPataAnimation::Next() {
    // A length of 4 runs 0, 1, 2, 3, 0; a length of 0 or 1 stays on the first cell.
    m_CurrentIndex = m_CurrentIndex + 1 < m_Length ? m_CurrentIndex + 1 : 0;
    if (!m_Material) return;
    const float index = static_cast<float>(m_CurrentIndex);
    // Only the axis of the direction moves: with x 0 and a cell width of 0.25, index 3 gives an
    // offset of 0.75.
    m_Material->SetMainTextureOffset(m_Direction == UI::Direction::Horizontal
                                         ? Vector2(m_SetRect.x + index * m_SetRect.width, m_SetRect.y)
                                         : Vector2(m_SetRect.x, m_SetRect.y + index * m_SetRect.height));
}

std::string PlayPataAnimation::ErrorCheck() const {
    return m_Material ? std::string() : std::string("マテリアルを必ず設定してください");
}

}  // namespace Korvex
