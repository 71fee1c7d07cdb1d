#pragma once

#include <string>

#include "src/Prelude.h"

namespace Engine {
class Graph;
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Loads an effect from a bundle and spawns it inside the interface, drawn at a widget's or a panel's depth.
class EffectHelper {
public:
    using Spawned = Callback<void(Ref<SceneObject>)>;

    /// Drawn at the sprite's depth plus `offsetRenderQueue`; destroyed after `autoDestroySecond` when that is above 0.
    /// A failed load does nothing.
    static void EmmitEffect(std::string groupName, std::string name, Ref<SceneObject> parent,
                            Ref<Engine::Widget> sprite, float autoDestroySecond, Spawned onSpawned,
                            int offsetRenderQueue);
    /// Drawn just above the panel.
    static void EmmitEffect(std::string groupName, std::string name, Ref<SceneObject> parent, Ref<Engine::Panel> panel,
                            float autoDestroySecond, Spawned onSpawned);
};

/// Sets the render queue of its object's renderer when it starts.
class EffectDepthHelper final : public Component {
public:
    void OnStarted() override;

private:
    int m_depth = 3000;

    REFLECT(EffectDepthHelper, Component, m_depth)
};

/// Starts the second state of its object's graph on request.
class EffectCameraWithFSM final : public Component {
public:
    void Play();
    void OnStarted() override;

private:
    Ref<Engine::Graph> m_fsm;

    REFLECT(EffectCameraWithFSM, Component, Play)
};

}  // namespace Korvex
