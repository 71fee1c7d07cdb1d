#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "src/match/input/ControllerBase.h"

namespace Korvex {

/// The handlers by which one listener hears the touch pad's touch, tap and swipe events.
template <class Owner>
struct TouchpadSlots {
    void (Owner::*touch)(Vector2);
    void (Owner::*touchDown)(Vector2);
    void (Owner::*touchUp)(Vector2);
    void (Owner::*tap)(Vector2);
    void (Owner::*swipeStart)(const Engine::SwipeInfo&);
    void (Owner::*swipeEnd)(const Engine::SwipeInfo&);
    void (Owner::*swipe)(const Engine::SwipeInfo&);
};

/// The match's touch pad. It follows one finger of the gesture recogniser, applies the blocks that can refuse a touch,
/// keeps the virtual stick, measures touch time and the charge of a hold, and raises the touch as its own class-wide
/// events, which every touch consumer listens to.
class ZereController final : public UserControllerBase {
public:
    static constexpr float ChargeShortTime = 0.18F;
    static constexpr float EnableNormalTapTime = 0.2F;
    static constexpr float kSwipeCheckTime = 0.1F;

    using TouchExecutableHandler = Callback<bool(Vector2)>;
    using TouchHandler = Engine::Event<Vector2>::Listener;
    using SwipeHandler = Engine::Event<const Engine::SwipeInfo&>::Listener;

    /// A veto: handlers run in order on a copy of the list, and the last one's answer holds. Nobody listening allows.
    class TouchExecutableEvent {
    public:
        void Add(TouchExecutableHandler handler);
        template <class Owner, class F>
        void Add(const Owner& owner, F function) {
            Add(TouchExecutableHandler(Bind(owner, std::move(function))));
        }
        /// Removes the latest entry for the same object and method.
        void Remove(const TouchExecutableHandler& handler);
        template <class Owner, class M>
            requires std::is_member_function_pointer_v<M>
        void Remove(const Owner& owner, M method) {
            Remove(TouchExecutableHandler(Bind(owner, method)));
        }
        bool IsEmpty() const;
        bool Raise(Vector2 pos) const;

    private:
        std::vector<TouchExecutableHandler> m_Handlers;
    };

    // The class-wide events, shared by every dispatcher.

    /// At the start of a touch-down, with its pixel position; false refuses the touch.
    static TouchExecutableEvent& onZereTouchExecutable();
    /// An accepted touch-down, with the stick vector before the stick is reset.
    static Engine::Event<Vector2>& onZereTouchDownE();
    /// A release, with the stick vector.
    static Engine::Event<Vector2>& onZereTouchUpE();
    /// Every frame of an accepted touch, with the stick vector.
    static Engine::Event<Vector2>& onZereTouchE();
    /// The release of a charged touch, before the touch-up, with the stick vector.
    static Engine::Event<Vector2>& onZereSkillUseE();
    /// A release shorter than the tap time, with its pixel position.
    static Engine::Event<Vector2>& onZereTapE();
    static Engine::Event<const Engine::SwipeInfo&>& onZereSwipeStartE();
    static Engine::Event<const Engine::SwipeInfo&>& onZereSwipeE();
    static Engine::Event<const Engine::SwipeInfo&>& onZereSwipeEndE();

    /// Adds or removes the handlers of one listener, all together and always in the same order.
    template <class Owner>
    static void AddListener(Owner* owner, const TouchpadSlots<Owner>& slots) {
        ForEachSlot(slots, [owner](auto& event, auto method) { event.Add(owner, method); });
    }
    template <class Owner>
    static void RemoveListener(Owner* owner, const TouchpadSlots<Owner>& slots) {
        ForEachSlot(slots, [owner](auto& event, auto method) { event.Remove(owner, method); });
    }

    /// The match manager's flag when a match is loaded; else the pad may act.
    static bool IsControllableTouchpad();
    bool IsNormalTap() const { return m_currentTouchTime < EnableNormalTapTime; }
    Vector3 LastTouchDownPosition() const { return m_LastTouchPosition; }
    bool IsChargeDone() const { return isChargeDone; }
    bool IsTouching() const { return m_isTouch; }
    int FingerId() const { return m_fingerId; }

    /// Cancels the current touch: the finger is forgotten and the next one down is followed.
    void InvalidateTouchpad();
    /// The next move makes the finger's position the stick's centre.
    void ResetCenter() { m_RequestCenterUpdate = true; }
    /// Removes every handler of the touch-down event.
    static void BreakTouchpadLink();
    void ResetCharge();
    void ControlInvokeSkill() { ResetCharge(); }
    void ControlOnTouchDown(Vector2 pos);
    bool IsEnableSkill() const { return true; }
    void SetDisplay(bool /*shown*/) {}
    void SwipeAction() {}
    void SetSkillCategoryIcon() {}
    void SetTouchpad() {}
    void OnLongTap(const Engine::TapInfo& /*tap*/) {}

    // The recogniser's per-finger entry points.

    void OnTouchFingerDown(int fingerId, Vector2 pos);
    void OnTouchFinger(int fingerId, Vector2 pos);
    void OnTouchFingerUp(int fingerId, Vector2 pos);

    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnTouchDown(Vector2 pos) override;
    void OnShortTap(Vector2 /*pos*/) override {}
    void OnSwipeStart(const Engine::SwipeInfo& swipe) override;
    void OnSwipeEnd(const Engine::SwipeInfo& swipe) override;
    void OnSwiping(const Engine::SwipeInfo& swipe) override;
    void OnSwipe(const Engine::SwipeInfo& swipe) override;

    void OnStarted() override;
    void OnAppPause(bool isPaused) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class Owner, class Step>
    static void ForEachSlot(const TouchpadSlots<Owner>& slots, Step step) {
        step(onZereTouchE(), slots.touch);
        step(onZereTouchDownE(), slots.touchDown);
        step(onZereTouchUpE(), slots.touchUp);
        step(onZereTapE(), slots.tap);
        step(onZereSwipeStartE(), slots.swipeStart);
        step(onZereSwipeEndE(), slots.swipeEnd);
        step(onZereSwipeE(), slots.swipe);
    }

    void ControlStep();
    void Subscribe();
    void Unsubscribe();
    Routine ResumeNextFrame();

    void OnSwipeSlot(const Engine::SwipeInfo& swipe) { OnSwipe(swipe); }
    void OnSwipeStartSlot(const Engine::SwipeInfo& swipe) { OnSwipeStart(swipe); }
    void OnSwipeEndSlot(const Engine::SwipeInfo& swipe) { OnSwipeEnd(swipe); }
    void OnSwipingSlot(const Engine::SwipeInfo& swipe) { OnSwiping(swipe); }
    void OnShortTapSlot(Vector2 pos) { OnShortTap(pos); }

    bool isChargeDone = false;
    float curretnChargeTime = 0;
    float m_currentTouchTime = 0;
    int m_fingerId = -1;
    bool m_RequestCenterUpdate = false;
    Vector3 m_LastTouchPosition;
    float m_SwipeCheckTimer = 0;
    bool m_SwipeChecking = false;
    bool m_FirstTouchFlag = false;
    bool m_isTouch = false;
    bool m_eventsEnabled = false;

    REFLECT(ZereController, UserControllerBase)
};

}  // namespace Korvex
