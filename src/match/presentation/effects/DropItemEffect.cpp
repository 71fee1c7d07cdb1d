/*
 * Spawns reward items one per frame and carries each from the ballpark into an interface counter.
 * The view configures an item completely and then calls `ThrowTo`, whose routine throws it, waits,
 * moves its children to the interface layer and flies it along a curve. On arrival the item
 * reports back, plays its sound and is pinned to the goal each frame until its delayed
 * destruction. Switching an item or the view off ends this early.
 */
#include "src/match/presentation/effects/DropItemEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/match/ball/curve/Curves.h"
#include "src/match/ball/curve/Throwable.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(DropItemEffect, CollectEffectView)

namespace {

constexpr int kInterfaceLayer = 9;
constexpr float kGoalDepth = -4000;
constexpr float kFlightDepth = 300;
constexpr float kDestroyAfterArrival = 6;
constexpr const char* kCoinTemplate = "Town/DropCoin";

}  // namespace

// Quadratic ease whose two halves meet at the midpoint: from 0 to 1, a value of 0.25 gives 0.125,
// 0.5 gives 0.5 and 0.75 gives 0.875.
float DropItemEffect::easeInOutQuad(float start, float end, float value) {
    const float u = value * 2;
    if (u < 1) return (end - start) * 0.5F * u * u + start;
    return (end - start) * -0.5F * ((u - 1) * (u - 3) - 1) + start;
}

void DropItemEffect::SetWidgetPanel(Ref<Engine::Panel> panel) {
    if (m_depthHelper) m_depthHelper->SetTarget(panel, 0, false);
}

// A callback that is still pending is replaced without being called.
void DropItemEffect::SetEndCallback(Callback<void(int)> callback, int value) {
    m_endCallback = std::move(callback);
    m_endCallbackValue = value;
}

void DropItemEffect::SetGoalPos(Ref<SceneObject> goal) {
    m_goalTrans = goal;
    if (goal) goal->SetLocalPosition(goal->LocalPosition());
}

void DropItemEffect::ChangeLayerObject(Ref<SceneObject> root, int layer) {
    if (!root) return;
    for (const Ref<SceneObject>& child : root->Children()) {
        child->SetLayer(layer);
        // The helper is refreshed after each single layer change, at every level of the recursion.
        if (m_depthHelper) m_depthHelper->Refresh(true);
        ChangeLayerObject(child, layer);
    }
}

void DropItemEffect::ThrowTo() {
    if (m_dropItemTrans) {
        m_dropItemTrans->SetLocalScale(Object().LocalScale());
        m_dropItemTrans->SetEulerAngles(Vector3::Zero);
    }
    StartRoutine(Throw());
}

Routine DropItemEffect::Throw() {
    // The direction is random in all three axes and is flattened to height 0 afterwards, so the
    // distance along the ground can be less than `m_minDistance`; a direction straight up lands
    // right below the start.
    Vector3 target =
        Engine::Random::OnUnitSphere() * Engine::Random::Range(m_minDistance, m_maxDistance) + Object().Position();
    target.y = 0;
    if (const Ref<ParabolicThrowable> throwable = GetComponent<ParabolicThrowable>()) {
        throwable->Delay = Engine::Random::Range(m_minDelay, m_maxDelay);
        // The speed grows with the distance: at the default 0.8, a target 2 units away gets 1.6
        // and one 4 units away gets 3.2, so near and far throws have the same ratio of distance to
        // speed.
        Vector3 horizontal = (target - Object().Position()) * m_horizontalSpeed;
        horizontal.y = 0;
        throwable->Speed = horizontal.Length();
        throwable->Height = m_height;
        throwable->BounceCount = m_bounceCount;
        throwable->Bounciness = m_bounciness;
        throwable->ThrowAt(target);
    }
    // The wait counts from the throw call, not from the landing.
    co_await Seconds(m_delay);
    ChangeLayerObject(Object(), kInterfaceLayer);
    co_await Fly();
}

Routine DropItemEffect::Fly() {
    const Ref<SceneObject> item = m_dropItemTrans ? m_dropItemTrans : Ref<SceneObject>(Object());
    // Measured before the object is moved in front of the interface camera, because the scale
    // below needs the distance in the ballpark.
    const float distance =
        m_worldCamera ? Vector3::Distance(m_worldCamera->Object().Position(), item->Position()) : 1.0F;
    // The item keeps its place on the screen: its viewport point in the world camera is converted
    // back through the interface camera. If either camera is missing, the flight starts from the
    // world position.
    if (m_guiCamera && m_worldCamera) {
        const Vector3 viewport = m_worldCamera->WorldToViewportPoint(Object().Position());
        Object().SetPosition(m_guiCamera->ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 0)));
        const Vector3 local = Object().LocalPosition();
        Object().SetLocalPosition(Vector3(local.x, local.y, kFlightDepth));
    }
    const Vector3 start = Object().Position();
    if (scaleWidget != 0) {
        // A more distant item becomes smaller, as it looked in the ballpark: `scaleWidget` 10 at
        // distance 20 gives 0.5. A distance of 0 counts as 1 to avoid dividing by zero.
        item->SetLocalScale(Vector3::One * (static_cast<float>(scaleWidget) / (distance > 0 ? distance : 1.0F)));
    } else {
        // An orthographic size of 6 gives scale 1, and a size of 3 gives 0.5.
        const float s = m_guiCamera ? m_guiCamera->OrthographicSize() / 6 : 1.0F;
        item->SetLocalScale(Vector3::One * s);
    }
    const Vector3 wiggle1 = Engine::Random::OnUnitSphere() * m_recoverWiggleAmount;
    const Vector3 wiggle2 = Engine::Random::OnUnitSphere() * m_recoverWiggleAmount;
    if (m_particleBig) {
        if (m_particleSmall) m_particleSmall->SetActive(false);
        m_particleBig->SetActive(true);
    }
    float t = 0;
    while (t < 1) {
        // The goal is read again every frame, so the curve bends after a counter that moves.
        // Without a goal the item loops out and back to its start.
        const Vector3 goal = m_goalTrans ? m_goalTrans->Position() : start;
        const Vector3 direction = goal - start;
        // The inner control points lie 1% of the way in from either end, each pushed aside by its
        // own random offset. The offsets are chosen once before the loop; new ones each frame
        // would make the path jitter.
        const std::vector<Vector3> points = {start, start + direction * 0.01F + wiggle1,
                                             goal - direction * 0.01F + wiggle2, goal};
        Object().SetPosition(BezierCurve::BezierCurveFunction(points, easeInOutQuad(0, 1, t)));
        // Time advances after the position is set, so the first frame is exactly at the start,
        // while 1 itself is never drawn. The placement after the loop closes that last gap.
        t += Time::Delta() / m_recoverTime;
        co_await NextFrame{};
    }
    if (m_animation) m_animation->Play();
    CallEnd();
    if (soundId != -1) {
        if (const Ref<SoundManager> sound = SoundManager::I()) {
            sound->PlaySe(static_cast<SoundId::UISE>(soundId), 1, false);
        }
    }
    // The item outlives its arrival by this delay, and `m_updateFlag` makes `OnFrame` hold it at
    // the goal meanwhile.
    Destroy(item, kDestroyAfterArrival);
    if (m_dropItemObject) m_dropItemObject->SetActive(false);
    m_updateFlag = true;
    if (m_goalTrans) {
        const Vector3 goal = m_goalTrans->Position();
        item->SetPosition(Vector3(goal.x, goal.y, kGoalDepth));
    }
}

void DropItemEffect::CallEnd() {
    // The member is emptied before the call, so a second `CallEnd`, such as the one from
    // `OnDisabled` after an arrival, finds nothing to run.
    Callback<void(int)> callback = std::move(m_endCallback);
    m_endCallback = {};
    if (callback) callback(m_endCallbackValue);
}

void DropItemEffect::OnFrame() {
    EffectBase::OnFrame();
    if (!m_updateFlag || !m_goalTrans) return;
    const Ref<SceneObject> item = m_dropItemTrans ? m_dropItemTrans : Ref<SceneObject>(Object());
    const Vector3 goal = m_goalTrans->Position();
    item->SetPosition(Vector3(goal.x, goal.y, kGoalDepth));
}

void DropItemEffect::OnDisabled() {
    // An item switched off in flight still reports, so a caller counting arrivals is not left
    // waiting.
    CallEnd();
    Destroy(Object());
}

void CollectEffectView::CollectCoin(int /*money*/, const Vector3& collectPos, Ref<Engine::Camera> camera,
                                    int effectCount, Ref<Engine::Panel> panel, bool /*useSoundHelper*/,
                                    Action onComplete) {
    // On this path `onComplete` is dropped without being called.
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(Drop(collectPos, camera, effectCount, panel, std::move(onComplete)));
}

Ref<SceneObject> CollectEffectView::dropCoinEffect() {
    // A template that is already set is used without loading. If loading yields nothing, the next
    // call tries again.
    if (!m_dropCoinEffect) {
        if (const Ref<ResourceManager> resources = ResourceManager::I()) {
            m_dropCoinEffect =
                Engine::TemplateRoot(resources->Load(kCoinTemplate, Engine::AssetType::Of<SceneObject>()));
        }
    }
    return m_dropCoinEffect;
}

Routine CollectEffectView::Drop(Vector3 collectPos, Ref<Engine::Camera> camera, int effectCount,
                                Ref<Engine::Panel> panel, Action onComplete) {
    for (int i = 0; i < effectCount; ++i) {
        const Ref<SceneObject> source = dropCoinEffect();
        const Ref<SceneObject> coinObject = source ? Instantiate(source) : nullptr;
        const Ref<DropItemEffect> coin = coinObject ? coinObject->GetComponent<DropItemEffect>() : nullptr;
        if (coin) {
            if (const Ref<SyncWidgetDepthHelper> depth = coinObject->GetComponent<SyncWidgetDepthHelper>()) {
                depth->SetTargetWidget(m_syncTarget, 0, false);
            }
            // Entries stay listed after their items arrive; the list is emptied only when the view
            // is disabled.
            m_dropItemEffects.push_back(coin);
            coinObject->SetPosition(collectPos);
            coinObject->SetParent(m_effectParent);
            coin->SetWidgetPanel(panel);
            coin->SetWorldCamera(camera);
            coin->SetGuiCamera(m_guiCamera);
            coin->SetGoalPos(m_goalPos);
            if (m_coinAnimation) coin->SetAnimation(m_coinAnimation);
            // Only the first item gets this sound, so a burst of ten does not play it ten times.
            if (i == 0) coin->soundId = static_cast<int>(SoundId::UISE::CountUp);
            // Each item holds its own copy of `onComplete`, so five spawned items lead to five
            // calls, not one at the end.
            coin->SetEndCallback(
                [onComplete](int) {
                    if (onComplete) onComplete();
                },
                0);
            coin->ThrowTo();
        }
        // The frame is waited out even when no item could be made.
        co_await EndOfFrame{};
    }
}

void CollectEffectView::OnDisabled() {
    for (const Ref<DropItemEffect>& coin : m_dropItemEffects) {
        if (coin) Destroy(&coin->Object());
    }
    m_dropItemEffects.clear();
}

}  // namespace Korvex
