#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class CenterOnChild;
class ScrollBar;
class WidgetBoxes;

/// Scrolls the clipping panel of its object, by moving the object one way and the clip area the other. It is dragged
/// anywhere in the clip area, over buttons too, coasts, and springs back from its ends.
class ScrollView : public Component, public PointerTarget {
public:
    Event<> DragStarted;
    Event<> DragFinished;
    Event<> Moved;
    Event<> StoppedMoving;

    Ref<Panel> GetPanel() const;
    Axis GetAxis() const { return m_Axis; }
    /// The box around the content, in the panel's space. The content's own box is kept while nothing beneath the
    /// view changes, as it does not while the view is dragged.
    Rect Bounds() const;
    bool ContentFits() const;
    bool IsPressed() const { return m_Pressed; }
    bool IsDragging() const { return m_Dragging; }

    /// Shows the start of the content.
    void ResetPosition();
    /// 0 at the start of the content, 1 at its end.
    float Fraction() const;
    void SetFraction(float fraction);
    /// Moves the content by that many units.
    void MoveRelative(Vector2 offset);
    /// Brings the content back from beyond its ends. False when it was within them.
    bool RestrictWithinBounds(bool instantly);
    /// Whether it has ends at all.
    void SetRestricted(bool restricted) { m_Restricted = restricted; }
    /// Units a second.
    Vector2 Momentum() const;
    void StopMoving();
    /// Lets go of the finger that holds the view, as lifting it would, and takes no more of its drags.
    void ReleasePress();
    void ScrollByWheel(float steps);
    /// A push as of the wheel that keeps going: three wheel steps a second of momentum for each of `steps`, toward the
    /// start of the content when positive, as a turn of the wheel up moves it. The view coasts on it and slows as after
    /// a fling, so a push every frame spins it at a speed where friction and push meet, and lighter pushes let it slow
    /// down. A spring or a centring in progress gives way. Over a wrapping list it spins without end.
    void Scroll(float steps);
    /// False for a view that only code moves: presses in its clip area then go to what lies beneath.
    bool IsDraggable() const { return m_Draggable; }
    void SetDraggable(bool draggable) { m_Draggable = draggable; }
    /// For code that has moved the panel itself.
    void NotifyMoved();

    // A finger's events may arrive more than once, by several routes.
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    /// The coordinate that grows toward the end of the content, and back.
    float Along(Vector2 offset) const;
    Vector2 Offset(float along) const;
    float Scrolled(const Rect& bounds) const;
    float Range(const Rect& bounds) const;
    float Overshoot() const;
    Ref<CenterOnChild> Centerer() const;
    float PointerAlong() const;
    void Release();
    void Coast();
    void UpdateBar();
    void OnBarChanged();

    Axis m_Axis = Axis::Vertical;
    bool m_Restricted = true;
    bool m_DragIfFits = false;
    bool m_ResetOnStart = true;  ///< Unless it has been scrolled by then.
    int m_Padding = 0;           ///< Room before and after the content.
    bool m_Draggable = true;
    Ref<ScrollBar> m_Bar;

    /// The box around the enabled widgets beneath, kept for each object with the version of its tree that it was
    /// worked out at.
    mutable std::shared_ptr<WidgetBoxes> m_Content;
    bool m_Fresh = true;
    bool m_Pressed = false;
    bool m_Dragging = false;
    bool m_Moving = false;
    bool m_UpdatingBar = false;
    bool m_Pushed = false;  ///< By `Scroll`, since the last coast.
    float m_LastPointer = 0;
    float m_DraggedThisFrame = 0;
    float m_DraggedInAll = 0;
    float m_Velocity = 0;

    REFLECT(ScrollView, Component, m_Axis, m_Restricted, m_DragIfFits, m_ResetOnStart, m_Padding, m_Draggable, m_Bar)
};

/// Drags a scroll view from the widget of its object, wherever that is.
class ScrollHandle final : public Component, public PointerTarget {
public:
    /// The one it was given, else the nearest above.
    Ref<ScrollView> GetScrollView() const;
    void SetScrollView(Ref<ScrollView> view) { m_View = view; }

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

private:
    Ref<ScrollView> m_View;

    REFLECT(ScrollHandle, Component, m_View)
};

}  // namespace Engine
