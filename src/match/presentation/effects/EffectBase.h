#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvex {

/// The base of particle effects: it knows the particle systems of its tree that were active when it was created, plays
/// and stops them together, scales their emission, and can destroy itself once they have all died out.
class EffectBase : public Component {
public:
    bool EnableAutoDestroy() const { return m_EnableAutoDestroy; }
    void SetEnableAutoDestroy(bool enable) { m_EnableAutoDestroy = enable; }
    bool ChaseTarget() const { return m_ChaseTarget; }
    void SetChaseTarget(bool chase) { m_ChaseTarget = chase; }
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    Ref<SceneObject> CacheTrans() const { return m_CacheTrans; }
    const std::vector<Ref<Engine::ParticleSystem>>& CacheParticle() const { return m_CacheParticles; }

    /// Caches the particle systems of the object and its active children, with their emission rates.
    virtual void RefreshParticles();
    /// Sets each system's emission to its recorded rate times `t`.
    virtual void SetRateRatio(float t);
    /// Whether any cached system plays.
    virtual bool IsPlaying() const;
    /// Whether every cached system has stopped; true when there are none.
    virtual bool IsStop() const;
    virtual void Play();
    /// Stops and clears every cached system.
    virtual void Stop();
    /// Back to the offset at its parent, unturned.
    void ClearLocal();
    /// The longest of the set duration and each system's duration plus its longest lifetime.
    float GetMaxDuration() const;

    void OnCreated() override;
    void OnFrame() override;

protected:
    float m_Duration = 0;
    bool m_EnableAutoDestroy = false;
    bool m_ChaseTarget = false;
    std::string m_Path;
    Ref<SceneObject> m_CacheTrans;
    std::vector<Ref<Engine::ParticleSystem>> m_CacheParticles;
    std::vector<float> m_Originalrate;
    Vector3 m_Offset;

    REFLECT(EffectBase, Component, m_Duration, m_EnableAutoDestroy, m_ChaseTarget, m_Path, m_Offset)
};

}  // namespace Korvex
