/*
 * Redraws two of the match screen's information parts: one switches its result marks off, the
 * other fills an icon, a name and a count from the current pitcher, and both then hand over to the
 * base draw.
 */
#include "src/match/hud/parts/UIOPlayerInfoViews.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOBatterInfoView)
REGISTER(UIOPitcherInfoView)
REGISTER(UIPitcherScore)
REGISTER(UIBatterScore)

void UIOBatterInfoView::Draw() {
    for (const Ref<Engine::Sprite>& sprite : m_SprResults) KuiTools::SetActive(sprite, false);
    KuiObject::Draw();
}

void UIOPitcherInfoView::Draw() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    // With no manager or no pitcher the part keeps what it last showed, and the base draw still
    // runs.
    if (pitcher) {
        if (m_SprPosition && pitcher->MyData()) {
            m_SprPosition->SetSpriteName(KuiTools::GetPositionIconSpriteName(pitcher->MyData()->PrimaryFieldRole()));
        }
        KuiTools::SetLabelText(m_LbName, pitcher->Object().Name());
        KuiTools::SetLabelText(m_LbBallCount, kBallCountText);
    }
    KuiObject::Draw();
}

}  // namespace Korvex
