/*
 * Switches a ball's physics and visibility as it is spawned, thrown, caught and held. The body and
 * renderer are looked up in OnStarted, and each use of them is guarded because either may be
 * absent. OnCatch freezes and hides the ball, and Throw undoes both. OnSpawn stores the scale that
 * AttachOtherTransform restores, so spawning has to come before attaching.
 */
#include "src/match/ball/base/BallBehaviour.h"

#include "engine/physics/Body.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"

namespace Korvex {

REGISTER(BallBehaviour)

void BallBehaviour::OnStarted() {
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        m_StageCollider = stage->CurrentLoadedStageCollider();
    }
    m_Rigidbody = GetComponent<Engine::Body>();
    if (m_Rigidbody) m_Rigidbody->SetInterpolate(true);
    m_MyRenderer = GetComponent<Engine::Renderer>();
    HideShadow();
}

Vector3 BallBehaviour::Velocity() const {
    return m_Rigidbody ? m_Rigidbody->Velocity() : Vector3::Zero;
}

Vector3 BallBehaviour::GetRealPosition() const {
    // With interpolation on, the object's transform can trail the body, so the body's position is
    // preferred when there is one.
    return m_Rigidbody ? m_Rigidbody->Position() : Object().Position();
}

void BallBehaviour::OnStartTween() {
    m_SpawnPoint = Object().Position();
}

void BallBehaviour::ShowShadow() {
    if (m_MyShadow) m_MyShadow->SetActive(true);
    m_isShadow = true;
}

void BallBehaviour::HideShadow() {
    if (m_MyShadow) m_MyShadow->SetActive(false);
    m_isShadow = false;
}

void BallBehaviour::SetVisible(bool isVisible) {
    if (m_MyRenderer) m_MyRenderer->SetEnabled(isVisible);
    // Inactive children are included, so a part switched off now already has the right renderer
    // state when it is activated later.
    for (const Ref<Engine::Renderer>& renderer :
         Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include)) {
        renderer->SetEnabled(isVisible);
    }
    Object().SetLayerRecursively(BALL_LAYER);
}

void BallBehaviour::OnSpawn() {
    m_OriginScale = Object().LocalScale();
    SetVisible(true);
}

void BallBehaviour::OnDespawn() {
    // A tween still running on the object would go on changing it after its return to the pool.
    Engine::Tweens::Kill(Ref<Engine::SceneObject>(&Object()));
}

void BallBehaviour::OnCatch(Ref<Engine::SceneObject>) {
    if (m_Rigidbody) {
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetUseGravity(false);
    }
    SetVisible(false);
}

void BallBehaviour::Throw(const Vector3& startPos, const Vector3& velocity, bool) {
    Object().SetPosition(startPos);
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->StockIn(Ref<Engine::SceneObject>(&Object()));
    if (m_Rigidbody) {
        // A catch leaves the body kinematic and without gravity, so both are reset before the
        // launch velocity is given.
        m_Rigidbody->SetKinematic(false);
        m_Rigidbody->SetUseGravity(true);
        m_Rigidbody->SetVelocity(velocity);
    }
    SetVisible(true);
}

void BallBehaviour::AttachOtherTransform(Ref<Engine::SceneObject> tr) {
    if (!tr) return;
    Object().SetParent(tr, Engine::Keep::LocalValues);
    Object().SetLocalPosition(Vector3::Zero);
    Object().SetLocalRotation(Quaternion::Identity);
    // Without an earlier OnSpawn this is a scale of one, the field's initial value.
    Object().SetLocalScale(m_OriginScale);
}

}  // namespace Korvex
