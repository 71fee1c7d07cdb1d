#pragma once

#include "engine/input/Gestures.h"
#include "src/Prelude.h"

namespace Korvex {

class ZereController;
template <class Owner>
struct TouchpadSlots;

/// The base of the match's touch consumers: while in use and enabled, its touch slots hear the touch pad's events.
class TouchpadListener : public Component {
public:
    bool IsUserTouchpad() const { return m_UseTouchpad; }
    bool IsSubscribed() const { return m_SettedTouchpadListener; }
    /// Turns event reception on or off.
    void SetUseTouchpad(bool use);

    virtual void OnEnableTouchpad();
    virtual void OnDisableTouchpad();
    virtual void OnTouch(Vector2 /*pos*/) {}
    virtual void OnTouchUp(Vector2 /*pos*/) {}
    virtual void OnTouchDown(Vector2 /*pos*/) {}
    virtual void OnTap(Vector2 /*pos*/) {}
    virtual void OnSwipeStart(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipe(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipeEnd(const Engine::SwipeInfo& /*swipe*/) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Ref<ZereController> m_Zere;

private:
    static TouchpadSlots<TouchpadListener> Slots();
    void OnTouchSlot(Vector2 pos) { OnTouch(pos); }
    void OnTouchDownSlot(Vector2 pos) { OnTouchDown(pos); }
    void OnTouchUpSlot(Vector2 pos) { OnTouchUp(pos); }
    void OnTapSlot(Vector2 pos) { OnTap(pos); }
    void OnSwipeStartSlot(const Engine::SwipeInfo& swipe) { OnSwipeStart(swipe); }
    void OnSwipeEndSlot(const Engine::SwipeInfo& swipe) { OnSwipeEnd(swipe); }
    void OnSwipeSlot(const Engine::SwipeInfo& swipe) { OnSwipe(swipe); }

    bool m_UseTouchpad = false;
    bool m_SettedTouchpadListener = false;
    bool m_OldSettedTouchpadListener = false;

    REFLECT(TouchpadListener, Component)
};

/// A simpler base that hears the recogniser's plain touch-down, touch and touch-up directly.
class GestureListener : public Component {
public:
    bool IsUseGesture() const { return m_IsUseGesture; }
    void SetUseGesture(bool use);

    virtual void Initialize() = 0;
    virtual void OnSetup() {}
    virtual void OnEnableGesture();
    /// Unsubscribes from the recogniser.
    virtual void OnDisableTouchpad();
    virtual void OnTouch(Vector2 /*pos*/) {}
    virtual void OnTouchUp(Vector2 /*pos*/) {}
    virtual void OnTouchDown(Vector2 /*pos*/) {}
    virtual void OnTap(Vector2 /*pos*/) {}
    virtual void OnSwipeStart(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipe(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipeEnd(const Engine::SwipeInfo& /*swipe*/) {}

    void OnCreated() override;
    void OnStarted() override { OnSetup(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnTouchRaw(Vector2 pos) { OnTouch(pos); }
    void OnTouchDownRaw(Vector2 pos) { OnTouchDown(pos); }
    void OnTouchUpRaw(Vector2 pos) { OnTouchUp(pos); }

    bool m_IsRegistered = false;
    bool m_IsUseGesture = false;

    REFLECT(GestureListener, Component)
};

}  // namespace Korvex
