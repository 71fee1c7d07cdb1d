#pragma once

#include <string>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "src/Prelude.h"

namespace Engine {
class ProgressBar;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

NAMED_ENUM(TweenLoopTypeOption, int, None, Restart, Yoyo, Incremental)
NAMED_ENUM(TweenSpace, int, World, Self)

/// The base of the graph actions that animate with a tween. Each builds its tween when its state is entered; when the
/// tween starts it sends `startEvent` (and then finishes), and when it completes it sets `TweenDone`, sends
/// `finishEvent` and finishes. Leaving the state leaves the tween running. Endless loops never complete.
class TweenStateMachineAction : public Engine::GraphAction {
public:
    /// Kills the stored single tween, without completing it. The animation player calls this before a restart.
    virtual void Replay();

    Engine::GraphParam<bool> TweenDone = false;
    std::string startEvent;
    std::string finishEvent;
    Engine::GraphParam<float> time = 1.0f;
    Engine::GraphParam<float> delay = 0.0f;
    Engine::Ease easeType = Engine::Ease::Linear;
    TweenLoopTypeOption loopType = TweenLoopTypeOption::None;

protected:
    void OnStart() { OnStartTween(); }
    virtual void OnComplete() { OnExitTween(); }
    void OnStartTween();
    void OnExitTween();

    float Duration() const { return Get(time, 1.0f); }
    float Delay() const { return Get(delay, 0.0f); }
    /// The settings of the members that build them up front; `unscaled` unless they follow the game's time.
    Engine::TweenOptions MakeOptions(bool unscaled, const Engine::GraphParam<std::string>* id = nullptr);
    /// The same settings, one at a time, on a tween of its own.
    template <class T>
    T Configure(T tween, Ref<Referable> target = nullptr);
    static void SetLoops(Engine::TweenOptions& options, TweenLoopTypeOption loopType, int loops);
    template <class T>
    static void SetLoops(T& tween, TweenLoopTypeOption loopType, int loops);

    Engine::Tween m_Tweener;

    REFLECT(TweenStateMachineAction, Engine::GraphAction, TweenDone, startEvent, finishEvent)
};

/// The fields of the five actions that move, turn or scale a transform.
class TransformTweenAction : public TweenStateMachineAction {
public:
    Engine::GraphParam<Ref<SceneObject>> sceneObject;
    Engine::GraphParam<std::string> id;

protected:
    Engine::TweenOptions setFinal;

    REFLECT(TransformTweenAction, TweenStateMachineAction, sceneObject, id, time, delay, easeType, loopType)
};

/// From a given point back to the current one, optionally turning to look at a point meanwhile.
class TweenMoveFrom : public TransformTweenAction {
public:
    void OnEnter() override;

    Engine::GraphParam<Ref<SceneObject>> transformPosition;
    Engine::GraphParam<Vector3> vectorPosition;
    TweenSpace space = TweenSpace::Self;
    Engine::GraphParam<Ref<SceneObject>> lookAtObject;
    Engine::GraphParam<Vector3> lookAtVector;
    Engine::GraphParam<float> lookTime;
    Engine::AxisConstraint axis = Engine::AxisConstraint::None;

protected:
    /// The given point: `vectorPosition` alone, or as an offset from `transformPosition`'s object.
    Vector3 GivenPoint(Ref<SceneObject> target) const;
    /// Joins the turn to a look-at point, when one is set.
    void JoinLookAt(Engine::Sequence sequence, Ref<SceneObject> target) const;

    REFLECT(TweenMoveFrom, TransformTweenAction, transformPosition, vectorPosition, space, lookAtObject, lookAtVector,
            lookTime, axis)
};

/// From wherever the object is when the tween starts to a given point.
class TweenMoveTo final : public TweenMoveFrom {
public:
    void OnEnter() override;

private:
    void OnComplete() override;

    Engine::Sequence m_Seq;

    REFLECT(TweenMoveTo, TweenMoveFrom)
};

/// The local Euler angles, each interpolated on its own.
class TweenRotateTo final : public TransformTweenAction {
public:
    void OnEnter() override;

    Engine::GraphParam<Ref<SceneObject>> transformRotation;
    Engine::GraphParam<Vector3> vectorRotation;

    REFLECT(TweenRotateTo, TransformTweenAction, transformRotation, vectorRotation)
};

/// The local scale: from a given scale back to the current one, or (`TweenScaleTo`) to it.
class TweenScaleFrom : public TransformTweenAction {
public:
    void OnEnter() override;

    Engine::GraphParam<Ref<SceneObject>> transformScale;
    Engine::GraphParam<Vector3> vectorScale;

protected:
    virtual bool Forward() const { return false; }

    REFLECT(TweenScaleFrom, TransformTweenAction, transformScale, vectorScale)
};

class TweenScaleTo final : public TweenScaleFrom {
private:
    bool Forward() const override { return true; }

    REFLECT(TweenScaleTo, TweenScaleFrom)
};

/// The alpha of widgets: from a given value back to each one's own, or (`TweenWidgetAlphaTo`) to it. Several widgets
/// fade together, in one sequence with one start and one finish.
class TweenWidgetAlphaFrom : public TweenStateMachineAction {
public:
    void OnEnter() override;

    std::vector<Ref<Engine::Widget>> targets{Ref<Engine::Widget>()};
    Engine::GraphParam<float> alpha = 0.0f;

protected:
    virtual bool Forward() const { return false; }

private:
    void OnComplete() override;
    Engine::Tween Fade(Ref<Engine::Widget> widget, float value) const;

    Engine::Sequence m_Seq;

    REFLECT(TweenWidgetAlphaFrom, TweenStateMachineAction, targets, alpha, time, delay, easeType, loopType)
};

class TweenWidgetAlphaTo final : public TweenWidgetAlphaFrom {
private:
    bool Forward() const override { return true; }

    REFLECT(TweenWidgetAlphaTo, TweenWidgetAlphaFrom)
};

/// A widget's width and height; a size left unset keeps that side.
class TweenWidgetRectTo final : public TweenStateMachineAction {
public:
    void OnEnter() override;

    Ref<Engine::Widget> target;
    Engine::GraphParam<int> width = 0;
    Engine::GraphParam<int> height = 0;

private:
    void OnComplete() override;

    REFLECT(TweenWidgetRectTo, TweenStateMachineAction, target, width, height, time, delay, easeType, loopType)
};

/// A slider's or progress bar's value, on the game's clock.
class TweenWidgetSliderValueTo final : public TweenStateMachineAction {
public:
    void OnEnter() override;

    Ref<Engine::ProgressBar> target;
    Engine::GraphParam<float> valueTo = 0.0f;

private:
    void OnComplete() override;

    REFLECT(TweenWidgetSliderValueTo, TweenStateMachineAction, target, valueTo, time, delay, easeType, loopType)
};

/// The origin of a texture widget's UV rectangle.
class TweenWidgetTexUVTo final : public TweenStateMachineAction {
public:
    void OnEnter() override;

    Ref<Engine::TextureWidget> target;
    Engine::GraphParam<float> x = 0.0f;
    Engine::GraphParam<float> y = 0.0f;

private:
    void OnComplete() override;

    REFLECT(TweenWidgetTexUVTo, TweenStateMachineAction, target, x, y, time, delay, easeType, loopType)
};

/// A float variable of the graph, on the game's clock.
class TweenWidgetValueTo final : public TweenStateMachineAction {
public:
    void OnEnter() override;

    /// The variable's name.
    std::string target;
    Engine::GraphParam<float> valueTo = 0.0f;

    REFLECT(TweenWidgetValueTo, TweenStateMachineAction, target, valueTo, time, delay, easeType, loopType)
};

}  // namespace Korvex
