/*
 * Passes what happens to a pressed object first to the handlers set in content and then to the
 * events that code listens to; drags have events only.
 */
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

REGISTER(PointerEvents)

Ref<PointerEvents> PointerEvents::Of(Ref<SceneObject> object) {
    const Ref<PointerEvents> events = object->GetComponent<PointerEvents>();
    return events ? events : object->AddComponent<PointerEvents>();
}

void PointerEvents::OnPress(bool pressed) {
    (pressed ? m_OnPress : m_OnRelease)(this);
    // Press and release share this event, told apart by the flag, while content has a handler for
    // each.
    Pressed.Raise(Object(), pressed);
}

void PointerEvents::OnClick() {
    m_OnClick(this);
    Clicked.Raise(Object());
}

void PointerEvents::OnLongPress() {
    m_OnLongPress(this);
    LongPressed.Raise(Object());
}

void PointerEvents::OnDragStart() {
    DragStarted.Raise(Object());
}
void PointerEvents::OnDrag(Vector2 delta) {
    Dragged.Raise(Object(), delta);
}
void PointerEvents::OnDragEnd() {
    DragEnded.Raise(Object());
}

}  // namespace Engine
