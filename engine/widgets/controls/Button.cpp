/*
 * Turns presses and clicks into one of three states, and each change of state recolours a widget
 * and, if a pressed scale is set, resizes the object. The colour at rest is read from the widget
 * itself, so EnsureInit has to run before a state or colour is used. SetState is the hub: it
 * either applies the new colour at once or, after a press, starts a short fade. The stale flag
 * marks the time in which the widget's colour is not yet that of the state.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/base/Reset.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

constexpr float kFadeSeconds = 0.1f;

Resettable<Ref<Button>> s_Current;

}  // namespace

REGISTER(Button)

Ref<Button> Button::Current() {
    return *s_Current;
}

void Button::OnInit() {
    if (!m_Tint) m_Tint = Object();
}

void Button::EnsureInit() {
    // The flag is set before OnInit runs, so an override that calls back into the button does not
    // initialise it again.
    if (std::exchange(m_Initialised, true)) return;
    OnInit();
    if (const Ref<Widget> widget = TintWidget()) m_DefaultColor = widget->GetColor();
}

void Button::OnEnabled() {
    EnsureInit();
    SetState(Interactable() ? State::Normal : State::Disabled);
}

void Button::OnDisabled() {
    if (m_State == State::Pressed) SetState(State::Normal);
    // A fade that has not finished is replaced by its end colour, so the widget is not left
    // halfway between two tints.
    if (m_TintIsStale) ApplyTint();
}

bool Button::Interactable() const {
    const Ref<Widget> widget = Object().GetComponent<Widget>();
    return IsEnabled() && (!widget || widget->Touchable());
}

void Button::SetInteractable(bool interactable) {
    if (const Ref<Widget> widget = Object().GetComponent<Widget>()) widget->SetTouchable(interactable);
    if (interactable) SetEnabled(true);
    // Switching on only leaves Disabled, so a button that is being held down stays Pressed.
    if (!interactable || m_State == State::Disabled) SetState(interactable ? State::Normal : State::Disabled);
}

Ref<SceneObject> Button::TintTarget() {
    EnsureInit();
    return m_Tint;
}

void Button::SetTintTarget(Ref<SceneObject> target) {
    EnsureInit();
    m_Tint = target;
    if (const Ref<Widget> widget = TintWidget()) m_DefaultColor = widget->GetColor();
}

Ref<Widget> Button::TintWidget() const {
    return m_Tint ? m_Tint->GetComponent<Widget>() : nullptr;
}

Color Button::DefaultColor() {
    EnsureInit();
    return m_DefaultColor;
}

void Button::SetDefaultColor(const Color& color) {
    EnsureInit();
    m_DefaultColor = color;
    ApplyTint();
    if (const Ref<Widget> widget = TintWidget()) widget->SetAlpha(color.a);
}

/// Alpha is left to whoever fades the widget.
Color Button::StateColor() const {
    const Color tint = m_State == State::Pressed    ? m_PressedTint
                       : m_State == State::Disabled ? m_DisabledTint
                                                    : Color::White;
    // The tint multiplies by channel: a default red of 0.8 under a pressed tint of 0.75 gives 0.6.
    // Callers must have checked that the tinted widget exists.
    return (m_DefaultColor * tint).WithAlpha(TintWidget()->Alpha());
}

void Button::ApplyTint() {
    m_Fading.Stop();
    m_TintIsStale = false;
    if (const Ref<Widget> widget = TintWidget()) widget->SetColor(StateColor());
}

void Button::SetState(State state) {
    EnsureInit();
    if (state == m_State) return;
    // The colour is taken only from a settled Normal state. Taken during a tint or a fade, the
    // darkened colour would become the default, and each further press would darken it again.
    const State previous = std::exchange(m_State, state);
    // Code may have coloured the widget since.
    if (previous == State::Normal && !m_TintIsStale && TintWidget()) m_DefaultColor = TintWidget()->GetColor();

    if (m_PressedScale != 1 && state == State::Pressed) {
        m_RestScale = Object().LocalScale();
        Object().SetLocalScale(m_RestScale * m_PressedScale);
    } else if (m_PressedScale != 1 && previous == State::Pressed) {
        Object().SetLocalScale(m_RestScale);
    }

    if (previous == State::Pressed && IsActiveAndEnabled() && TintWidget()) {
        m_TintIsStale = true;
        m_Fading = StartRoutine(FadeTint());
    } else {
        ApplyTint();
    }
}

Routine Button::FadeTint() {
    const Color from = TintWidget()->GetColor();
    // The target is worked out anew each frame, so an alpha changed meanwhile is kept. With frames
    // of 0.04 s the blend is 0.4, then 0.8, and the third step passes 0.1 s and writes the exact
    // colour. The widget is looked up again after each wait because it may have gone.
    for (float seconds = 0; seconds < kFadeSeconds && TintWidget();) {
        seconds += Time::UnscaledDelta();
        const Color to = StateColor();
        TintWidget()->SetColor(seconds < kFadeSeconds ? Color::Lerp(from.WithAlpha(to.a), to, seconds / kFadeSeconds)
                                                      : to);
        co_await NextFrame{};
    }
    m_TintIsStale = false;
}

void Button::OnPress(bool pressed) {
    if (m_State != State::Disabled) SetState(pressed ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    if (!Interactable()) return;
    // A handler may click another button, so the outer one is remembered and becomes current again
    // afterwards.
    const Ref<Button> outer = std::exchange(*s_Current, this);
    Guarded([&] { m_OnClick(this); });
    Clicked.Raise();
    *s_Current = outer;
}

}  // namespace Engine
