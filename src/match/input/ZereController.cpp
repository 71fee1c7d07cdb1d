/*
 * Filters the gesture recogniser's finger and swipe callbacks and passes them on as events shared
 * by all pads. The first finger down is claimed by id; its down, moves and release run through
 * OnTouchDown, OnTouch and OnTouchUp, which drive the virtual stick and the charge timer.
 * Listeners receive the stick's vector, so the order of raising an event and updating the stick
 * matters: a move updates the stick first, while a release raises its events before the stick is
 * zeroed. Recogniser callbacks arrive only between Subscribe and Unsubscribe.
 */
#include "src/match/input/ZereController.h"

#include "engine/base/Reset.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(ZereController)

namespace {

struct Events {
    ZereController::TouchExecutableEvent touchExecutable;
    Engine::Event<Vector2> touchDown;
    Engine::Event<Vector2> touchUp;
    Engine::Event<Vector2> touch;
    Engine::Event<Vector2> skillUse;
    Engine::Event<Vector2> tap;
    Engine::Event<const Engine::SwipeInfo&> swipeStart;
    Engine::Event<const Engine::SwipeInfo&> swipe;
    Engine::Event<const Engine::SwipeInfo&> swipeEnd;
};

// constinit demands constant initialization, so no dynamic initializer in another source file can
// run before this holder is set up.
constinit Engine::Resettable<Events> s_Events;

bool UnableTouchpad() {
    const Ref<UIManager> ui = UIManager::I();
    // With no UI manager, nothing blocks the pad.
    return ui && ui->UnableTouchpad();
}

bool IsPitchingMatch() {
    return InGameManager::IsValid() && InGameExtension::IsPitching(InGameManager::Phase());
}

}  // namespace

void ZereController::TouchExecutableEvent::Add(TouchExecutableHandler handler) {
    if (handler) m_Handlers.push_back(std::move(handler));
}

void ZereController::TouchExecutableEvent::Remove(const TouchExecutableHandler& handler) {
    // The index is tested before it is decremented, so the unsigned counter stops after 0 and an
    // empty list runs no step.
    for (size_t i = m_Handlers.size(); i-- > 0;) {
        if (m_Handlers[i] == handler) {
            m_Handlers.erase(m_Handlers.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

bool ZereController::TouchExecutableEvent::IsEmpty() const {
    return std::none_of(m_Handlers.begin(), m_Handlers.end(), [](const auto& handler) { return bool(handler); });
}

bool ZereController::TouchExecutableEvent::Raise(Vector2 pos) const {
    // A handler may add or remove entries while it runs; looping over the copy keeps the iteration
    // valid, and such changes count from the next raise. Answers are not combined: false followed
    // by true gives true.
    const std::vector<TouchExecutableHandler> handlers = m_Handlers;
    bool result = true;
    for (const TouchExecutableHandler& handler : handlers) {
        if (handler) result = handler(pos);
    }
    return result;
}

ZereController::TouchExecutableEvent& ZereController::onZereTouchExecutable() {
    return s_Events->touchExecutable;
}
Engine::Event<Vector2>& ZereController::onZereTouchDownE() {
    return s_Events->touchDown;
}
Engine::Event<Vector2>& ZereController::onZereTouchUpE() {
    return s_Events->touchUp;
}
Engine::Event<Vector2>& ZereController::onZereTouchE() {
    return s_Events->touch;
}
Engine::Event<Vector2>& ZereController::onZereSkillUseE() {
    return s_Events->skillUse;
}
Engine::Event<Vector2>& ZereController::onZereTapE() {
    return s_Events->tap;
}
Engine::Event<const Engine::SwipeInfo&>& ZereController::onZereSwipeStartE() {
    return s_Events->swipeStart;
}
Engine::Event<const Engine::SwipeInfo&>& ZereController::onZereSwipeE() {
    return s_Events->swipe;
}
Engine::Event<const Engine::SwipeInfo&>& ZereController::onZereSwipeEndE() {
    return s_Events->swipeEnd;
}

bool ZereController::IsControllableTouchpad() {
    return !InGameManager::IsValid() || InGameManager::I()->ControllableTouchpad();
}

void ZereController::BreakTouchpadLink() {
    onZereTouchDownE().Clear();
}

// Forgetting the finger is what stops the old touch: its later moves and release no longer match
// m_fingerId in OnTouchFinger and OnTouchFingerUp. m_isTouch and isChargeDone are left as they
// are.
void ZereController::InvalidateTouchpad() {
    isDuringTouch = false;
    curretnChargeTime = 0;
    m_currentTouchTime = 0;
    m_fingerId = -1;
    if (virtualStick) virtualStick->OnTouchUpArrowAction();
}

// Drops the charge but keeps m_fingerId and m_isTouch, so a touch in progress goes on sending
// moves. With isDuringTouch false, ControlStep builds no new charge until the next touch-down.
// virtualStick must be set, as it is used without a test.
void ZereController::ResetCharge() {
    curretnChargeTime = 0;
    isChargeDone = false;
    isDuringTouch = false;
    virtualStick->HideMoveCircleForced();
    virtualStick->OnTouchUpArrowAction();
}

// Restarts the touch clock and permits charging without raising an event or moving the stick.
// m_isTouch is not set here, so OnTouch still needs an accepted touch-down.
void ZereController::ControlOnTouchDown(Vector2 /*pos*/) {
    m_currentTouchTime = 0;
    isChargeDone = false;
    isDuringTouch = true;
}

void ZereController::OnTouchFingerDown(int fingerId, Vector2 pos) {
    if (m_fingerId != -1) return;
    // The finger is claimed before OnTouchDown decides, so even a refused touch keeps other
    // fingers out until it lifts or InvalidateTouchpad runs.
    m_fingerId = fingerId;
    OnTouchDown(pos);
}

void ZereController::OnTouchFinger(int fingerId, Vector2 pos) {
    if (fingerId == m_fingerId) OnTouch(pos);
}

void ZereController::OnTouchFingerUp(int fingerId, Vector2 pos) {
    if (fingerId != m_fingerId) return;
    // Cleared before the release is handled, so listeners of the release events already read -1
    // from FingerId().
    m_fingerId = -1;
    OnTouchUp(pos);
}

void ZereController::OnTouchDown(Vector2 pos) {
    const TouchExecutableEvent& veto = onZereTouchExecutable();
    if (!veto.IsEmpty() && !veto.Raise(pos)) return;
    if (UnableTouchpad()) return;
    m_RequestCenterUpdate = false;
    m_LastTouchPosition = Vector3(pos.x, pos.y, 0);
    // Each accepted touch starts its own swipe check: a short swipe of an earlier touch holds nothing back.
    m_SwipeChecking = false;
    if (IsControllableTouchpad()) onZereTouchDownE().Raise(virtualStick->StickDirection());
    virtualStick->OnTouchDown(pos);
    // These are set after the event, so they override what a listener did to them by calling
    // ResetCharge or InvalidateTouchpad. The charge time is not cleared here: each path through
    // OnTouchUp does that.
    m_currentTouchTime = 0;
    isChargeDone = false;
    isDuringTouch = true;
    m_FirstTouchFlag = true;
    m_isTouch = true;
}

void ZereController::OnTouch(Vector2 pos) {
    if (UnableTouchpad() || !m_isTouch) return;
    // Done ahead of the swipe test, so a requested re-centring is not delayed by it. When the move
    // then reaches the stick, centre and finger coincide and the vector is zero.
    if (m_RequestCenterUpdate) {
        virtualStick->ResetCenterPosition(pos);
        m_RequestCenterUpdate = false;
    }
    // While a swipe is being checked, the stick keeps its last vector and neither the timers nor
    // the touch event run.
    if (m_SwipeChecking) return;
    virtualStick->OnTouch(pos);
    if (!IsControllableTouchpad()) return;
    // Runs before the event, so listeners see this frame's touch time and charge state.
    ControlStep();
    onZereTouchE().Raise(virtualStick->StickDirection());
}

void ZereController::ControlStep() {
    // This return skips the timers and Move() only; OnTouch still raises the touch event
    // afterwards.
    if (IsInvalidOnTouch()) {
        virtualStick->SetVirtualStickDisp(false);
        return;
    }
    const bool pitching = IsPitchingMatch();
    const float delta = TimeManager::DeltaTime3D();
    m_currentTouchTime += delta;
    const Ref<InGameCameraController> camera =
        InGameCameraController::IsValid() ? InGameCameraController::I() : nullptr;
    // Charging needs the PitcherSub view when a camera exists; without a camera the pitching phase
    // is enough.
    if (pitching && (!camera || camera->Current() == InGameCameraController::CameraViewType::PitcherSub)) {
        if (!isChargeDone && isDuringTouch) {
            // The time is tested before this frame is added, so completion comes one step after
            // the sum passes the limit. At 1/60 s a frame, 11 steps give about 0.183, above 0.18,
            // and the 12th sets isChargeDone.
            if (curretnChargeTime > ChargeShortTime) {
                isChargeDone = true;
                virtualStick->OnTouchUpArrowAction();
                virtualStick->SetIsCharging(false);
                virtualStick->StartTouchpadAnime();
            } else {
                virtualStick->SetIsCharging(true);
            }
            curretnChargeTime += delta;
        }
    }
    virtualStick->SetIsCharging(false);
    virtualStick->UpdatePowerStick();
    Move();
    if (!virtualStick->IsDispVirtualStick()) virtualStick->SetVirtualStickDisp(true);
}

void ZereController::OnTouchUp(Vector2 pos) {
    // Cleared before any event, so listeners already see IsTouching() as false.
    m_isTouch = false;
    if (UnableTouchpad()) {
        InvalidateTouchpad();
        return;
    }
    if (isChargeDone) {
        if (IsControllableTouchpad()) {
            // Both events must come before virtualStick->OnTouchUp below, which zeroes the vector
            // they carry. ResetCharge follows them, so IsChargeDone() is still true for their
            // listeners.
            onZereSkillUseE().Raise(virtualStick->StickDirection());
            onZereTouchUpE().Raise(virtualStick->StickDirection());
        }
        ResetCharge();
    } else {
        if (IsControllableTouchpad()) {
            virtualStick->OnTouchUpArrowAction();
            onZereTouchUpE().Raise(virtualStick->StickDirection());
        }
        InvalidateTouchpad();
    }
    if (m_currentTouchTime < EnableNormalTapTime) onZereTapE().Raise(pos);
    virtualStick->OnTouchUp(pos);
    m_RequestCenterUpdate = false;
}

void ZereController::OnSwipeStart(const Engine::SwipeInfo& swipe) {
    if (UnableTouchpad()) return;
    if (IsPitchingMatch() && FileManager::GetPitcherInputMode() == FileManager::PitcherInputMode::PitchingTwoStep &&
        m_FirstTouchFlag) {
        m_SwipeChecking = true;
        m_SwipeCheckTimer = 0;
        m_FirstTouchFlag = false;
    }
    onZereSwipeStartE().Raise(swipe);
}

void ZereController::OnSwiping(const Engine::SwipeInfo& /*swipe*/) {
    if (UnableTouchpad() || !m_SwipeChecking) return;
    // Frame times are summed until they exceed kSwipeCheckTime: at 0.04 s a frame the third call
    // reaches 0.12 and lets OnTouch move the stick again.
    m_SwipeCheckTimer += TimeManager::DeltaTime3D();
    if (m_SwipeCheckTimer > kSwipeCheckTime) m_SwipeChecking = false;
}

void ZereController::OnSwipeEnd(const Engine::SwipeInfo& swipe) {
    if (UnableTouchpad()) return;
    onZereSwipeEndE().Raise(swipe);
}

void ZereController::OnSwipe(const Engine::SwipeInfo& swipe) {
    if (IsInvalidOnTouch()) {
        virtualStick->SetVirtualStickDisp(false);
        return;
    }
    onZereSwipeE().Raise(swipe);
}

void ZereController::OnStarted() {
    InvalidateTouchpad();
}

void ZereController::OnEnabled() {
    // Registers only if no pad is set, so a second one enabled later does not replace the first.
    if (InGameManager::IsValid() && !InGameManager::I()->Touchpad()) InGameManager::I()->SetTouchpad(this);
    Subscribe();
}

void ZereController::OnDisabled() {
    Unsubscribe();
}

void ZereController::OnAppPause(bool isPaused) {
    if (isPaused) {
        Unsubscribe();
    } else {
        // Listening resumes a frame later, through the routine.
        StartRoutine(ResumeNextFrame());
    }
}

Routine ZereController::ResumeNextFrame() {
    co_await NextFrame();
    Subscribe();
    // A finger lifted while unsubscribed sends no release here. Were its id kept,
    // OnTouchFingerDown would refuse new fingers.
    InvalidateTouchpad();
}

void ZereController::Subscribe() {
    // Both OnEnabled and the resume routine can get here; the flag stops handlers being added
    // twice.
    if (m_eventsEnabled) return;
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.FingerMove.Add(this, &ZereController::OnTouchFinger);
    gestures.FingerUp.Add(this, &ZereController::OnTouchFingerUp);
    gestures.FingerDown.Add(this, &ZereController::OnTouchFingerDown);
    gestures.Swipe.Add(this, &ZereController::OnSwipeSlot);
    gestures.SwipeStart.Add(this, &ZereController::OnSwipeStartSlot);
    gestures.SwipeEnd.Add(this, &ZereController::OnSwipeEndSlot);
    gestures.Swiping.Add(this, &ZereController::OnSwipingSlot);
    gestures.ShortTap.Add(this, &ZereController::OnShortTapSlot);
    gestures.LongTap.Add(this, &ZereController::OnLongTap);
    m_eventsEnabled = true;
}

void ZereController::Unsubscribe() {
    if (!m_eventsEnabled) return;
    Engine::Gestures& gestures = Engine::Gestures::Events();
    // This list must mirror the one in Subscribe: a handler added there but not removed here would
    // stay registered after the pad is disabled.
    gestures.FingerMove.Remove(this, &ZereController::OnTouchFinger);
    gestures.FingerUp.Remove(this, &ZereController::OnTouchFingerUp);
    gestures.FingerDown.Remove(this, &ZereController::OnTouchFingerDown);
    gestures.Swipe.Remove(this, &ZereController::OnSwipeSlot);
    gestures.SwipeStart.Remove(this, &ZereController::OnSwipeStartSlot);
    gestures.SwipeEnd.Remove(this, &ZereController::OnSwipeEndSlot);
    gestures.Swiping.Remove(this, &ZereController::OnSwipingSlot);
    gestures.ShortTap.Remove(this, &ZereController::OnShortTapSlot);
    gestures.LongTap.Remove(this, &ZereController::OnLongTap);
    m_eventsEnabled = false;
}

}  // namespace Korvex
