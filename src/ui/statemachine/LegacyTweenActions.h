#pragma once

#include <string>

#include "engine/graph/GraphAction.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "src/Prelude.h"

namespace Engine {
class Camera;
class Widget;
}  // namespace Engine

namespace Korvex {

NAMED_ENUM(LegacyLoopType, int, none, loop, pingPong)

/// The base of the graph actions on the older tween style: a value from 0 to 1 on an object, whose start and end
/// reach the action through a relay that leaving the state removes. Each entry takes a fresh tween number, so notices
/// of an earlier entry's tween are ignored.
class LegacyTweenAction : public Engine::GraphAction {
public:
    std::string startEvent;
    std::string finishEvent;
    Engine::GraphParam<bool> realTime = false;
    Engine::GraphParam<bool> stopOnExit = true;
    Engine::GraphParam<bool> loopDontFinish = true;

protected:
    /// Attaches the relay; false when there is no object.
    bool BaseEnter(Ref<SceneObject> object);
    void SetLooping() { m_Looping = true; }
    /// Removes the relay, and stops the object's tweens whose kind begins with this action's label.
    void BaseExit(Ref<SceneObject> object);
    /// From 0 to 1 on `object`, over `duration` seconds or at `speed` a second.
    Engine::Tween StartValueTween(Ref<SceneObject> object, float duration, std::optional<float> speed, float delay,
                                  Engine::Ease ease, LegacyLoopType loopType, bool notifyStart, bool unscaled,
                                  Callback<void(float)> step);

    std::string m_TweenKind;
    int m_TweenId = -1;

private:
    void OnTweenStart(int id);
    void OnTweenComplete(int id);

    bool m_RelayAttached = false;
    bool m_Looping = false;

    REFLECT(LegacyTweenAction, Engine::GraphAction, startEvent, finishEvent, realTime, stopOnExit, loopDontFinish)
};

/// A widget's alpha, from its own to `alpha`.
class LegacyTweenWidgetAlphaTo final : public LegacyTweenAction {
public:
    void OnEnter() override;
    void OnExit() override;
    void DoLegacyTween();

    Ref<Engine::Widget> target;
    Engine::GraphParam<float> alpha = 0.0f;
    Engine::GraphParam<float> time = 1.0f;
    Engine::GraphParam<float> delay = 0.0f;
    Engine::GraphParam<float> speed;
    Engine::Ease easeType = Engine::Ease::Linear;
    LegacyLoopType loopType = LegacyLoopType::none;

private:
    Ref<SceneObject> m_sceneObject;
    float m_StartAlpha = 0;

    REFLECT(LegacyTweenWidgetAlphaTo, LegacyTweenAction, target, alpha, time, delay, speed, easeType, loopType)
};

/// A widget's width and height: to the given size, or from it back to its own.
class LegacyTweenWidgetRect final : public LegacyTweenAction {
public:
    void OnEnter() override;
    void OnExit() override;
    void DoLegacyTween();

    Ref<Engine::Widget> target;
    Engine::GraphParam<float> width = 0.0f;
    Engine::GraphParam<float> height = 0.0f;
    Engine::GraphParam<float> time = 1.0f;
    Engine::GraphParam<float> delay = 0.0f;
    Engine::GraphParam<float> speed;
    Engine::Ease easeType = Engine::Ease::Linear;
    LegacyLoopType loopType = LegacyLoopType::none;
    bool isZoomFrom = false;

private:
    Ref<SceneObject> m_sceneObject;
    float m_StartWidth = 0;
    float m_StartHeight = 0;

    REFLECT(LegacyTweenWidgetRect, LegacyTweenAction, target, width, height, time, delay, speed, easeType, loopType,
            isZoomFrom)
};

/// A camera's field of view, toward a target that is read at every step.
class LegacyTweenZoomTo final : public LegacyTweenAction {
public:
    void OnEnter() override;
    void OnExit() override;
    void DoLegacyTween();

    Engine::GraphParam<Ref<SceneObject>> sceneObject;
    Engine::GraphParam<std::string> id;
    Engine::GraphParam<float> targetFOV = 0.0f;
    Engine::GraphParam<float> time = 1.0f;
    Engine::GraphParam<float> delay = 0.0f;
    Engine::Ease easeType = Engine::Ease::Linear;
    LegacyLoopType loopType = LegacyLoopType::none;

private:
    Ref<Engine::Camera> m_Cam;
    float m_StartFOV = 0;

    REFLECT(LegacyTweenZoomTo, LegacyTweenAction, sceneObject, id, targetFOV, time, delay, easeType, loopType)
};

}  // namespace Korvex
