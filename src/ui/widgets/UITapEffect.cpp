/*
 * Shows an effect where the user taps, and separately lets UI code play a particle system on
 * request. UITapEffect creates a single effect instance in OnAwake and reuses it for each tap:
 * OnFrame moves it to the pressed point, restarts it and refreshes its depth helpers. SetCamera
 * belongs after OnAwake, because it walks the helpers collected there, and OnFrame does nothing
 * until a camera is set.
 */
#include "src/ui/widgets/UITapEffect.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/widgets/Panel.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UITapEffect, UIEffectPlayer)

namespace {

constexpr const char* kEffectPath = "Effects/ef-00002";
/// Far outside the screen, until the first tap.
const Vector3 kAway{10000, 10000, 0};

}  // namespace

// Tap effect

void UITapEffect::OnAwake() {
    KuiSystemPanel::OnAwake();
    Show();
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_objTapEffect = resources ? resources->InstantiateSceneObject(kEffectPath, m_ManualRoot, -1) : nullptr;
    if (!m_objTapEffect) return;
    m_effectTrans = m_objTapEffect;
    // Inactive children are included so that helpers on parts of the effect that start switched
    // off are found too.
    m_depthHelperArray = m_objTapEffect->GetComponentsInChildren<SyncWidgetDepthHelper>(Inactive::Include);
    m_objTapEffect->SetActive(false);
}

void UITapEffect::SetCamera(Ref<Engine::Camera> camera) {
    m_camera = camera;
    for (const Ref<SyncWidgetDepthHelper>& helper : m_depthHelperArray) {
        if (helper) helper->SetTarget(m_MyPanel, 0, false);
    }
}

void UITapEffect::OnEnabled() {
    if (m_effectTrans) m_effectTrans->SetLocalPosition(kAway);
}

Vector3 UITapEffect::GetTouchPos() {
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    // With no touch reported the pointer position is used, so a mouse click takes the same path as
    // a finger.
    const Vector2 point = touches.empty() ? Engine::Input::PointerPosition() : touches.front().position;
    return Vector3(point.x, point.y, 0);
}

void UITapEffect::OnFrame() {
    if (!m_camera || !m_objTapEffect || !Engine::Input::PointerWentDown()) return;
    Vector3 world = m_camera->ScreenToWorldPoint(GetTouchPos());
    // Keeps the effect on the plane z = 0, whatever depth the camera conversion gives.
    world.z = 0;
    m_effectTrans->SetPosition(world);
    // Switching it off and on restarts the burst here, even while the last tap's still plays.
    m_objTapEffect->SetActive(false);
    m_objTapEffect->SetActive(true);
    for (const Ref<SyncWidgetDepthHelper>& helper : m_depthHelperArray) {
        if (helper) helper->Refresh(false);
    }
}

// Effect player

void UIEffectPlayer::OnCreated() {
    // A particle system already assigned wins, then one on this object, then one among its
    // children, inactive ones included. If none is found, both play calls do nothing.
    if (!m_Particle) m_Particle = GetComponent<Engine::ParticleSystem>();
    if (!m_Particle) m_Particle = Object().GetComponentInChildren<Engine::ParticleSystem>(Inactive::Include);
    if (!m_Particle) return;
    m_Particle->SetLoop(false);
    m_Particle->SetAutoPlay(false);
}

void UIEffectPlayer::PlayOneShot() {
    if (!m_Particle) return;
    m_Particle->Stop();
    // Set on each call, because an earlier PlayLoop leaves looping switched on.
    m_Particle->SetLoop(false);
    m_Particle->Play();
}

void UIEffectPlayer::PlayLoop() {
    if (!m_Particle) return;
    m_Particle->Stop();
    m_Particle->SetLoop(true);
    m_Particle->Play();
}

}  // namespace Korvex
