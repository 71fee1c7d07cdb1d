/*
 * Keeps a value from 0 to 1 and shows it by cutting or filling a foreground widget and placing a
 * thumb at its tip. SetValue is the common way in: it clamps, snaps to steps, redraws and then
 * reports. A slider feeds it the pointer's position along the foreground, and a scroll bar changes
 * both the drawn span and the reading of the pointer, so that a handle travels instead of a bar
 * growing.
 */
#include "engine/widgets/controls/ProgressBar.h"

#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/pointer/Pointer.h"

namespace Engine {

REGISTER(ProgressBar)
REGISTER(Slider)
REGISTER(ScrollBar)

void ProgressBar::SetValue(float value) {
    // NaN equals nothing, so if stored it would pass the test for an unchanged value on each call.
    value = Math::IsNaN(value) ? 0 : Math::Clamp01(value);
    // With 5 steps the values lie 0.25 apart: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5. A step
    // count of 0 or 1 leaves the value as it is and avoids dividing by zero.
    if (m_Steps > 1) value = Math::Round(value * (m_Steps - 1)) / (m_Steps - 1);
    if (value == m_Value) return;
    m_Value = value;
    Redraw();
    m_OnChange.Call(Value(m_Value), this);
    Changed.Raise();
}

void ProgressBar::SetSteps(int steps) {
    m_Steps = steps;
    SetValue(m_Value);
}

float ProgressBar::Alpha() const {
    const Ref<Widget> widget = Object().GetComponent<Widget>();
    return widget ? widget->Alpha() : 1;
}

void ProgressBar::SetAlpha(float alpha) {
    if (const Ref<Widget> widget = Object().GetComponent<Widget>()) widget->SetAlpha(alpha);
}

// The foreground is anchored after the bar is enabled, so the thumb is placed again at the start.
void ProgressBar::OnEnabled() {
    Redraw();
}
void ProgressBar::OnStarted() {
    Redraw();
}

bool ProgressBar::IsHorizontal() const {
    // Relies on the two horizontal directions coming first in the enum.
    return m_Direction <= BarDirection::RightToLeft;
}

bool ProgressBar::IsReversed() const {
    return m_Direction == BarDirection::RightToLeft || m_Direction == BarDirection::TopToBottom;
}

void ProgressBar::Redraw() {
    if (!m_Fill) return;
    auto [from, to] = Span();
    // Both are measured from the left or bottom edge. A span of 0 to 0.3 has its tip at 0.3, or
    // reversed at 0.7, where the drawn part also starts.
    const float tip = IsReversed() ? 1 - to : to;
    const float start = IsReversed() ? tip : from;
    if (const auto image = m_Fill.As<ImageWidget>(); image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(m_Value);
    } else {
        m_Fill->SetDrawRegion(IsHorizontal() ? Rect(start, 0, to - from, 1) : Rect(0, start, 1, to - from));
    }
    if (m_Thumb) {
        const Rect rect = m_Fill->LocalRect();
        const Vector2 point =
            rect.Min() + Vector2::Scale(rect.Size(), IsHorizontal() ? Vector2(tip, 0.5f) : Vector2(0.5f, tip));
        if (m_Thumb->Parent() == m_Fill->Object().Parent()) {
            m_Thumb->SetLocalPosition(m_Fill->Object().LocalPosition() + point);  // holds at scale 0 too
        } else {
            m_Thumb->SetPosition(m_Fill->Object().TransformPoint(point));
        }
    }
}

float ProgressBar::FractionAtPointer() const {
    // Without a foreground there is nothing to measure, and returning the present value leaves a
    // plain slider unchanged.
    if (!m_Fill) return m_Value;
    const Rect rect = m_Fill->LocalRect();
    const Vector2 point = Pointer::CurrentPointIn(m_Fill->Object());
    const float fraction = IsHorizontal() ? Math::InverseLerp(rect.x, rect.XMax(), point.x)
                                          : Math::InverseLerp(rect.y, rect.YMax(), point.y);
    return IsReversed() ? 1 - fraction : fraction;
}

void Slider::OnPress(bool pressed) {
    // The value follows on the press already; the release only reports the end and does not move
    // it.
    if (pressed) return FollowPointer();
    m_OnRelease(this);
    DragFinished.Raise();
}

void Slider::OnDrag(Vector2) {
    FollowPointer();
}

void Slider::FollowPointer() {
    SetValue(FractionAtPointer());
}

void ScrollBar::SetBarSize(float size) {
    m_BarSize = Math::Clamp01(size);
    Redraw();
}

std::pair<float, float> ScrollBar::Span() const {
    // The handle has only the rest of the length to travel: with size 0.2, value 0.5 spans 0.4 to
    // 0.6 and value 1 spans 0.8 to 1.
    const float from = GetValue() * (1 - m_BarSize);
    return {from, from + m_BarSize};
}

void ScrollBar::FollowPointer() {
    // The inverse of Span, with the handle's centre under the finger. At size 0.2 a finger at 0.3
    // gives (0.3 - 0.1) / 0.8 = 0.25, which draws 0.2 to 0.4.
    SetValue(Math::InverseLerp(m_BarSize / 2, 1 - m_BarSize / 2, FractionAtPointer()));
}

}  // namespace Engine
