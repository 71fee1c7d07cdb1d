/*
 * Small pieces that camera shots use from their graphs, events and nodes: one ends the shot, one
 * drives a panel, and two work in the late frame, copying a node's scale to a camera's lens or
 * holding a rotation. The panel is remembered from open to close, so a play request does nothing
 * before a successful open.
 */
#include "src/match/presentation/camera/CameraAnimationParts.h"

#include "engine/render/Camera.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

REGISTER(FinishCameraAnimation)
REGISTER(CameraAnimationPlayer)
REGISTER(MayaCameraConverter)
REGISTER(CamSwitchEdit)

void FinishCameraAnimation::OnEnter() {
    if (const Ref<InGameCameraController> controller = InGameCameraController::I()) controller->OnEndCameraAnimation();
    Finish();
}

void CameraAnimationPlayer::OpenUI(const std::string& panelName) {
    const Ref<InGameUI> ui = InGameUI::I();
    m_Current = ui ? ui->GetUI(panelName) : nullptr;
}

void CameraAnimationPlayer::PlayUI(const std::string& animationName) {
    if (m_Current) m_Current->RequestPlayAnimationFromCamera(animationName);
}

void CameraAnimationPlayer::CloseUI() {
    if (m_Current) m_Current->RequestStopAnimationFromCamera();
    m_Current = nullptr;
}

void MayaCameraConverter::OnCreated() {
    Setup();
    _transform = Object();
}

void MayaCameraConverter::Setup() {
    _camera = Object().GetComponentInChildren<Engine::Camera>(Engine::Inactive::Include);
    // Adds the rotation hold if it is missing but leaves it off, so the node can turn until
    // something enables it.
    Object().GetOrAddComponent<CamSwitchEdit>()->SetEnabled(false);
}

void MayaCameraConverter::OnLateFrame() {
    if (!_camera || !_transform) return;
    // A scale of (0.1, 500, 40) gives a near plane of 0.1, a far plane of 500 and a field of view
    // of 40.
    const Vector3 scale = _transform->LocalScale();
    _camera->SetNearClipPlane(scale.x);
    _camera->SetFarClipPlane(scale.y);
    _camera->SetFieldOfView(scale.z);
}

void CamSwitchEdit::OnEnabled() {
    m_LatchRotation = Object().LocalRotation();
}

void CamSwitchEdit::OnLateFrame() {
    Object().SetLocalRotation(m_LatchRotation);
}

}  // namespace Korvex
