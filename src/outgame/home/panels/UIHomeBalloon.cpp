/*
 * Fills and places a speech balloon in the 3D scene, plays its entry animation and passes a press
 * on to the home manager under the index it was given.
 */
#include "src/outgame/home/panels/UIHomeBalloon.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/outgame/home/HomeManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIHomeBalloon, UIHomeBalloon::PositionSetting, UIHomeBalloonUser)

void UIHomeBalloon::Show() {
    UIHomeDepthPanel::Show();
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
}

void UIHomeBalloon::InitPosition(Baseball::Rank rank) {
    const auto found = std::ranges::find(m_positionSettings, rank, &PositionSetting::rank);
    // A rank without a setting keeps the present place; a found one gives height and depth only,
    // as x goes to 0.
    if (found == m_positionSettings.end()) return;
    Object().SetLocalPosition({0, found->y, found->z});
}

void UIHomeBalloon::SetSpriteName(const std::string& name) {
    if (m_balloonSprite) m_balloonSprite->SetSpriteName(name);
}

void UIHomeBalloon::SetPanelDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
}

void UIHomeBalloon::OnPushBalloonButton() {
    // The index is -1 until SetIndex gives one, so a press before that reaches no character.
    if (m_index == -1) return;
    if (const Ref<HomeManager> manager = HomeManager::I()) manager->ExecuteEvent(m_index);
}

void UIHomeBalloonUser::SetUserName(const std::string& name) {
    if (m_labelName) m_labelName->SetText(name);
}

}  // namespace Korvex
