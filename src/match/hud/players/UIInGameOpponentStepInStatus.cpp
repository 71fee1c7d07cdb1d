/*
 * Keeps a status marker over the opponent's active player. UpdateText picks which of four markers
 * is active from the stored control type, while OnUpdate independently sets the panel's visibility
 * from the scouter, works out whether the opponent bats or fields, and moves the manual root over
 * his batter or pitcher. Both placements convert the player's world point into the UI camera's
 * view and then add a fixed local offset, so they must run in that order each frame.
 */
#include "src/match/hud/players/UIInGameOpponentStepInStatus.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/players/UIScouter.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInGameOpponentStepInStatus)

namespace {

using Status = InGameUtility::OpponentStepInStatus;

/// Stands the root at the point of the screen where `camera` sees `worldPosition`.
bool PlaceOver(const Ref<SceneObject>& root, const Ref<Engine::Camera>& camera, const Vector3& worldPosition) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<Engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
    // On false the root has not moved, so the callers must stop before adding their offset, which
    // would otherwise pile up frame after frame.
    if (!root || !camera || !uiCamera) return false;
    root->SetPosition(uiCamera->ViewportToWorldPoint(camera->WorldToViewportPoint(worldPosition)));
    return true;
}

}  // namespace

void UIInGameOpponentStepInStatus::Initialize() {
    for (const Ref<SceneObject>& marker : {m_online, m_auto, m_offline, m_com}) KuiTools::SetActive(marker, false);
}

Ref<SceneObject> UIInGameOpponentStepInStatus::Marker(Status status) const {
    switch (status) {
        case Status::Player: return m_online;
        case Status::Manager: return m_auto;
        case Status::Offline: return m_offline;
        case Status::Cpu: return m_com;
    }
    // A value outside the four cases gives no marker, and UpdateText then switches off each marker
    // that is set.
    return nullptr;
}

void UIInGameOpponentStepInStatus::UpdateText(UserControlType type) {
    m_controllType = type;
    UpdateText();
}

void UIInGameOpponentStepInStatus::UpdateText() {
    const Status status = InGameUtility::GetOpponentStepInStatus(m_controllType);
    const Ref<SceneObject> shown = Marker(status);
    for (const Ref<SceneObject>& marker : {m_online, m_auto, m_offline, m_com}) {
        KuiTools::SetActive(marker, marker == shown);
    }
    InGameUtility::UpdateCpuLevel(m_controllType);
}

void UIInGameOpponentStepInStatus::OnUpdate() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIScouter> scouter = ui ? ui->GetUIScouter() : nullptr;
    const bool visible = scouter && scouter->IsShow();
    // Alpha hides the panel without touching the active flags of the markers, so the choice made
    // by UpdateText survives.
    SetAlpha(visible ? 1.0F : 0.0F);
    if (!visible) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> opponent = global ? global->GetOpponentTeamInfo() : nullptr;
    if (!opponent) return;
    const HomeAway side = opponent->HomeOrAway();
    // Without a score manager the half counts as the top.
    const bool isTop = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
    // The away side bats in the top half: there an AWAY opponent is marked at his batter and a
    // HOME opponent at his pitcher.
    const bool bats = (side == HomeAway::HOME && !isTop) || (side == HomeAway::AWAY && isTop);
    if (bats) {
        SetBatterPos();
    } else if (side == HomeAway::HOME || side == HomeAway::AWAY) {
        // A side that is neither HOME nor AWAY leaves the marker where it was.
        SetPitcherPos();
    }
}

void UIInGameOpponentStepInStatus::SetBatterPos() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    if (!batter) return;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (!PlaceOver(ManualRoot(), cameras ? cameras->PitchingMainCamera() : nullptr, batter->Object().Position())) {
        return;
    }
    // A copy, because the left-against-left case below changes x from 0 to 88 and keeps y at 450.
    Vector3 offset = s_BatterOffset;
    // A batter of another controller type gives null here and keeps the standard offset.
    const auto* batting = dynamic_cast<const BatterControllerSkelton*>(batter.Get());
    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
    if (batting && batting->CurrentBattingHands() == Baseball::Hand::LEFT && pitcher && pitcher->MyData() &&
        pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT) {
        offset.x = kLeftOnLeftBatterX;
    }
    // The offset is in the root's local units and is applied after the world placement, which
    // would otherwise overwrite it.
    ManualRoot()->SetLocalPosition(ManualRoot()->LocalPosition() + offset);
    SetArrowAngles(s_BatterEulerAngles);
}

void UIInGameOpponentStepInStatus::SetPitcherPos() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (!pitcher) return;
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    if (!PlaceOver(ManualRoot(), cameras ? cameras->BattingMainCamera() : nullptr, pitcher->Object().Position())) {
        return;
    }
    ManualRoot()->SetLocalPosition(ManualRoot()->LocalPosition() + s_PitcherOffset);
    SetArrowAngles(s_PitcherEulerAngles);
}

void UIInGameOpponentStepInStatus::SetArrowAngles(const Vector3& angles) {
    // All four arrows turn together, so whichever marker UpdateText activates already has the
    // right angle.
    for (const Ref<Engine::Sprite>& arrow : {m_onlineArrow, m_autoArrow, m_offlineArrow, m_comArrow}) {
        if (arrow) arrow->Object().SetLocalEulerAngles(angles);
    }
}

}  // namespace Korvex
