/*
 * Runs the tweened actions. OnEnter asks the subclass's Begin for a function that shows a
 * progress, shows the start with it and hands it to a tween, whose completion finishes the action.
 * Begin reads both ends once, so later changes to the variables do not bend a running tween.
 */
#include "engine/graph/MotionActions.h"

#include "engine/base/Log.h"
#include "engine/graph/Graph.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"

namespace Engine::Actions {
namespace {

template <class Subject, class T, class Write>
Callback<void(float)> Between(Ref<Subject> subject, T from, T to, Write write) {
    return Bind(subject,
                [=](float progress) { std::invoke(write, *subject, Tweens::Interpolate(from, to, progress)); });
}

}  // namespace

REGISTER(Motion, Fade, Tint, Slide, Zoom, Spin)

void Motion::OnEnter() {
    const Ref<SceneObject> object = OwnerOr(target);
    const Callback<void(float)> show = object ? Begin(object) : nullptr;
    // Finishing here lets the state go on to kFinishedEvent instead of waiting for a tween that
    // was never made.
    if (!show) {
        Log::Error(GetGraph().Describe() + ": " + std::string(GetClass().name) + " has nothing to work on");
        Finish();
        return;
    }
    // Shows the start value at once, so that the object does not keep its old look during the
    // delay.
    show(0);
    m_Tween = Tweens::Progress(show, Get(time))
                  .SetDelay(Get(delay))
                  .SetEase(ease)
                  .SetLoops(loops, yoyo ? LoopType::Yoyo : LoopType::Restart)
                  .SetUnscaled(!gameTime)
                  .SetTarget(this)
                  .OnComplete(Bind(this, [this] { Finish(); }));
}

void Motion::OnExit() {
    m_Tween.Kill(true);
}

Callback<void(float)> Fade::Begin(Ref<SceneObject> object) {
    const Ref<Element> element = object->GetComponent<Element>();
    // The current alpha is the fallback of `from`, used when it is not set or names a missing
    // variable. `to` has no such fallback: a missing variable gives 0.
    return element ? Between(element, Get(from, element->Alpha()), Get(to), &Element::SetAlpha) : nullptr;
}

Callback<void(float)> Tint::Begin(Ref<SceneObject> object) {
    const Ref<Widget> widget = object->GetComponent<Widget>();
    // Takes the alpha anew at each write, so that a Fade on the same widget can run alongside.
    const auto write = [](Widget& tinted, Color color) { tinted.SetColor(color.WithAlpha(tinted.Alpha())); };
    return widget ? Between(widget, Get(from, widget->GetColor()), Get(to), write) : nullptr;
}

Callback<void(float)> Slide::Begin(Ref<SceneObject> object) {
    return Between(object, Get(from, object->LocalPosition()), Get(to), &SceneObject::SetLocalPosition);
}

Callback<void(float)> Zoom::Begin(Ref<SceneObject> object) {
    return Between(object, Get(from, object->LocalScale()), Get(to), &SceneObject::SetLocalScale);
}

Callback<void(float)> Spin::Begin(Ref<SceneObject> object) {
    // Writes zero to the x and y angles; only z is tweened.
    const auto write = [](SceneObject& spun, float angle) { spun.SetLocalEulerAngles({0, 0, angle}); };
    return Between(object, Get(from, object->LocalEulerAngles().z), Get(to), write);
}

}  // namespace Engine::Actions
