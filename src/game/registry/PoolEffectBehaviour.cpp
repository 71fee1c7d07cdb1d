/*
 * Runs the life of a pooled effect. The pool calls `OnSpawn` by name, the late frame watches for
 * the particles to die out, and the object then goes back through the manager, which calls
 * `OnDespawn` in turn.
 */
#include "src/game/registry/PoolEffectBehaviour.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "src/game/registry/PoolManager.h"

namespace Korvex {

REGISTER(PoolEffectBehaviour)

namespace {

constexpr int kOverlayRenderQueue = 4010;

}  // namespace

void PoolEffectBehaviour::Attach(Ref<SceneObject> parent, const Vector3& localPosition, const Vector3& localRotation,
                                 const Vector3& localScale) {
    // The parent is set first, since the values that follow are local to it.
    Object().SetParent(parent);
    Object().SetLocalPosition(localPosition);
    Object().SetLocalEulerAngles(localRotation);
    Object().SetLocalScale(localScale);
}

void PoolEffectBehaviour::OnSpawn() {
    m_MyParticle = GetComponent<Engine::ParticleSystem>();
    // Without a particle system the playing flag stays unset, so the effect doesn't despawn
    // itself.
    if (!m_MyParticle) return;
    m_MyParticle->Play();
    m_IsPlaying = true;
    if (!m_Overlay) return;
    if (const auto material = m_MyParticle->OwnMaterial()) material->SetRenderQueue(kOverlayRenderQueue);
}

void PoolEffectBehaviour::OnDespawn() {
    if (m_MyParticle) m_MyParticle->Stop();
    m_IsPlaying = false;
}

void PoolEffectBehaviour::OnLateFrame() {
    if (m_IsPlaying && m_MyParticle && !m_MyParticle->IsAlive()) PoolManager::I()->Despawn(Object());
}

}  // namespace Korvex
