#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

/// A widget that a finger can drag about its parent's plane and drop onto another object. With `cloneOnDrag` a copy
/// is dragged and the item stays in its place; at the release the copy goes. Without it the item itself is dragged
/// and springs back to where it started unless a subclass keeps it. The surface is the object that a press at the
/// release point would reach, or none.
class DragDropItem : public Component, public PointerTarget {
public:
    bool Interactable() const { return m_Interactable; }
    /// A drag that is under way goes on; the next one is refused.
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool CloneOnDrag() const { return m_CloneOnDrag; }
    void SetCloneOnDrag(bool clone) { m_CloneOnDrag = clone; }
    /// The object that follows the finger during a drag, or none.
    Ref<SceneObject> Dragged() const { return m_Dragged; }
    bool IsDragging() const { return static_cast<bool>(m_Dragged); }

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

protected:
    /// Ends a drag over `surface`; the base puts the item back, or lets the copy go.
    virtual void OnDragDropRelease(Ref<SceneObject> surface);

private:
    void Follow();

    bool m_Interactable = true;
    bool m_CloneOnDrag = false;
    Ref<SceneObject> m_Dragged;
    Vector3 m_Start;
    Vector2 m_Grab;
    Vector2 m_LastPixel;

    REFLECT(DragDropItem, Component, m_Interactable, m_CloneOnDrag)
};

}  // namespace Engine
