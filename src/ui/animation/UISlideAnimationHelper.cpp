/*
 * Moves interface objects between a designed place and a place off screen, and recognises
 * horizontal swipes. The slide helper records the designed position at creation, derives the
 * hidden one from the root's size, and tweens a single axis between them. Open and Close share one
 * stored callback, which FireOnComplete hands out once, either when the tween ends or at once when
 * there is nothing to move. The swipe part follows one finger from press to release and adds up
 * its horizontal travel until a threshold is reached.
 */
#include "src/ui/animation/UISlideAnimationHelper.h"

#include "engine/render/Screen.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UISlideAnimationHelper, UISlideHorizontal)

namespace {

/// The width and height of the first interface root, in its own units.
Vector2 RootSize() {
    const std::vector<Ref<Engine::UIRoot>>& roots = Engine::UIRoot::All();
    // Falls back to the default height when there is no root or the first one is gone. A height of
    // 640 at an aspect of 1.5 gives a width of 960.
    const float height =
        static_cast<float>(!roots.empty() && roots.front() ? roots.front()->ManualHeight() : Engine::UIRoot::kHeight);
    return {height * Engine::Screen::Aspect(), height};
}

// Gives the starting point of a short slide: for Left, a target at x 200 starts at 150 and moves
// right.
Vector3 SimpleOffset(Vector3 position, UISlideAnimationHelper::Type fromDir) {
    using Type = UISlideAnimationHelper::Type;
    const float move = UISlideAnimationHelper::SIMPLE_ANIMATION_MOVE;
    switch (fromDir) {
        case Type::Left: position.x -= move; break;
        case Type::Right: position.x += move; break;
        case Type::Top: position.y += move; break;
        case Type::Bottom: position.y -= move; break;
    }
    return position;
}

}  // namespace

void UISlideAnimationHelper::OnCreated() {
    m_cachedTransform = Object();
    // Read once, so the object must stand at its designed place when it is created; Open returns
    // to this point and GetHidePosition keeps its other axis.
    m_initLocalPos = Object().LocalPosition();
}

Vector3 UISlideAnimationHelper::GetHidePosition() const {
    const Vector2 size = RootSize();
    Vector3 position = m_initLocalPos;
    switch (m_type) {
        // The hidden coordinate is a full root width or height from the parent's origin, not an
        // offset from the designed place.
        case Type::Left: position.x = -size.x; break;
        case Type::Right: position.x = size.x; break;
        case Type::Top: position.y = size.y; break;
        case Type::Bottom: position.y = -size.y; break;
    }
    return position;
}

void UISlideAnimationHelper::MoveTo(float value, float duration, Engine::Ease ease, Action onComplete) {
    const Ref<SceneObject> object = m_cachedTransform;
    const Engine::Tween tween = Horizontal() ? Engine::Tweens::LocalMoveX(object, value, duration)
                                             : Engine::Tweens::LocalMoveY(object, value, duration);
    tween.SetEase(ease).OnComplete(std::move(onComplete));
}

void UISlideAnimationHelper::Open(bool force) {
    Engine::Tweens::Kill(m_cachedTransform, true);
    if (force || !Object().ActiveSelf()) {
        Object().SetActive(true);
        // The slide starts from wherever the object stands. After a Close that is the hidden
        // position; an object that was never closed needs OpenFromHidePosition to place it there.
        MoveTo(Horizontal() ? m_initLocalPos.x : m_initLocalPos.y, ANIMATION_DURATION, Engine::TweenOptions().ease,
               Bind(this, &UISlideAnimationHelper::FireOnComplete));
        return;
    }
    FireOnComplete();
}

void UISlideAnimationHelper::Open(Action onComplete, bool force) {
    m_OnComplete = std::move(onComplete);
    Open(force);
}

void UISlideAnimationHelper::OpenFromHidePosition(Action onComplete) {
    // An object already showing is left in place, so it does not jump off screen.
    if (!Object().ActiveSelf()) Object().SetLocalPosition(GetHidePosition());
    m_OnComplete = std::move(onComplete);
    Open(false);
}

void UISlideAnimationHelper::Close(bool immediate) {
    Engine::Tweens::Kill(m_cachedTransform, true);
    if (!Object().ActiveSelf()) {
        FireOnComplete();
        return;
    }
    const Vector3 hide = GetHidePosition();
    // An immediate close takes the same path with a duration of 0, so switching off and answering
    // stay in one place.
    MoveTo(Horizontal() ? hide.x : hide.y, immediate ? 0 : ANIMATION_DURATION, Engine::Ease::InOutQuad,
           Bind(this, [this] {
               // The object is switched off only at the end, since it must stay visible while it
               // slides out, and before the callback, which can then open it again.
               Object().SetActive(false);
               FireOnComplete();
           }));
}

void UISlideAnimationHelper::Close(Action onComplete, bool immediate) {
    m_OnComplete = std::move(onComplete);
    Close(immediate);
}

void UISlideAnimationHelper::FireOnComplete() {
    // The member is emptied before the call, so a callback runs once, and one that stores a new
    // callback through Open or Close does not have it wiped afterwards.
    const Action callback = std::exchange(m_OnComplete, {});
    if (callback) callback();
}

void UISlideAnimationHelper::PlaySimpleAnimation(Ref<SceneObject> target, Type fromDir) {
    if (!target) return;
    KuiTools::SetActive(target, true);
    const Vector3 position = target->LocalPosition();
    target->SetLocalPosition(SimpleOffset(position, fromDir));
    Engine::Tweens::LocalMove(target, position, SIMPLE_ANIMATION_DURATION);
}

void UISlideAnimationHelper::PlaySimpleAnimation(Ref<Engine::Widget> target, Type fromDir) {
    if (!target) return;
    PlaySimpleAnimation(Ref<SceneObject>(target->Object()), fromDir);
    // The fade lasts as long as the slide, so the widget is fully opaque when it arrives.
    target->SetAlpha(0);
    TweenUtils::DOAlpha(target, 1, SIMPLE_ANIMATION_DURATION);
}

Routine UISlideAnimationHelper::SimpleAnimationWait() {
    // Waits for the length of a short slide without being tied to a particular one; the caller
    // starts both together.
    co_await Seconds(SIMPLE_ANIMATION_DURATION);
}

// Horizontal slides

void UISlideHorizontal::OnCreated() {
    // An authored power of 0 stands for the default.
    if (m_power == 0) m_power = DefaultPower;
}

void UISlideHorizontal::OnPress(bool isPressed) {
    const Engine::Touch* touch = Engine::Pointer::CurrentTouch();
    const int finger = touch ? touch->finger : 0;
    if (isPressed) {
        // The first finger down owns the gesture. Presses by others are ignored, and a release
        // counts only when it comes from that finger; without a current touch the finger is 0.
        if (m_isPressed) return;
        m_isPressed = true;
        m_touch = finger;
        m_delta = 0;
    } else if (m_isPressed && finger == m_touch) {
        m_isPressed = false;
    }
}

void UISlideHorizontal::OnDrag(Vector2 delta) {
    const Engine::Touch* touch = Engine::Pointer::CurrentTouch();
    if (!m_isPressed || (touch ? touch->finger : 0) != m_touch) return;
    // Travel is signed, so 30 units right and then 30 left cancel out.
    m_delta += delta.x;
    // The fraction is dropped before the comparison: with a power of 40, a travel of 39.9 does not
    // fire yet.
    if (std::abs(static_cast<int>(m_delta)) < m_power) return;
    for (const Engine::Handler& handler : m_delta > 0 ? m_onSlideLeft : m_onSlideRight) handler(Ref<Referable>(this));
    // Ends the gesture while the finger is still down, so further dragging does nothing until the
    // next press.
    m_isPressed = false;
}

}  // namespace Korvex
