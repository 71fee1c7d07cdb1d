#pragma once

#include <memory>

#include "src/Prelude.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Korvex {

class SceneTexture;
class SimplePlane;

/// A copy of another camera that renders once on request.
class ResolveSceneTexture final : public Component {
public:
    Ref<SceneTexture> seceneTexture() const { return m_sceneTexture; }

    void Init(Ref<Engine::Camera> camera);
    /// Switches the object on until its camera has rendered.
    void Resolve() { Object().SetActive(true); }

private:
    Ref<SceneTexture> m_sceneTexture;
    Ref<Engine::Camera> m_camera;

    REFLECT(ResolveSceneTexture, Component)
};

/// Shows a texture on its plane, for a camera that renders it at another size.
class ShrinkTexture final : public Component {
public:
    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return m_renderTexture; }

    void SetCamera(Ref<Engine::Camera> camera) { m_camera = camera; }
    void Init(int textureWidth, int textureHeight, int renderTargetWidth, int renderTargetHeight,
              std::shared_ptr<Engine::Texture> texture);

private:
    Ref<Engine::Camera> m_camera;
    Ref<SimplePlane> m_simplePlane;
    std::shared_ptr<Engine::RenderTexture> m_renderTexture;

    REFLECT(ShrinkTexture, Component, m_camera, m_simplePlane)
};

}  // namespace Korvex
