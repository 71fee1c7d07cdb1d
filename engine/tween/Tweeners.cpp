/*
 * Moves a position by each frame's time, folds it into a progress from 0 to 1, eases that and
 * passes it to the subclass's `Apply`. Direction only changes the sign of the step, so playing the
 * other way continues from the present position. `Show` is the single path to `Apply`.
 */
#include "engine/tween/Tweeners.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"

namespace Engine {

using Tweens::Interpolate;

REGISTER(Tweener, PositionTweener, RotationTweener, ScaleTweener, AlphaTweener, ColorTweener)

void Tweener::Play(bool forward) {
    m_Forward = forward;
    SetEnabled(true);
    Show();
}

void Tweener::ResetToBeginning() {
    m_Position = m_Forward ? 0 : 1;
    m_Waited = 0;
    Show();
}

void Tweener::OnFrame() {
    const float seconds = gameTime ? Time::Delta() : Time::UnscaledDelta();
    // The frame that completes the wait does not move yet.
    if (m_Waited < delay) {
        m_Waited += seconds;
        return;
    }
    const float step = duration > 0 ? seconds / duration : 1;
    m_Position += m_Forward ? step : -step;
    // Ping-pong wraps at 2 rather than 1: position 1.3 is shown as 0.7 on the way back.
    m_Position = style == TweenStyle::Once ? Math::Clamp01(m_Position)
                                           : Math::Repeat(m_Position, style == TweenStyle::Loop ? 1 : 2);
    Show();

    if (style == TweenStyle::Once && m_Position == (m_Forward ? 1 : 0)) {
        // Disabled before the handlers run, so one that calls `Play` leaves it enabled.
        SetEnabled(false);
        m_OnFinished(this);
        Finished.Raise();
    }
}

void Tweener::Show() {
    const float progress = Math::PingPong(m_Position, 1);
    Apply(curve.Empty() ? EvaluateEase(ease, progress) : curve.Evaluate(progress));
}

void PositionTweener::Apply(float progress) {
    Object().SetLocalPosition(Interpolate(from, to, progress));
}

void RotationTweener::Apply(float progress) {
    Object().SetLocalEulerAngles(Interpolate(from, to, progress));
}

void ScaleTweener::Apply(float progress) {
    Object().SetLocalScale(Interpolate(from, to, progress));
}

void AlphaTweener::Apply(float progress) {
    if (const auto element = GetComponent<Element>()) element->SetAlpha(Math::Lerp(from, to, progress));
}

void ColorTweener::Apply(float progress) {
    if (const auto widget = GetComponent<Widget>()) widget->SetColor(Color::Lerp(from, to, progress));
}

}  // namespace Engine
