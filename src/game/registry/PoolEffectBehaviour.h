#pragma once

#include "src/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvex {

/// Plays the particle system of a pooled effect when it is spawned, and despawns it when the particles have died out.
class PoolEffectBehaviour final : public Component {
public:
    /// Makes the effect follow `parent`. The rotation is in Euler degrees.
    void Attach(Ref<SceneObject> parent, const Vector3& localPosition, const Vector3& localRotation,
                const Vector3& localScale);

    void OnSpawn();
    void OnDespawn();
    void OnLateFrame() override;

private:
    bool m_IsPlaying = false;
    /// Draws the effect over the screens.
    bool m_Overlay = false;
    Ref<Engine::ParticleSystem> m_MyParticle;

    REFLECT(PoolEffectBehaviour, Component, m_Overlay, OnSpawn, OnDespawn)
};

}  // namespace Korvex
