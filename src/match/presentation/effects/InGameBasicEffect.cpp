/*
 * Plays one pooled particle burst: `PlayOneShot` places and starts it, and `OnFrame` follows the
 * target until the particles stop, then despawns the object and resets it for reuse.
 */
#include "src/match/presentation/effects/InGameBasicEffect.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "src/game/registry/PoolManager.h"

namespace Korvex {

REGISTER(InGameBasicEffect)

void InGameBasicEffect::Init() {
    if (m_Initialize) return;
    m_PS = GetComponent<Engine::ParticleSystem>();
    m_Initialize = true;
}

void InGameBasicEffect::PlayOneShot(const Vector3& position) {
    // A call may come before `OnStarted`, so the lookup is ensured here.
    Init();
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    Object().SetPosition(position);
    if (m_PS) m_PS->Play();
}

void InGameBasicEffect::OnFrame() {
    if (!m_IsPlaying) return;
    if (m_Target) Object().SetPosition(m_Target->Position());
    if (m_PS && m_PS->IsPlaying()) return;
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->Despawn(Object());
    m_Target = nullptr;
    m_IsPlaying = false;
}

}  // namespace Korvex
