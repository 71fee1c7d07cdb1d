/*
 * Ties a panel's touch pad subscription to its visibility and lifetime. Enabling and showing both
 * lead to the subscribing step, while hiding, disabling and destroying lead to the release, and
 * one flag makes repeats in either direction harmless.
 */
#include "src/match/input/KuiPanelWithTouchpad.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/ZereController.h"

namespace Korvex {

REGISTER(KuiPanelWithTouchpad)

TouchpadSlots<KuiPanelWithTouchpad> KuiPanelWithTouchpad::Slots() {
    // Handlers are matched by position, and the first four share a signature, so the compiler
    // would not notice two of them swapped.
    return {&KuiPanelWithTouchpad::OnTouchSlot,      &KuiPanelWithTouchpad::OnTouchDownSlot,
            &KuiPanelWithTouchpad::OnTouchUpSlot,    &KuiPanelWithTouchpad::OnTapSlot,
            &KuiPanelWithTouchpad::OnSwipeStartSlot, &KuiPanelWithTouchpad::OnSwipeEndSlot,
            &KuiPanelWithTouchpad::OnSwipeSlot};
}

void KuiPanelWithTouchpad::EnableStep() {
    if (!m_SettedTouchpadListener) OnEnableTouchpad();
    const Ref<InGameManager> manager = InGameManager::I();
    m_Zere = manager ? manager->Touchpad() : nullptr;
}

void KuiPanelWithTouchpad::OnEnabled() {
    KuiPanel::OnEnabled();
    EnableStep();
}

void KuiPanelWithTouchpad::OnDisabled() {
    OnDisableTouchpad();
    KuiPanel::OnDisabled();
}

void KuiPanelWithTouchpad::OnDestroyed() {
    OnDisableTouchpad();
    KuiPanel::OnDestroyed();
}

void KuiPanelWithTouchpad::Show() {
    EnableStep();
    KuiPanel::Show();
}

void KuiPanelWithTouchpad::Hide() {
    OnDisableTouchpad();
    KuiPanel::Hide();
}

void KuiPanelWithTouchpad::OnEnableTouchpad() {
    if (m_SettedTouchpadListener) return;
    ZereController::AddListener(this, Slots());
    // The flag is private, so an override of this method must call the base version for the later
    // release to happen.
    m_SettedTouchpadListener = true;
}

void KuiPanelWithTouchpad::OnDisableTouchpad() {
    if (!m_SettedTouchpadListener) return;
    ZereController::RemoveListener(this, Slots());
    m_SettedTouchpadListener = false;
}

}  // namespace Korvex
