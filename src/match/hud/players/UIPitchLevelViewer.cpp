#include "src/match/hud/players/UIPitchLevelViewer.h"

#include <algorithm>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/pitching/views/UIOPitcherLevelView.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIPitchLevelViewer)

namespace {

/// The room left between the panel and the chat button, in world units: eight units of the screen's 1280.
constexpr float kChatGap = 8 * 2.0f / 1280;

/// The world x of the left edge of the chat button of a real-time match, where it is shown level with the span from
/// `bottom` to `top`; none where it is not.
std::optional<float> ChatButtonLeft(float bottom, float top) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<KuiPanel> chat = ui ? ui->GetUI(InGameUI::UIType::ButtonChat) : nullptr;
    if (!chat || !chat->IsShow() || !chat->ManualRoot()) return std::nullopt;
    std::optional<float> left;
    for (const Ref<Engine::Widget>& widget : chat->ManualRoot()->GetComponentsInChildren<Engine::Widget>()) {
        const std::array<Vector3, 4> corners = widget->WorldCorners();
        const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        if (high <= bottom || low >= top) continue;
        const float x = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        left = left ? std::min(*left, x) : x;
    }
    return left;
}

}  // namespace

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
    point.x = KeepOnScreen(*uiCamera, point.x, point.y);
    ManualRoot()->SetPosition(point);
}

float UIPitchLevelViewer::KeepOnScreen(const Engine::Camera& uiCamera, float x, float y) const {
    // A panel set off beyond the edge of the picture stops at the edge instead.
    const Ref<Engine::Widget> frame = ManualRoot()->GetComponent<Engine::Widget>();
    if (!frame) return x;
    const float left = uiCamera.ViewportToWorldPoint({0, 0.5f, 0}).x;
    float right = uiCamera.ViewportToWorldPoint({1, 0.5f, 0}).x;
    const float half = 0.5f * static_cast<float>(frame->Width()) * ManualRoot()->WorldScale().x;
    // Nor does it slide under the chat button at the right edge, which a pitcher on that side would bring it to.
    const float halfHeight = 0.5f * static_cast<float>(frame->Height()) * ManualRoot()->WorldScale().y;
    if (const std::optional<float> chat = ChatButtonLeft(y - halfHeight, y + halfHeight)) {
        right = std::min(right, *chat - kChatGap);
    }
    if (right - left <= 2 * half) return 0.5f * (left + right);
    return std::clamp(x, left + half, right - half);
}

void UIPitchLevelViewer::PlaySoulValueEffect(int value) {
    if (!m_MyPlayer || !IsShow()) return;
    const AnimationArgs args = KuiTools::Hash("Value", std::to_string(value));
    PlayAnimation(m_MyPlayer, "SoulEffect", &args);
}

}  // namespace Korvex
