/*
 * Ties the touch pad's events to the panel's life: enabling or showing subscribes the slots, and
 * disabling, hiding or destroying removes them. Show and enable can both come for one appearance,
 * so a single flag keeps each slot from being subscribed twice and makes a repeated removal do
 * nothing.
 */
#include "src/ui/panel/KuiPanelWithTouchpad.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/ZereController.h"

namespace Korvex {

REGISTER(KuiPanelWithTouchpad)

void KuiPanelWithTouchpad::EnableStep() {
    if (!m_SettedTouchpadListener) OnEnableTouchpad();
    const Ref<InGameManager> manager = InGameManager::I();
    // Fetched again on each enable or show, even when already subscribed; without a manager it
    // becomes null.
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
    // Removed here as well as on disable, because hiding by the root widget need not deactivate
    // this object.
    OnDisableTouchpad();
    KuiPanel::Hide();
}

void KuiPanelWithTouchpad::OnEnableTouchpad() {
    if (m_SettedTouchpadListener) return;
    ZereController::onZereTouchE().Add(this, &KuiPanelWithTouchpad::OnTouchSlot);
    ZereController::onZereTouchDownE().Add(this, &KuiPanelWithTouchpad::OnTouchDownSlot);
    ZereController::onZereTouchUpE().Add(this, &KuiPanelWithTouchpad::OnTouchUpSlot);
    ZereController::onZereTapE().Add(this, &KuiPanelWithTouchpad::OnTapSlot);
    ZereController::onZereSwipeStartE().Add(this, &KuiPanelWithTouchpad::OnSwipeStartSlot);
    ZereController::onZereSwipeEndE().Add(this, &KuiPanelWithTouchpad::OnSwipeEndSlot);
    ZereController::onZereSwipeE().Add(this, &KuiPanelWithTouchpad::OnSwipeSlot);
    m_SettedTouchpadListener = true;
}

void KuiPanelWithTouchpad::OnDisableTouchpad() {
    if (!m_SettedTouchpadListener) return;
    // Must mirror the list in OnEnableTouchpad: a slot added there but not removed here would stay
    // subscribed after a hide, and be added again on the next enable.
    ZereController::onZereTouchE().Remove(this, &KuiPanelWithTouchpad::OnTouchSlot);
    ZereController::onZereTouchDownE().Remove(this, &KuiPanelWithTouchpad::OnTouchDownSlot);
    ZereController::onZereTouchUpE().Remove(this, &KuiPanelWithTouchpad::OnTouchUpSlot);
    ZereController::onZereTapE().Remove(this, &KuiPanelWithTouchpad::OnTapSlot);
    ZereController::onZereSwipeStartE().Remove(this, &KuiPanelWithTouchpad::OnSwipeStartSlot);
    ZereController::onZereSwipeEndE().Remove(this, &KuiPanelWithTouchpad::OnSwipeEndSlot);
    ZereController::onZereSwipeE().Remove(this, &KuiPanelWithTouchpad::OnSwipeSlot);
    m_SettedTouchpadListener = false;
}

}  // namespace Korvex
