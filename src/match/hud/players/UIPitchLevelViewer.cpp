#include "src/match/hud/players/UIPitchLevelViewer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/input/pitching/views/UIOPitcherLevelView.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIPitchLevelViewer)

void UIPitchLevelViewer::Initialize() {
    m_IsSetuped = false;
    if (!m_MyPlayer) m_MyPlayer = GetComponent<KuiAnimationPlayer>();
    if (!m_MyPlayer) m_MyPlayer = Object().AddComponent<KuiAnimationPlayer>();
}

void UIPitchLevelViewer::Show() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && global->IsValidConfigData()) {
        if (!m_IsSetuped && m_Viewer) {
            m_Viewer->Setup();
            m_IsSetuped = true;
        }
        const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
        if (pitcher && pitcher->MyData()) UpdateViewer(*pitcher->MyData());
        UpdatePosition();
    }
    KuiPanel::Show();
}

void UIPitchLevelViewer::UpdateViewer(const PlayerInfo& player) {
    KuiTools::SetLabelText(m_LbBaseSpeed, std::to_string(player.Speed()) + " km/h");
    if (m_Viewer) m_Viewer->Draw(player, true);
}

void UIPitchLevelViewer::UpdatePosition() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    const Ref<GameCharacterAvatar> avatar = pitcher ? pitcher->MyAvatar() : nullptr;
    const Ref<SceneObject> bone = avatar ? avatar->GetBone(m_TargetBone) : nullptr;
    if (!bone || !ManualRoot()) return;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Engine::Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    const Ref<Engine::Camera> uiCamera = Engine::Camera::ForLayer(Object().Layer());
    if (!camera || !uiCamera) return;
    const Vector3 viewport = camera->WorldToViewportPoint(bone->Position() + m_TargetOffset);
    // On the panel's own plane: the depth of the pitcher has no meaning to the flat camera.
    Vector3 point = uiCamera->ViewportToWorldPoint({viewport.x, viewport.y, 0});
    point.z = ManualRoot()->Position().z;
    point.x = KeepOnScreen(*uiCamera, point.x);
    ManualRoot()->SetPosition(point);
}

float UIPitchLevelViewer::KeepOnScreen(const Engine::Camera& uiCamera, float x) const {
    // A panel set off beyond the edge of the picture stops at the edge instead.
    const Ref<Engine::Widget> frame = ManualRoot()->GetComponent<Engine::Widget>();
    if (!frame) return x;
    const float left = uiCamera.ViewportToWorldPoint({0, 0.5f, 0}).x;
    const float right = uiCamera.ViewportToWorldPoint({1, 0.5f, 0}).x;
    const float half = 0.5f * static_cast<float>(frame->Width()) * ManualRoot()->WorldScale().x;
    if (right - left <= 2 * half) return 0.5f * (left + right);
    return std::clamp(x, left + half, right - half);
}

void UIPitchLevelViewer::PlaySoulValueEffect(int value) {
    if (!m_MyPlayer || !IsShow()) return;
    const AnimationArgs args = KuiTools::Hash("Value", std::to_string(value));
    PlayAnimation(m_MyPlayer, "SoulEffect", &args);
}

}  // namespace Korvex
