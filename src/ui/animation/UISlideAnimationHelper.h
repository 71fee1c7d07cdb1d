#pragma once

#include <vector>

#include "engine/scene/Handler.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "src/Prelude.h"

namespace Engine {
class Widget;
}

namespace Korvex {

/// Slides its object in from one edge of the screen to its designed place and back out, one axis only, with a
/// completion callback; and short entrance slides for any object or widget.
class UISlideAnimationHelper final : public Component {
public:
    NESTED_ENUM(Type, int, Left, Right, Top, Bottom)

    static constexpr float ANIMATION_DURATION = 0.4f;
    static constexpr float SIMPLE_ANIMATION_MOVE = 50;
    static constexpr float SIMPLE_ANIMATION_DURATION = 0.15f;

    void SetType(Type type) { m_type = type; }
    /// Slides in when the object is off or `force`; otherwise only answers.
    void Open(bool force = false);
    void Open(Action onComplete, bool force = false);
    /// From off screen, when the object is off.
    void OpenFromHidePosition(Action onComplete);
    void Close(bool immediate = false);
    void Close(Action onComplete, bool immediate = false);
    void FireOnComplete();
    Vector3 GetHidePosition() const;

    static void PlaySimpleAnimation(Ref<SceneObject> target, Type fromDir);
    /// The same, fading the widget in.
    static void PlaySimpleAnimation(Ref<Engine::Widget> target, Type fromDir);
    static Routine SimpleAnimationWait();

    Ref<SceneObject> cachedTransform() const { return m_cachedTransform; }
    void SetCachedTransform(Ref<SceneObject> transform) { m_cachedTransform = transform; }

    void OnCreated() override;

private:
    bool Horizontal() const { return m_type == Type::Left || m_type == Type::Right; }
    void MoveTo(float value, float duration, Engine::Ease ease, Action onComplete);

    Vector3 m_initLocalPos;
    Type m_type = Type::Left;
    Action m_OnComplete;
    Ref<SceneObject> m_cachedTransform;

    REFLECT(UISlideAnimationHelper, Component, m_type)
};

/// Turns a horizontal drag on its widget into one "slide" event a press, once it has travelled `m_power` units: a drag
/// to the right slides left (to the previous page), one to the left slides right.
class UISlideHorizontal final : public Component, public Engine::PointerTarget {
public:
    static constexpr int DefaultPower = 40;

    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;

    void OnCreated() override;

private:
    int m_power = 0;
    std::vector<Engine::Handler> m_onSlideLeft;
    std::vector<Engine::Handler> m_onSlideRight;
    int m_touch = -1;
    bool m_isPressed = false;
    float m_delta = 0;

    REFLECT(UISlideHorizontal, Component, m_power, m_onSlideLeft, m_onSlideRight)
};

}  // namespace Korvex
