/*
 * Drives a group of particle systems as one effect. `RefreshParticles` fills two lists that run in
 * parallel by index, the systems and their emission rates, and the other methods walk the first,
 * skipping references that have become empty. Each frame the effect checks whether it may destroy
 * itself.
 */
#include "src/match/presentation/effects/EffectBase.h"

#include <algorithm>

#include "engine/render/renderers/ParticleSystem.h"

namespace Korvex {

REGISTER(EffectBase)

void EffectBase::OnCreated() {
    m_CacheTrans = Object();
    RefreshParticles();
}

void EffectBase::RefreshParticles() {
    m_CacheParticles = Object().GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Skip);
    // The current rates become the reference for `SetRateRatio`. Refreshing while a ratio is
    // applied records the scaled values: a rate of 10 at ratio 0.5 is stored as 5, and ratio 1
    // then restores only 5.
    m_Originalrate.clear();
    for (const Ref<Engine::ParticleSystem>& particles : m_CacheParticles) {
        m_Originalrate.push_back(particles->EmissionRate());
    }
}

void EffectBase::OnFrame() {
    // An effect without particle systems never counts as playing, so with auto-destroy on it goes
    // at its first frame.
    if (!m_EnableAutoDestroy || IsPlaying()) return;
    for (const Ref<Engine::ParticleSystem>& particles : m_CacheParticles) {
        if (particles) particles->SetTime(0);
    }
    Destroy(Object());
}

void EffectBase::SetRateRatio(float t) {
    for (size_t i = 0; i < m_CacheParticles.size() && i < m_Originalrate.size(); ++i) {
        if (m_CacheParticles[i]) m_CacheParticles[i]->SetEmissionRate(m_Originalrate[i] * t);
    }
}

bool EffectBase::IsPlaying() const {
    return std::ranges::any_of(m_CacheParticles, [](const Ref<Engine::ParticleSystem>& particles) {
        return particles && particles->IsPlaying();
    });
}

bool EffectBase::IsStop() const {
    return std::ranges::all_of(m_CacheParticles, [](const Ref<Engine::ParticleSystem>& particles) {
        return !particles || particles->IsStopped();
    });
}

void EffectBase::Play() {
    for (const Ref<Engine::ParticleSystem>& particles : m_CacheParticles) {
        if (particles) particles->Play();
    }
}

void EffectBase::Stop() {
    for (const Ref<Engine::ParticleSystem>& particles : m_CacheParticles) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
}

void EffectBase::ClearLocal() {
    Object().SetLocalPosition(m_Offset);
    Object().SetLocalRotation(Quaternion::Identity);
}

float EffectBase::GetMaxDuration() const {
    float longest = m_Duration;
    for (const Ref<Engine::ParticleSystem>& particles : m_CacheParticles) {
        // A particle born at the very end still lives its full time: duration 2 with lifetimes up
        // to 1.5 gives 3.5, which wins over a set duration of 3.
        if (particles) longest = std::max(longest, particles->Duration() + particles->Lifetime().y);
    }
    return longest;
}

}  // namespace Korvex
