#pragma once

#include "engine/math/Rect.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class Widget;

NAMED_ENUM(BarDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// Shows a value from 0 to 1 as the drawn part of a widget that is authored at its full length.
class ProgressBar : public Component {
public:
    /// Also for changes made by code.
    Event<> Changed;

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    /// How many values it can take; 0 is any.
    int Steps() const { return m_Steps; }
    void SetSteps(int steps);

    Ref<Widget> Foreground() const { return m_Fill; }
    /// The alpha of the widget on its own object, which those beneath inherit.
    float Alpha() const;
    void SetAlpha(float alpha);

protected:
    void OnEnabled() override;
    void OnStarted() override;

    void Redraw();
    /// The drawn stretch, in fractions of the length from its start.
    virtual std::pair<float, float> Span() const { return {0, m_Value}; }
    /// How far along the bar the current finger is.
    float FractionAtPointer() const;

private:
    bool IsHorizontal() const;
    bool IsReversed() const;

    float m_Value = 1;
    int m_Steps = 0;
    BarDirection m_Direction = BarDirection::LeftToRight;
    Ref<Widget> m_Fill;
    Ref<SceneObject> m_Thumb;
    Handler m_OnChange;

    REFLECT(ProgressBar, Component, m_Value, m_Steps, m_Direction, m_Fill, m_Thumb, m_OnChange)
};

/// A bar that the player sets by pressing or dragging on the widget of its object.
class Slider : public ProgressBar, public PointerTarget {
public:
    Event<> DragFinished;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return true; }

protected:
    virtual void FollowPointer();

private:
    Handler m_OnRelease;

    REFLECT(Slider, ProgressBar, m_OnRelease)
};

/// A slider whose drawn part is a handle that travels along the bar.
class ScrollBar final : public Slider {
public:
    /// The handle's share of the length.
    float BarSize() const { return m_BarSize; }
    void SetBarSize(float size);

protected:
    std::pair<float, float> Span() const override;
    void FollowPointer() override;

private:
    float m_BarSize = 1;

    REFLECT(ScrollBar, Slider, m_BarSize)
};

}  // namespace Engine
