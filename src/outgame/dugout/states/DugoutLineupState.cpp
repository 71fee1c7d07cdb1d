/*
 * Swaps the three order panels and the shared footer for the lineup popup on entry, and reverses
 * this on leaving. Both lists must name the same panels, or one would stay hidden after the popup
 * closes. The shared footer is switched even when there is no DugoutUI.
 */
#include "src/outgame/dugout/states/DugoutLineupState.h"

#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutUI.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateLineup, Lineup)

void DugoutStateLineup::OnEnter() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        registry->HideUI(DugoutUI::UIType::OrderSwipe);
        registry->HideUI(DugoutUI::UIType::OrderSwipeParts);
        registry->HideUI(DugoutUI::UIType::OrderFooter);
        registry->ShowUI(DugoutUI::UIType::PopupLineup);
    }
    UIGlobalFooter::Close();
    DugoutCommonState::OnEnter();
}

void DugoutStateLineup::OnEnd() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        registry->ShowUI(DugoutUI::UIType::OrderSwipe);
        registry->ShowUI(DugoutUI::UIType::OrderSwipeParts);
        registry->ShowUI(DugoutUI::UIType::OrderFooter);
        registry->HideUI(DugoutUI::UIType::PopupLineup);
    }
    UIGlobalFooter::Open();
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
