#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"
#include "engine/tween/Ease.h"

namespace Engine {

NAMED_ENUM(TweenStyle, int, Once, Loop, PingPong)

/// A tween that is a component: it runs on its own object, in real time, while it is enabled, and can be played either
/// way. One that plays once disables itself at its end.
class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    Curve curve;  ///< Replaces `ease` when it has keys.
    bool gameTime = false;

    Event<> Finished;

    /// Both go on from where it is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Shows the end from which its present direction sets out.
    void ResetToBeginning();

protected:
    virtual void Apply(float progress) = 0;

    void OnStarted() override { Show(); }
    void OnFrame() override;

private:
    void Show();

    Handler m_OnFinished;
    float m_Position = 0;  ///< From 0 to 1; a ping-pong comes back between 1 and 2.
    float m_Waited = 0;
    bool m_Forward = true;

    REFLECT(Tweener, Component, duration, delay, style, ease, curve, gameTime, m_OnFinished, PlayForward, PlayReverse)
};

class PositionTweener final : public Tweener {
public:
    Vector3 from;
    Vector3 to;

private:
    void Apply(float progress) override;

    REFLECT(PositionTweener, Tweener, from, to)
};

/// Between local Euler angles, each on its own.
class RotationTweener final : public Tweener {
public:
    Vector3 from;
    Vector3 to;

private:
    void Apply(float progress) override;

    REFLECT(RotationTweener, Tweener, from, to)
};

class ScaleTweener final : public Tweener {
public:
    Vector3 from = Vector3::One;
    Vector3 to = Vector3::One;

private:
    void Apply(float progress) override;

    REFLECT(ScaleTweener, Tweener, from, to)
};

/// Of the object's widget or panel.
class AlphaTweener final : public Tweener {
public:
    float from = 1;
    float to = 1;

private:
    void Apply(float progress) override;

    REFLECT(AlphaTweener, Tweener, from, to)
};

class ColorTweener final : public Tweener {
public:
    Color from = Color::White;
    Color to = Color::White;

private:
    void Apply(float progress) override;

    REFLECT(ColorTweener, Tweener, from, to)
};

}  // namespace Engine
