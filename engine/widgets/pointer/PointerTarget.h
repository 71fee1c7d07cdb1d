#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handler.h"

namespace Engine {

/// A component that hears of presses on the widget of its object; having one makes that widget touchable.
/// The order is press, drag start, drags, drag end, release, click. A finger that has dragged a list, or is lifted away
/// from the widget, does not click. Disabled components hear nothing.
class PointerTarget {
public:
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnLongPress() {}
    virtual void OnDragStart() {}
    /// `delta` is in pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// It has become, or stopped being, the object pressed last.
    virtual void OnSelect(bool /*selected*/) {}
    /// Drags of other targets also scroll the list that they are in.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerTarget() = default;
};

/// The presses on an object as events for code, and as handlers for content.
class PointerEvents final : public Component, public PointerTarget {
public:
    /// The object's own, added if it has none.
    static Ref<PointerEvents> Of(Ref<SceneObject> object);

    Event<Ref<SceneObject>, bool> Pressed;
    Event<Ref<SceneObject>> Clicked;
    Event<Ref<SceneObject>> LongPressed;
    Event<Ref<SceneObject>> DragStarted;
    Event<Ref<SceneObject>, Vector2> Dragged;
    Event<Ref<SceneObject>> DragEnded;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnLongPress() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

private:
    Handler m_OnPress;
    Handler m_OnRelease;
    Handler m_OnClick;
    Handler m_OnLongPress;

    REFLECT(PointerEvents, Component, m_OnPress, m_OnRelease, m_OnClick, m_OnLongPress)
};

}  // namespace Engine
