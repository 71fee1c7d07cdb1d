#pragma once

#include "engine/graph/GraphAction.h"
#include "engine/tween/Tween.h"

/// The actions that animations are made of. Each takes `from` (by default whatever is there) at once, tweens to `to`
/// and finishes. One whose state is left early jumps to where it would have ended, so nothing is left half faded.
namespace Engine::Actions {

class Motion : public GraphAction {
public:
    void OnEnter() override;
    void OnExit() override;

    GraphParam<Ref<SceneObject>> target;  ///< By default the graph's own object.
    GraphParam<float> time = 0.15f;
    GraphParam<float> delay;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 never finishes.
    bool yoyo = false;
    bool gameTime = false;  ///< Follows the time scale.

protected:
    /// The function that shows a progress on `object`; none when the object has nothing to move.
    virtual Callback<void(float)> Begin(Ref<SceneObject> object) = 0;

private:
    Tween m_Tween;

    REFLECT(Motion, GraphAction, target, time, delay, ease, loops, yoyo, gameTime)
};

/// The alpha of the object's widget or panel.
class Fade final : public Motion {
public:
    GraphParam<float> from;
    GraphParam<float> to = 1.0f;

private:
    Callback<void(float)> Begin(Ref<SceneObject> object) override;

    REFLECT(Fade, Motion, from, to)
};

/// The colour of the object's widget, its alpha apart.
class Tint final : public Motion {
public:
    GraphParam<Color> from;
    GraphParam<Color> to = Color::White;

private:
    Callback<void(float)> Begin(Ref<SceneObject> object) override;

    REFLECT(Tint, Motion, from, to)
};

/// The local position.
class Slide final : public Motion {
public:
    GraphParam<Vector3> from;
    GraphParam<Vector3> to = Vector3::Zero;

private:
    Callback<void(float)> Begin(Ref<SceneObject> object) override;

    REFLECT(Slide, Motion, from, to)
};

/// The local scale.
class Zoom final : public Motion {
public:
    GraphParam<Vector3> from;
    GraphParam<Vector3> to = Vector3::One;

private:
    Callback<void(float)> Begin(Ref<SceneObject> object) override;

    REFLECT(Zoom, Motion, from, to)
};

/// The local angle about z, in degrees.
class Spin final : public Motion {
public:
    GraphParam<float> from;
    GraphParam<float> to = 0.0f;

private:
    Callback<void(float)> Begin(Ref<SceneObject> object) override;

    REFLECT(Spin, Motion, from, to)
};

}  // namespace Engine::Actions
