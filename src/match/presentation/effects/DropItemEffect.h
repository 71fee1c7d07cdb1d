#pragma once

#include <vector>

#include "src/match/presentation/effects/EffectBase.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

class SyncWidgetDepthHelper;

/// One reward item: it bursts out of a point of the ballpark, bounces, then flies along a wiggling curve into a
/// counter of the interface, where it plays an animation and a sound and calls back once.
class DropItemEffect final : public EffectBase {
public:
    /// The depth helper follows the panel.
    void SetWidgetPanel(Ref<Engine::Panel> panel);
    void SetStartPos(const Vector3& position) { m_startPos = position; }
    void SetGuiCamera(Ref<Engine::Camera> camera) { m_guiCamera = camera; }
    void SetWorldCamera(Ref<Engine::Camera> camera) { m_worldCamera = camera; }
    void SetAnimation(Ref<Engine::ClipPlayer> animation) { m_animation = animation; }
    /// Called once with `value`, on arrival or when the item is switched off first.
    void SetEndCallback(Callback<void(int)> callback, int value);
    void SetGoalPos(Ref<SceneObject> goal);
    /// Throws the item and then flies it to the goal.
    void ThrowTo();

    static float easeInOutQuad(float start, float end, float value);
    /// Every object below `root`, not `root` itself, goes to `layer`.
    void ChangeLayerObject(Ref<SceneObject> root, int layer);

    int soundId = -1;
    int scaleWidget = 0;

    void OnFrame() override;
    void OnDisabled() override;

private:
    Routine Throw();
    Routine Fly();
    void CallEnd();

    Ref<SceneObject> m_dropItemTrans;
    float m_minDistance = 2;
    float m_maxDistance = 4;
    float m_minDelay = 0;
    float m_maxDelay = 1.5F;
    float m_horizontalSpeed = 0.8F;
    float m_height = 1.5F;
    int m_bounceCount = 1;
    float m_bounciness = 0.4F;
    float m_recoverTime = 1;
    float m_recoverWiggleAmount = 2;
    Ref<SceneObject> m_particleSmall;
    Ref<SceneObject> m_particleBig;
    Ref<SyncWidgetDepthHelper> m_depthHelper;
    Vector3 m_startPos;
    Ref<SceneObject> m_goalTrans;
    Ref<Engine::Camera> m_guiCamera;
    Ref<Engine::Camera> m_worldCamera;
    Ref<Engine::ClipPlayer> m_animation;
    Callback<void(int)> m_endCallback;
    int m_endCallbackValue = 0;
    bool m_updateFlag = false;
    Ref<SceneObject> m_dropItemObject;
    float m_delay = 0.6F;

    REFLECT(DropItemEffect, EffectBase, m_dropItemTrans, m_minDistance, m_maxDistance, m_minDelay, m_maxDelay,
            m_horizontalSpeed, m_height, m_bounceCount, m_bounciness, m_recoverTime, m_recoverWiggleAmount,
            m_particleSmall, m_particleBig, m_depthHelper, m_guiCamera, m_worldCamera, m_animation, m_dropItemObject,
            soundId, scaleWidget, m_delay)
};

/// Spawns reward items from a template, one a frame, and flies them into a counter of the interface.
class CollectEffectView final : public Component {
public:
    /// Nothing while the view is inactive. `onComplete` runs at each item's arrival.
    void CollectCoin(int money, const Vector3& collectPos, Ref<Engine::Camera> camera, int effectCount,
                     Ref<Engine::Panel> panel, bool useSoundHelper, Action onComplete);
    void SetGuiCamera(Ref<Engine::Camera> camera) { m_guiCamera = camera; }
    /// The item template, loaded from the built-in resources on first use.
    Ref<SceneObject> dropCoinEffect();

    void OnDisabled() override;

private:
    Routine Drop(Vector3 collectPos, Ref<Engine::Camera> camera, int effectCount, Ref<Engine::Panel> panel,
                 Action onComplete);

    Ref<Engine::Sprite> m_syncTarget;
    Ref<SceneObject> m_effectParent;
    Ref<SceneObject> m_goalPos;
    Ref<Engine::ClipPlayer> m_coinAnimation;
    Ref<SceneObject> m_dropCoinEffect;
    Ref<Engine::Camera> m_guiCamera;
    std::vector<Ref<DropItemEffect>> m_dropItemEffects;

    REFLECT(CollectEffectView, Component, m_syncTarget, m_effectParent, m_goalPos, m_coinAnimation, m_dropCoinEffect,
            m_guiCamera)
};

}  // namespace Korvex
