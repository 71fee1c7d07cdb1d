/*
 * Moves an object with the finger and reports what it is dropped on. The press records where the
 * item is held, the drag start chooses between the item and a copy, and each drag event places
 * that object again. The end looks up the surface, passes it to OnDragDropRelease and then forgets
 * the object. A set m_Dragged means that a drag is under way, and further presses and starts are
 * ignored until it is cleared.
 */
#include "engine/widgets/controls/DragDropItem.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/Pointer.h"

namespace Engine {

REGISTER(DragDropItem)

void DragDropItem::OnPress(bool pressed) {
    const Touch* touch = Pointer::CurrentTouch();
    if (!pressed || !touch || m_Dragged) return;
    // Where the finger holds the item, so that the item does not jump under it.
    const Ref<SceneObject> parent = Object().Parent();
    const Vector3 at = Object().LocalPosition();
    // With the item at (100, 50) and the finger at (110, 45) the grip is (10, -5). A finger later
    // at (210, 45) then puts the item at (200, 50).
    m_Grab = (parent ? Pointer::CurrentPointIn(parent) : touch->position) - Vector2(at.x, at.y);
}

void DragDropItem::OnDragStart() {
    const Touch* touch = Pointer::CurrentTouch();
    if (!m_Interactable || !touch || m_Dragged) return;
    const Ref<SceneObject> parent = Object().Parent();
    if (m_CloneOnDrag) {
        m_Dragged = Instantiate(Ref<SceneObject>(&Object()));
        // The copy gets the same parent and local transform as the item, so it covers it exactly
        // and the grip measured in that parent's space fits it too.
        m_Dragged->SetParent(parent, Keep::LocalValues);
        m_Dragged->SetLocalPosition(Object().LocalPosition());
        m_Dragged->SetLocalRotation(Object().LocalRotation());
        m_Dragged->SetLocalScale(Object().LocalScale());
        // The copy is only a picture of the item: it takes no presses of its own.
        if (const Ref<DragDropItem> copy = m_Dragged->GetComponent<DragDropItem>()) copy->SetEnabled(false);
    } else {
        m_Dragged = Ref<SceneObject>(&Object());
    }
    m_Start = Object().LocalPosition();
    m_LastPixel = touch->position;
    Follow();
}

void DragDropItem::OnDrag(Vector2) {
    if (const Touch* touch = Pointer::CurrentTouch()) m_LastPixel = touch->position;
    Follow();
}

void DragDropItem::Follow() {
    if (!m_Dragged || !Pointer::CurrentTouch()) return;
    const Ref<SceneObject> parent = m_Dragged->Parent();
    const Vector2 point = (parent ? Pointer::CurrentPointIn(parent) : Pointer::CurrentTouch()->position) - m_Grab;
    m_Dragged->SetLocalPosition({point.x, point.y, m_Dragged->LocalPosition().z});
}

void DragDropItem::OnDragEnd() {
    if (!m_Dragged) return;
    Follow();
    // The surface beneath the finger, not the dragged picture itself.
    const bool wasActive = m_Dragged->ActiveSelf();
    m_Dragged->SetActive(false);
    const Ref<SceneObject> surface = Pointer::ObjectAt(m_LastPixel);
    m_Dragged->SetActive(wasActive);
    OnDragDropRelease(surface);
    // Cleared only after the release hook, which still needs to know what was dragged.
    m_Dragged = nullptr;
}

void DragDropItem::OnDragDropRelease(Ref<SceneObject>) {
    if (!m_Dragged) return;
    // An override that skips this base keeps the item where it was dropped, but must then deal
    // with a copy itself.
    if (m_Dragged.Get() == &Object()) {
        Object().SetLocalPosition(m_Start);
    } else {
        Destroy(m_Dragged);
    }
}

}  // namespace Engine
