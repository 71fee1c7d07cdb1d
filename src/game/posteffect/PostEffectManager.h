#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/game/posteffect/SceneTexture.h"

namespace Engine {
class Camera;
class Material;
class Texture;
}  // namespace Engine

namespace Korvex {

class FilterManager;
class SimplePlane;

/// The rig through which every scene's 3D cameras reach the screen: they render into the scene texture, and the rig's
/// camera shows that on a plane beneath the interface. It also blurs and freezes the picture behind dialogs.
class PostEffectManager final : public SingletonComponent<PostEffectManager> {
public:
    NESTED_ENUM(MaterialType, int, None, Normal, OffScreenShadow)
    /// `Pause` freezes the blurred picture and switches the 3D cameras off; `Always` leaves them rendering.
    NESTED_ENUM(DoFType, int, None, Pause, Always)

    Action activeDoFAction;    ///< The picture has been frozen.
    Action deactiveDoFAction;  ///< It is live again.

    Ref<SceneTexture> mainSceneTexture() const { return m_sceneTexture; }
    Ref<Engine::Camera> postEffectCamera() const { return m_postEffectCamera; }

    /// Sets the rig up for a scene: ends the depth of field and applies the material type.
    void Refresh(MaterialType materialType);
    /// The material type applied last.
    MaterialType materialType() const { return m_materialType; }
    /// Without a camera that can carry the blur, the mode waits for the first one that can.
    void ActiveDoF(DoFType dofType, float time);
    /// `completedDelegate` is called, at once, only when the mode was `Always`.
    void DeactiveDoF(Action completedDelegate = {});

    /// Makes an offscreen camera of every enabled camera beneath the rig's depth.
    void AddPostEffectOffscreenCameras();
    void AddPostEffectCamera(Ref<PostEffectOffscreenCamera> camera);
    void RemovePostEffectCamera(Ref<PostEffectOffscreenCamera> camera);
    void RefreshOffscreenCameraVisible() { m_refreshOffscreenCameraVisible = true; }

    /// Copy the scene texture, into an opaque picture or into another render texture.
    void Resolve(Engine::Texture& destination);
    void Resolve(Engine::RenderTexture& destination);

    /// Tints the whole 3D picture.
    Color color() const;
    void SetColor(const Color& color);
    void SetFocalTransform(Ref<SceneObject>) {}

    void OnCreated() override;
    void OnLateFrame() override;
    void OnAppPause(bool isPaused) override;

private:
    void OnChangeWindowSize();
    void RefreshOffScreenPlaneTexture();
    void SetMaterialType(MaterialType materialType);
    std::shared_ptr<Engine::Material> PlaneMaterial() const;
    Ref<PostEffectOffscreenCamera> GetFilterTargetCamera() const;
    void RenewFrozenPicture();
    Routine Freeze();

    Required<FilterManager> m_filterManager;
    Ref<SceneTexture> m_sceneTexture;
    Ref<Engine::Camera> m_clearCamera;
    Ref<Engine::Camera> m_shrinkCamera;  ///< Its depth parts the offscreen cameras from those of the interface.
    Required<Engine::Camera> m_postEffectCamera;
    Required<SimplePlane> m_offScreenPlane;
    std::shared_ptr<Engine::Material> m_defaultMaterial;
    MaterialType m_materialType = MaterialType::None;
    std::shared_ptr<Engine::Material> m_albedoMaterial;
    std::shared_ptr<Engine::Material> m_offscreenShadowMaterial;
    bool m_refreshOffscreenCameraVisible = false;
    std::shared_ptr<SceneTexture::CameraList> m_postEffectCameras = std::make_shared<SceneTexture::CameraList>();
    DoFType m_dofType = DoFType::None;

    REFLECT(PostEffectManager, Component, m_filterManager, m_clearCamera, m_shrinkCamera, m_postEffectCamera,
            m_offScreenPlane)
};

}  // namespace Korvex
