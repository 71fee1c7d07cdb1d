#pragma once

#include "src/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvex {

/// A pooled one-shot, such as the dust of a running foot: it plays once where it is put, may follow a bone while it
/// plays, and goes back to its pool when its particles have died out.
class InGameBasicEffect final : public Component {
public:
    /// Ignored while it plays.
    void PlayOneShot(const Vector3& position);
    void Follow(Ref<SceneObject> target) { m_Target = target; }
    bool IsPlaying() const { return m_IsPlaying; }

    void OnStarted() override { Init(); }
    void OnFrame() override;

private:
    void Init();

    Ref<Engine::ParticleSystem> m_PS;
    Ref<SceneObject> m_Target;
    bool m_Initialize = false;
    bool m_IsPlaying = false;

    REFLECT(InGameBasicEffect, Component)
};

}  // namespace Korvex
