#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class Widget;

/// Makes the widget of its object clickable, and tints a widget while it is pressed or switched off.
class Button : public Component, public PointerTarget {
public:
    enum class State { Normal, Pressed, Disabled };

    /// The button whose click is being reported.
    static Ref<Button> Current();

    Event<> Clicked;

    /// A button that is switched off is greyed and lets presses through.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// The object whose widget is tinted; unless given, the button's own.
    Ref<SceneObject> TintTarget();
    void SetTintTarget(Ref<SceneObject> target);
    /// The colour at rest: the target's own, until another is set.
    Color DefaultColor();
    void SetDefaultColor(const Color& color);
    /// These two are multiplied into the default colour.
    void SetPressedTint(const Color& tint) { m_PressedTint = tint; }
    void SetDisabledTint(const Color& tint) { m_DisabledTint = tint; }
    State GetState() const { return m_State; }

    /// Whether the back key clicks it, when nothing covers it.
    bool BackKey() const { return m_BackKey; }
    void SetBackKey(bool backKey) { m_BackKey = backKey; }

    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    /// Settles the tint target. Runs once, before the first use.
    virtual void OnInit();
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<SceneObject> m_Tint;

private:
    void EnsureInit();
    Ref<Widget> TintWidget() const;
    Color StateColor() const;
    void ApplyTint();
    void SetState(State state);
    Routine FadeTint();

    Handler m_OnClick;
    bool m_BackKey = false;
    Color m_PressedTint{0.75f, 0.75f, 0.8f, 1};
    Color m_DisabledTint{0.45f, 0.45f, 0.5f, 1};
    float m_PressedScale = 1;

    Color m_DefaultColor{1, 1, 1, 1};
    Vector3 m_RestScale;
    State m_State = State::Normal;
    RoutineHandle m_Fading;
    bool m_TintIsStale = false;  ///< The widget has not reached the colour of the state yet.
    bool m_Initialised = false;

    REFLECT(Button, Component, m_OnClick, m_BackKey, m_Tint, m_PressedTint, m_DisabledTint, m_PressedScale)
};

}  // namespace Engine
