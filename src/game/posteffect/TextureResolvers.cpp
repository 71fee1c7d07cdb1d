/*
 * Sets up two helpers for rendering a texture. One builds a camera with the settings of another
 * and switches its own object off after a render, so that a request yields a single picture. The
 * other makes a target texture for a given camera and puts the source texture on a plane of a
 * chosen size.
 */
#include "src/game/posteffect/TextureResolvers.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/SimplePlane.h"
#include "src/game/posteffect/SceneTexture.h"

namespace Korvex {

REGISTER(ResolveSceneTexture, ShrinkTexture)

void ResolveSceneTexture::Init(Ref<Engine::Camera> camera) {
    m_sceneTexture = Object().AddComponent<SceneTexture>();
    m_camera = Object().AddComponent<Engine::Camera>();
    // Position, rotation and lens settings are copied once; later changes to the source camera are
    // not followed.
    Object().SetPosition(camera->Object().Position());
    Object().SetRotation(camera->Object().Rotation());
    m_camera->SetFieldOfView(camera->FieldOfView());
    m_camera->SetDepth(camera->Depth());
    m_camera->SetOrthographicSize(camera->OrthographicSize());
    m_camera->SetCullingMask(camera->CullingMask());
    m_camera->SetClearMode(Engine::ClearMode::Color);
    m_camera->SetBackgroundColor(Color::Black);
    m_camera->OnAfterRender.Add(this, [this] { Object().SetActive(false); });
}

void ShrinkTexture::Init(int textureWidth, int textureHeight, int renderTargetWidth, int renderTargetHeight,
                         std::shared_ptr<Engine::Texture> texture) {
    // `m_camera` must be set before this call. For 256, 128, 512 and 256 the texture is 256 by 128
    // and the plane 512 by 256.
    m_renderTexture = std::make_shared<Engine::RenderTexture>(textureWidth, textureHeight, SceneTexture::kDepthBits);
    m_renderTexture->SetName(Format("RenderTexture{0}", Object().InstanceId()));
    if (!m_simplePlane) m_simplePlane = GetComponent<SimplePlane>();
    m_simplePlane->width = static_cast<float>(renderTargetWidth);
    m_simplePlane->height = static_cast<float>(renderTargetHeight);
    m_camera->SetTargetTexture(m_renderTexture);
    if (const auto material = GetComponent<Engine::Renderer>()->OwnMaterial())
        material->SetMainTexture(std::move(texture));
}

}  // namespace Korvex
