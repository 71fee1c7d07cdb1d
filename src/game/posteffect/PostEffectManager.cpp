/*
 * Shows the scene texture on a plane and blurs or freezes that picture on demand. Changes to the
 * camera list only raise a flag, and OnLateFrame passes the list on to the scene texture.
 * ActiveDoF picks the lowest camera that can blur and gives its filter to the FilterManager; for
 * Pause, the end of the fade leads to Freeze, which switches the cameras off. DeactiveDoF switches
 * them on again and fades the blur out. Both of these need the shrink camera to have any effect on
 * the blur.
 */
#include "src/game/posteffect/PostEffectManager.h"

#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/SimplePlane.h"
#include "src/game/posteffect/FilterBase.h"
#include "src/game/posteffect/FilterManager.h"
#include "src/game/posteffect/PostEffectOffscreenCamera.h"
#include "src/game/posteffect/RenderTargetCacher.h"
#include "src/ui/dialogs/UIDepthOfField.h"

namespace Korvex {
namespace {

constexpr float kBlurStrength = 0.25f;
constexpr float kFadeSeconds = 0.5f;

std::shared_ptr<Engine::Material> CopyOfResource(std::string_view path) {
    const std::shared_ptr<Engine::Material> material = Engine::Resources::Load<Engine::Material>(path);
    if (!material) {
        Engine::Log::Error(Format("the material {0} is missing", path));
        return nullptr;
    }
    // The copy takes the texture and colour changes made later, so the loaded resource keeps its
    // own values.
    return material->Clone();
}

}  // namespace

REGISTER(PostEffectManager)

// The dialogs that blur the scene behind them blur it through these hooks.
[[maybe_unused]] static const bool kBlursDialogs = [] {
    // The hooks look the instance up at each call, since none need exist when this initialiser
    // runs. Only `available` tests for one, so it is the hook to ask before the other two.
    UIDepthOfField::BlurHooks& hooks = UIDepthOfField::Blur();
    hooks.available = [] { return PostEffectManager::IsValid(); };
    hooks.start = [](float seconds) { PostEffectManager::I()->ActiveDoF(PostEffectManager::DoFType::Pause, seconds); };
    hooks.end = [] { PostEffectManager::I()->DeactiveDoF(); };
    return true;
}();

void PostEffectManager::OnCreated() {
    SingletonComponent::OnCreated();
    m_sceneTexture = Object().AddComponent<SceneTexture>();
    // Has to come before OnChangeWindowSize, which gives these materials the scene texture and
    // puts the default one on the plane.
    if (m_shrinkCamera) {
        m_albedoMaterial = CopyOfResource("Materials/PostEffectAlbedo");
        m_offscreenShadowMaterial = CopyOfResource("Materials/OffscreenShadow");
        m_defaultMaterial = m_albedoMaterial;
    }
    if (!m_sceneTexture->texture()) Engine::Log::Error("scene render txture is null.");
    // Called by hand for the first size; the action bound below serves the later changes.
    OnChangeWindowSize();
    m_sceneTexture->onChangeWindowSizeAction = Bind(this, &PostEffectManager::OnChangeWindowSize);
    Refresh(MaterialType::Normal);
    DeactiveDoF();
}

void PostEffectManager::OnChangeWindowSize() {
    const auto height = static_cast<float>(SceneTexture::GetOffScreenSizeY());
    m_offScreenPlane->Object().SetLocalScale({SceneTexture::GetScaleX(), 1, 1});
    m_offScreenPlane->width = static_cast<float>(SceneTexture::GetOffScreenSizeX());
    m_offScreenPlane->height = height;
    // The orthographic size is half the visible height, so a texture 1080 high gives 540 and the
    // plane exactly fills the view from top to bottom.
    m_postEffectCamera->SetOrthographicSize(height * 0.5f);
    if (m_shrinkCamera) m_shrinkCamera->SetOrthographicSize(height * 0.5f);
    RefreshOffScreenPlaneTexture();
    // A frozen picture was drawn for the old size and has to be rendered again.
    RenewFrozenPicture();
}

void PostEffectManager::RefreshOffScreenPlaneTexture() {
    for (const auto& material : {m_albedoMaterial, m_offscreenShadowMaterial}) {
        // A material is null when there is no shrink camera or its resource failed to load.
        if (material) material->SetMainTexture(m_sceneTexture->texture());
    }
    m_offScreenPlane->GetComponent<Engine::Renderer>()->SetMaterial(m_defaultMaterial);
    RefreshOffscreenCameraVisible();
}

void PostEffectManager::Refresh(MaterialType materialType) {
    if (!m_postEffectCamera) m_postEffectCameras->clear();
    SetMaterialType(materialType);
    DeactiveDoF();
    m_postEffectCamera->Object().SetActive(materialType != MaterialType::None);
    if (materialType == MaterialType::None) return;
    m_dofType = DoFType::None;
    m_offScreenPlane->Object().SetActive(true);
    // Puts the material chosen by SetMaterialType on the plane; until this call the renderer keeps
    // the former one.
    RefreshOffScreenPlaneTexture();
    if (m_shrinkCamera) m_shrinkCamera->Object().SetActive(false);
}

void PostEffectManager::SetMaterialType(MaterialType materialType) {
    m_materialType = materialType;
    m_defaultMaterial = materialType == MaterialType::OffScreenShadow ? m_offscreenShadowMaterial : m_albedoMaterial;
    SetColor(Color::White);
}

std::shared_ptr<Engine::Material> PostEffectManager::PlaneMaterial() const {
    return m_offScreenPlane->GetComponent<Engine::Renderer>()->OwnMaterial();
}

Color PostEffectManager::color() const {
    return PlaneMaterial() ? PlaneMaterial()->GetColor() : Color::White;
}

void PostEffectManager::SetColor(const Color& color) {
    if (PlaneMaterial()) PlaneMaterial()->SetColor(color);
}

void PostEffectManager::AddPostEffectOffscreenCameras() {
    for (const Ref<Engine::Camera>& camera : Engine::Camera::All()) {
        // Only cameras strictly below the shrink camera's depth count: with 10 there, a camera at
        // 5 is taken and one at 10 is not. Calling this again adds no second component to a
        // camera.
        if (m_shrinkCamera->Depth() > camera->Depth()) camera->Object().GetOrAddComponent<PostEffectOffscreenCamera>();
    }
}

void PostEffectManager::AddPostEffectCamera(Ref<PostEffectOffscreenCamera> camera) {
    m_postEffectCameras->push_back(camera);
    RefreshOffscreenCameraVisible();
}

void PostEffectManager::RemovePostEffectCamera(Ref<PostEffectOffscreenCamera> camera) {
    std::erase(*m_postEffectCameras, camera);
    RefreshOffscreenCameraVisible();
}

void PostEffectManager::OnLateFrame() {
    // However many cameras come and go within a frame, the list is applied once.
    if (!m_refreshOffscreenCameraVisible) return;
    m_sceneTexture->Refresh(m_postEffectCameras);
    if (m_dofType != DoFType::None && GetFilterTargetCamera()) {
        // After a change another camera may be the lowest, so the mode is applied afresh. This is
        // also where a mode that found no camera gets its next try. Pause fades in over half a
        // second, Always at once.
        ActiveDoF(m_dofType, m_dofType == DoFType::Pause ? kFadeSeconds : 0);
    }
    m_refreshOffscreenCameraVisible = false;
}

Ref<PostEffectOffscreenCamera> PostEffectManager::GetFilterTargetCamera() const {
    Ref<PostEffectOffscreenCamera> lowest;
    for (const Ref<PostEffectOffscreenCamera>& entry : *m_postEffectCameras) {
        const bool canBlur = entry && entry->renderTargetCacher && entry->offscreenCamera() &&
                             entry->offscreenCamera()->IsActiveAndEnabled();
        // The comparison is strict, so among equal depths the first in the list wins: depths 3, 1,
        // 1 give the second entry.
        if (canBlur && (!lowest || entry->offscreenCamera()->Depth() < lowest->offscreenCamera()->Depth()))
            lowest = entry;
    }
    return lowest;
}

void PostEffectManager::ActiveDoF(DoFType dofType, float time) {
    // Ends a Freeze still waiting for its frame, which would otherwise switch the cameras off
    // after this newer request.
    StopAllRoutines();
    if (!m_shrinkCamera) return;
    // Stored before the search for a camera, so that OnLateFrame still knows the mode if none is
    // found.
    m_dofType = dofType;
    const Ref<PostEffectOffscreenCamera> target = GetFilterTargetCamera();
    if (!target) return;

    // The FilterManager holds one filter at a time, so the former one is stopped while it can
    // still be reached.
    if (m_filterManager->filter() && m_filterManager->filter() != target->filer()) m_filterManager->StopBlur();
    m_filterManager->SetBlurFilter(target->filer());
    if (dofType == DoFType::Always) {
        m_filterManager->StartBlur(time, kBlurStrength, 0, {});
    } else if (dofType == DoFType::Pause) {
        m_filterManager->StartBlur(time, kBlurStrength, 0, Bind(this, [this] { StartRoutine(Freeze()); }));
    }
}

Routine PostEffectManager::Freeze() {
    Engine::Graphics::RequestDraw();
    // The blurred frame has to be finished first. Once the cameras are off nothing redraws it, and
    // the picture left in the scene texture is what stays on show.
    co_await EndOfFrame{};
    m_filterManager->StopBlur();
    m_sceneTexture->DeactiveTargetCameras();
    // Called last, so listeners find the cameras already switched off.
    activeDoFAction();
}

void PostEffectManager::DeactiveDoF(Action completedDelegate) {
    StopAllRoutines();
    // With the mode already None nothing happens, so repeated calls neither restart the fade nor
    // repeat the action.
    if (!m_shrinkCamera || m_dofType == DoFType::None) return;
    if (m_dofType == DoFType::Always) {
        m_filterManager->StopBlur(kFadeSeconds, 0);
        completedDelegate();
    } else {
        // The cameras come back before the fade out, which needs a live picture to work on.
        m_sceneTexture->ActiveTargetCameras();
        deactiveDoFAction();
        m_filterManager->StopBlur(kFadeSeconds, 0);
    }
    m_dofType = DoFType::None;
}

void PostEffectManager::OnAppPause(bool) {
    // Runs alike on pausing and on resuming.
    RenewFrozenPicture();
}

void PostEffectManager::RenewFrozenPicture() {
    RefreshOffscreenCameraVisible();
    if (m_dofType != DoFType::Pause) return;
    m_sceneTexture->ActiveTargetCameras();
    // A time of 0 jumps straight to full strength. Once that frame is drawn the cameras go off
    // again, without a second activeDoFAction.
    m_filterManager->StartBlur(0, kBlurStrength, 0, Bind(m_sceneTexture, &SceneTexture::DeactiveTargetCameras));
}

void PostEffectManager::Resolve(Engine::Texture& destination) {
    Engine::Image picture = Engine::Graphics::ReadPixels(*m_sceneTexture->texture());
    // The alpha that the cameras left behind would make parts of the copy see-through.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    destination.EditPixels().Paste(picture, 0, 0);
}

void PostEffectManager::Resolve(Engine::RenderTexture& destination) {
    Engine::Graphics::Blit(*m_sceneTexture->texture(), &destination);
}

}  // namespace Korvex
