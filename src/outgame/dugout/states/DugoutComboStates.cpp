/*
 * Shows the combo popup and, above it, the detail of one combo. The first state requests the
 * judgement only when its popup is not on screen yet, and hides the popup on leaving unless the
 * detail comes next. That pairing lets a return from the detail find the earlier answer still
 * displayed.
 */
#include "src/outgame/dugout/states/DugoutComboStates.h"

#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateCombo, Combo)
REGISTER_DUGOUT_STATE(DugoutStateComboDetail, ComboDetail)

namespace {

// A missing registry or panel counts as not shown.
bool IsShown(DugoutUI::UIType type) {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<KuiPanel> panel = registry ? registry->GetUI(type) : nullptr;
    return panel && panel->IsShow();
}

}  // namespace

void DugoutStateCombo::OnEnter() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!IsShown(DugoutUI::UIType::PopupCombo) && manager) {
        // While another request holds the gate neither action comes: the state waits without a popup until left.
        manager->RequestCombo(
            [] {
                // Checked again because the popup may have been shown between the request and its
                // answer.
                if (IsShown(DugoutUI::UIType::PopupCombo)) return;
                if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->ShowUI(DugoutUI::UIType::PopupCombo);
            },
            [] { DugoutUI::FinishState(DugoutDirector::State::Back); });
    }
    DugoutCommonState::OnEnter();
}

void DugoutStateCombo::OnEnd() {
    // On leaving, the director's requested state tells where control goes next; for ComboDetail
    // the popup must stay underneath.
    const bool toDetail = m_Director && m_Director->RequestedState() == State::ComboDetail;
    if (!toDetail) {
        if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->HideUI(DugoutUI::UIType::PopupCombo);
    }
    DugoutCommonState::OnEnd();
}

void DugoutStateComboDetail::OnEnter() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->ShowUI(DugoutUI::UIType::PopupComboDetail);
    DugoutCommonState::OnEnter();
}

void DugoutStateComboDetail::OnEnd() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->HideUI(DugoutUI::UIType::PopupComboDetail);
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
