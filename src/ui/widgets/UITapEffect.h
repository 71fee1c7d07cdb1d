#pragma once

#include <vector>

#include "src/ui/panel/KuiSystemPanel.h"

namespace Engine {
class Camera;
class ParticleSystem;
}  // namespace Engine

namespace Korvex {

class SyncWidgetDepthHelper;

/// The burst that every tap leaves on the screen, drawn at the overlay's depth. Without a camera taps show nothing.
class UITapEffect final : public KuiSystemPanel {
public:
    void SetCamera(Ref<Engine::Camera> camera);
    /// The first finger's place, or else the mouse's.
    static Vector3 GetTouchPos();

    void OnEnabled() override;
    void OnFrame() override;

protected:
    void OnAwake() override;

private:
    Ref<SceneObject> m_objTapEffect;
    Ref<SceneObject> m_effectTrans;
    Ref<Engine::Camera> m_camera;
    std::vector<Ref<SyncWidgetDepthHelper>> m_depthHelperArray;

    REFLECT(UITapEffect, KuiSystemPanel)
};

/// Plays a particle system of a UI object on request, once or in a loop; it never plays by itself.
class UIEffectPlayer final : public Component {
public:
    Ref<Engine::ParticleSystem> Particle() const { return m_Particle; }
    void SetParticle(Ref<Engine::ParticleSystem> particle) { m_Particle = particle; }
    void PlayOneShot();
    void PlayLoop();

    void OnCreated() override;

private:
    Ref<Engine::ParticleSystem> m_Particle;

    REFLECT(UIEffectPlayer, Component, m_Particle)
};

}  // namespace Korvex
