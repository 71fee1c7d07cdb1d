/*
 * Turns presses, drags, wheel turns and bar changes into one signed distance along the axis, and
 * applies it through MoveRelative. Press, drag and release record the finger, and OnLateFrame
 * turns its movement into a velocity that Coast then spends. Springs move the object by themselves
 * and report back through NotifyMoved, so listeners and the bar hear of both kinds of motion. An
 * active CenterOnChild takes over where the view would otherwise be held to its ends.
 */
#include "engine/widgets/layout/ScrollView.h"

#include <vector>

#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Spring.h"
#include "engine/widgets/layout/WidgetBoxes.h"
#include "engine/widgets/pointer/Pointer.h"

namespace Engine {
namespace {

// The share of a finger's step that the content follows once it is past an end.
constexpr float kOvershootResistance = 0.4f;
constexpr float kVelocitySmoothing = 25;  // per second, like the three below
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpringStrength = 13;
constexpr float kRestSpeed = 20;
constexpr float kWheelStep = 90;
constexpr float kPushPerStep = 3;  // a push of one step gives three steps a second
constexpr float kTolerance = 0.01f;
constexpr float kSmallestBar = 0.08f;

}  // namespace

REGISTER(ScrollView)
REGISTER(ScrollHandle)

Ref<Panel> ScrollView::GetPanel() const {
    return Object().GetComponent<Panel>();
}

float ScrollView::Along(Vector2 offset) const {
    // Content moves up or left to show what comes later, so y counts as it is and x is negated.
    return m_Axis == Axis::Vertical ? offset.y : -offset.x;
}

Vector2 ScrollView::Offset(float along) const {
    return m_Axis == Axis::Vertical ? Vector2(0, along) : Vector2(-along, 0);
}

Rect ScrollView::Bounds() const {
    if (!m_Content) m_Content = std::make_shared<WidgetBoxes>(Object());
    const std::optional<WidgetBoxes::Corners> corners = m_Content->OfChildren();
    if (!corners) return GetPanel()->LocalRect();
    const Rect bounds = corners->ToRect();
    const Vector2 padding = Vector2(m_Padding, m_Padding) + GetPanel()->ClipSoftness();
    return {bounds.Min() - padding, bounds.Size() + padding * 2};
}

float ScrollView::Scrolled(const Rect& bounds) const {
    const Rect view = GetPanel()->LocalRect();
    // How far the content's start lies before the view's start: 0 at the beginning, Range at the
    // end, and outside those when overshot.
    return m_Axis == Axis::Vertical ? bounds.YMax() - view.YMax() : view.x - bounds.x;
}

float ScrollView::Range(const Rect& bounds) const {
    const Vector2 excess = bounds.Size() - GetPanel()->ViewSize();
    return Math::Max(0.f, m_Axis == Axis::Vertical ? excess.y : excess.x);
}

float ScrollView::Overshoot() const {
    // Centring may have to carry the first or last child to the middle, which lies past the ends.
    if (!m_Restricted || Centerer()) return 0;
    const Rect bounds = Bounds();
    // With a range of 600, a position of 640 gives 40 and one of -30 gives -30, so the sign tells
    // which end was passed.
    const float overshoot = Scrolled(bounds) - Math::Clamp(Scrolled(bounds), 0.f, Range(bounds));
    return Math::Abs(overshoot) > kTolerance ? overshoot : 0;
}

bool ScrollView::ContentFits() const {
    return Range(Bounds()) <= kTolerance;
}

float ScrollView::Fraction() const {
    const Rect bounds = Bounds();
    return Math::InverseLerp(0, Range(bounds), Scrolled(bounds));
}

void ScrollView::SetFraction(float fraction) {
    // A spring left running would carry the view off to its old target in the next frame.
    StopMoving();
    const Rect bounds = Bounds();
    MoveRelative(Offset(Math::Clamp01(fraction) * Range(bounds) - Scrolled(bounds)));
}

void ScrollView::ResetPosition() {
    SetFraction(0);
}

void ScrollView::MoveRelative(Vector2 offset) {
    Object().SetLocalPosition(Object().LocalPosition() + offset);
    // The opposite shift keeps the clip area in place while the content slides beneath it.
    GetPanel()->SetClipOffset(GetPanel()->ClipOffset() - offset);
    NotifyMoved();
}

void ScrollView::NotifyMoved() {
    // Leaving zero before the first late frame gives up the starting reset for good, even if the
    // object comes back.
    m_ResetOnStart = m_ResetOnStart && Object().LocalPosition() == Vector3();
    Moved.Raise();
    UpdateBar();
}

bool ScrollView::RestrictWithinBounds(bool instantly) {
    const float overshoot = Overshoot();
    if (overshoot == 0) return false;
    StopMoving();
    if (instantly) {
        MoveRelative(Offset(-overshoot));
    } else {
        Spring::Begin(Object(), Object().LocalPosition() + Offset(-overshoot), kSpringStrength);
    }
    return true;
}

Vector2 ScrollView::Momentum() const {
    return Offset(m_Velocity);
}

void ScrollView::StopMoving() {
    m_Velocity = 0;
    Spring::Stop(Object());
}

void ScrollView::ScrollByWheel(float steps) {
    // Passed on as the longest possible drag, so that when paging is on a single turn exceeds the
    // threshold.
    if (const Ref<CenterOnChild> centerer = Centerer()) return centerer->Recenter(Math::Sign(-steps) * Math::MaxFloat);
    StopMoving();
    MoveRelative(Offset(-steps * kWheelStep));
    RestrictWithinBounds(true);
}

void ScrollView::Scroll(float steps) {
    if (steps == 0) return;
    Spring::Stop(Object());
    // One step adds 270 units a second, which a friction of 3 a second uses up over roughly 270 /
    // 3 = 90 units, about the length of a wheel step.
    m_Velocity -= steps * kWheelStep * kPushPerStep;
    m_Moving = true;
    m_Pushed = true;
}

Ref<CenterOnChild> ScrollView::Centerer() const {
    for (int i = -1; i < Object().ChildCount(); ++i) {
        // Index -1 stands for the view's own object, so that it is looked at before its direct
        // children.
        const Ref<SceneObject> object = i < 0 ? Ref<SceneObject>(Object()) : Ref<SceneObject>(Object().Child(i));
        const Ref<CenterOnChild> centerer = object->GetComponent<CenterOnChild>();
        if (centerer && centerer->IsActiveAndEnabled()) return centerer;
    }
    return nullptr;
}

void ScrollView::OnPress(bool pressed) {
    if (pressed == m_Pressed) return;
    if (!pressed) return Release();
    m_Pressed = true;
    m_LastPointer = PointerAlong();
    m_DraggedInAll = 0;
    StopMoving();
}

/// In the clip area's frame, which stays still while the content moves.
float ScrollView::PointerAlong() const {
    // When the content moves up by 10, a still finger's local y falls by 10 and so does the clip
    // offset. The difference stays the same, so a drag does not feed on its own movement.
    return Along(Pointer::CurrentPointIn(Object()) - GetPanel()->ClipOffset());
}

void ScrollView::OnDrag(Vector2) {
    if (!m_Pressed || !Pointer::CurrentTouch()) return;
    if (!m_Dragging) {
        if (!m_DragIfFits && m_Restricted && !Centerer() && ContentFits()) return;
        m_Dragging = m_Moving = true;
        DragStarted.Raise();
    }
    const float pointer = PointerAlong();
    // Measured from the last position instead of the event's delta, so an event delivered twice
    // adds a step of 0 the second time.
    const float step = (pointer - m_LastPointer) * (Overshoot() == 0 ? 1 : kOvershootResistance);
    m_LastPointer = pointer;
    m_DraggedThisFrame += step;
    m_DraggedInAll += step;
    MoveRelative(Offset(step));
}

void ScrollView::Release() {
    m_Pressed = false;
    const bool dragged = std::exchange(m_Dragging, false);
    // Needed after a press without a drag too, since OnPress stopped any spring that was bringing
    // the view to rest.
    if (const Ref<CenterOnChild> centerer = Centerer()) {
        centerer->Recenter(m_DraggedInAll);
    } else {
        RestrictWithinBounds(false);
    }
    if (dragged) DragFinished.Raise();
}

void ScrollView::ReleasePress() {
    if (m_Pressed) Release();
}

void ScrollView::Coast() {
    const float seconds = Time::UnscaledDelta();
    MoveRelative(Offset(m_Velocity * seconds));
    const bool beyond = Overshoot() != 0;
    // The exponential makes the slowing independent of the frame rate. From 1000 units a second,
    // the rest speed of 20 is reached in about 1.3 seconds, or 0.13 beyond an end.
    m_Velocity *= Math::Exp(-(beyond ? kFrictionBeyondEnds : kFriction) * seconds);
    // A view that is being pushed keeps what the pushes give it, however slow.
    if (Math::Abs(m_Velocity) < kRestSpeed && !m_Pushed) {
        m_Velocity = 0;
        RestrictWithinBounds(false);
    }
}

void ScrollView::OnStarted() {
    if (m_Bar) m_Bar->Changed.Add(this, &ScrollView::OnBarChanged);
}

void ScrollView::OnLateFrame() {
    if (m_Fresh) {
        // Late, so that grids and owners have laid the content out.
        m_Fresh = false;
        if (m_ResetOnStart && m_Restricted && !Centerer()) ResetPosition();
        UpdateBar();
    }
    if (m_Pressed) {
        const float seconds = Time::UnscaledDelta();
        const float speed = seconds > 0 ? m_DraggedThisFrame / seconds : 0;
        // At 60 frames a second the old velocity keeps about 66% of its weight each frame. This
        // evens out jerky input, and a finger held still before lifting leaves little to coast on.
        m_Velocity = Math::Lerp(speed, m_Velocity, Math::Exp(-kVelocitySmoothing * seconds));
    } else if (m_Velocity != 0) {
        Coast();
    } else if (m_Moving) {
        const Ref<Spring> spring = Object().GetComponent<Spring>();
        // A spring may still be bringing the view back or centring it, so StoppedMoving waits
        // until that is disabled.
        m_Moving = spring && spring->IsEnabled();
        if (!m_Moving) StoppedMoving.Raise();
    }
    m_DraggedThisFrame = 0;
    m_Pushed = false;
}

void ScrollView::OnDisabled() {
    m_Pressed = m_Dragging = false;
    m_Velocity = 0;
}

void ScrollView::UpdateBar() {
    if (!m_Bar || m_UpdatingBar) return;
    // Setting the bar's value can raise Changed, and the flag keeps OnBarChanged from scrolling
    // the view in answer.
    m_UpdatingBar = true;
    const Rect bounds = Bounds();
    const float view = Math::Abs(Along(GetPanel()->ViewSize()));
    m_Bar->SetAlpha(Range(bounds) > kTolerance ? 1 : 0);
    // A view of 400 with a range of 600 gives 400 / 1000 = 0.4 of the bar.
    m_Bar->SetBarSize(Math::Max(kSmallestBar, view / (view + Range(bounds))));
    m_Bar->SetValue(Math::InverseLerp(0, Range(bounds), Scrolled(bounds)));
    m_UpdatingBar = false;
}

void ScrollView::OnBarChanged() {
    // When the flag was already set, it is left for whoever set it to clear.
    if (std::exchange(m_UpdatingBar, true)) return;
    SetFraction(m_Bar->GetValue());
    m_UpdatingBar = false;
}

Ref<ScrollView> ScrollHandle::GetScrollView() const {
    return m_View ? m_View : Object().GetComponentInParent<ScrollView>();
}

void ScrollHandle::OnPress(bool pressed) {
    if (const Ref<ScrollView> view = GetScrollView(); view && view->IsActiveAndEnabled()) view->OnPress(pressed);
}

void ScrollHandle::OnDrag(Vector2 delta) {
    if (const Ref<ScrollView> view = GetScrollView(); view && view->IsActiveAndEnabled()) view->OnDrag(delta);
}

}  // namespace Engine
