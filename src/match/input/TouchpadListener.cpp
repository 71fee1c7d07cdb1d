/*
 * Holds two listeners with separate subscription flags: one hears the touch pad through
 * ZereController, the other hears the gesture recogniser directly. Both drop their subscription
 * when disabled and can restore it when enabled again.
 */
#include "src/match/input/TouchpadListener.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/ZereController.h"

namespace Korvex {

REGISTER(TouchpadListener, GestureListener)

TouchpadSlots<TouchpadListener> TouchpadListener::Slots() {
    return {&TouchpadListener::OnTouchSlot, &TouchpadListener::OnTouchDownSlot,  &TouchpadListener::OnTouchUpSlot,
            &TouchpadListener::OnTapSlot,   &TouchpadListener::OnSwipeStartSlot, &TouchpadListener::OnSwipeEndSlot,
            &TouchpadListener::OnSwipeSlot};
}

void TouchpadListener::OnEnableTouchpad() {
    if (m_SettedTouchpadListener) return;
    ZereController::AddListener(this, Slots());
    m_SettedTouchpadListener = true;
}

void TouchpadListener::OnDisableTouchpad() {
    if (!m_SettedTouchpadListener) return;
    ZereController::RemoveListener(this, Slots());
    m_SettedTouchpadListener = false;
}

void TouchpadListener::SetUseTouchpad(bool use) {
    if (use == m_UseTouchpad) return;
    if (m_SettedTouchpadListener) {
        OnDisableTouchpad();
    } else {
        OnEnableTouchpad();
    }
    m_UseTouchpad = use;
    m_OldSettedTouchpadListener = m_SettedTouchpadListener;
}

void TouchpadListener::OnEnabled() {
    // Resubscribes only if the listener was subscribed when last saved; one that never used the
    // pad stays silent.
    if (!m_SettedTouchpadListener && m_OldSettedTouchpadListener) OnEnableTouchpad();
    m_Zere = InGameManager::IsValid() ? InGameManager::I()->Touchpad() : nullptr;
}

void TouchpadListener::OnDisabled() {
    // Must be saved before the release clears the flag. For example, a subscribed listener saves
    // true and its flag drops to false, so the next enable subscribes again; in the reverse order
    // it would save false and stay unsubscribed.
    m_OldSettedTouchpadListener = m_SettedTouchpadListener;
    OnDisableTouchpad();
}

void TouchpadListener::OnDestroyed() {
    OnDisableTouchpad();
}

void GestureListener::OnCreated() {
    // Both flags are cleared before Initialize, so a SetUseGesture(true) made there is kept.
    m_IsRegistered = false;
    m_IsUseGesture = false;
    Initialize();
}

void GestureListener::OnEnabled() {
    if (m_IsUseGesture && !m_IsRegistered) OnEnableGesture();
}

void GestureListener::OnDisabled() {
    // The wish in m_IsUseGesture is left as it was, which lets OnEnabled subscribe again.
    if (m_IsRegistered) OnDisableTouchpad();
}

void GestureListener::OnDestroyed() {
    if (m_IsRegistered) OnDisableTouchpad();
}

void GestureListener::SetUseGesture(bool use) {
    // Stored first because OnEnabled tests it before subscribing.
    m_IsUseGesture = use;
    if (use) {
        OnEnabled();
    } else {
        OnDisabled();
    }
}

void GestureListener::OnEnableGesture() {
    if (m_IsRegistered) return;
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchMove.Add(this, &GestureListener::OnTouchRaw);
    gestures.TouchDown.Add(this, &GestureListener::OnTouchDownRaw);
    gestures.TouchUp.Add(this, &GestureListener::OnTouchUpRaw);
    m_IsRegistered = true;
}

// Despite its name, this undoes OnEnableGesture: it removes the three recogniser handlers and does
// not touch ZereController.
void GestureListener::OnDisableTouchpad() {
    if (!m_IsRegistered) return;
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchMove.Remove(this, &GestureListener::OnTouchRaw);
    gestures.TouchDown.Remove(this, &GestureListener::OnTouchDownRaw);
    gestures.TouchUp.Remove(this, &GestureListener::OnTouchUpRaw);
    m_IsRegistered = false;
}

}  // namespace Korvex
