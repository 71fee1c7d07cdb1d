#pragma once

#include "engine/input/Gestures.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class ZereController;
template <class Owner>
struct TouchpadSlots;

/// A match panel that also hears the touch pad while it is shown and enabled: its handlers receive the pad's touch,
/// tap and swipe events, and are unsubscribed when it is hidden, disabled or destroyed. A flag keeps any handler from
/// being subscribed twice. For match scenes only.
class KuiPanelWithTouchpad : public KuiPanel {
public:
    void Show() override;
    void Hide() override;
    bool IsSettedTouchpadListener() const { return m_SettedTouchpadListener; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    virtual void OnEnableTouchpad();
    virtual void OnDisableTouchpad();
    virtual void OnTouch(Vector2 /*pos*/) {}
    virtual void OnTouchUp(Vector2 /*pos*/) {}
    virtual void OnTouchDown(Vector2 /*pos*/) {}
    virtual void OnTap(Vector2 /*pos*/) {}
    virtual void OnSwipeStart(const Engine::SwipeInfo& /*info*/) {}
    virtual void OnSwipe(const Engine::SwipeInfo& /*info*/) {}
    virtual void OnSwipeEnd(const Engine::SwipeInfo& /*info*/) {}

    Ref<ZereController> m_Zere;

private:
    void EnableStep();
    static TouchpadSlots<KuiPanelWithTouchpad> Slots();
    void OnTouchSlot(Vector2 pos) { OnTouch(pos); }
    void OnTouchUpSlot(Vector2 pos) { OnTouchUp(pos); }
    void OnTouchDownSlot(Vector2 pos) { OnTouchDown(pos); }
    void OnTapSlot(Vector2 pos) { OnTap(pos); }
    void OnSwipeStartSlot(const Engine::SwipeInfo& info) { OnSwipeStart(info); }
    void OnSwipeSlot(const Engine::SwipeInfo& info) { OnSwipe(info); }
    void OnSwipeEndSlot(const Engine::SwipeInfo& info) { OnSwipeEnd(info); }

    bool m_SettedTouchpadListener = false;

    REFLECT(KuiPanelWithTouchpad, KuiPanel)
};

}  // namespace Korvex
