/*
 * Connects the global gesture recogniser to controllers driven by touch. While enabled, a
 * controller's private raw methods receive the events and forward them to virtual slots, so a
 * subclass changes its response by overriding a slot and leaves the subscriptions alone. Enabling
 * and disabling must stay exact mirrors.
 */
#include "src/match/input/ControllerBase.h"

#include "src/match/input/VirtualStick.h"

namespace Korvex {

REGISTER(ControllerBase, UserControllerBase)

bool ControllerBase::Thinking() {
    // Sensors are refreshed before hate, so an override of the second step can rely on the first.
    // UserControllerBase replaces this method and runs neither step.
    UpdateSensorInside();
    UpdateHate();
    return false;
}

void UserControllerBase::OnCompleteTouchAttack(Ref<SceneObject> object) {
    if (object) Destroy(object);
}

void UserControllerBase::OnEnabled() {
    ControllerBase::OnEnabled();
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchMove.Add(this, &UserControllerBase::OnTouchRaw);
    gestures.TouchUp.Add(this, &UserControllerBase::OnTouchUpRaw);
    gestures.TouchDown.Add(this, &UserControllerBase::OnTouchDownRaw);
    gestures.Swipe.Add(this, &UserControllerBase::OnSwipeRaw);
    gestures.SwipeStart.Add(this, &UserControllerBase::OnSwipeStartRaw);
    gestures.SwipeEnd.Add(this, &UserControllerBase::OnSwipeEndRaw);
    gestures.Swiping.Add(this, &UserControllerBase::OnSwipingRaw);
    gestures.ShortTap.Add(this, &UserControllerBase::OnShortTapRaw);
    // Long tap has no raw forwarder: it is bound straight to a non-virtual method, so a subclass
    // cannot override its handling.
    gestures.LongTap.Add(this, &UserControllerBase::OnLongTap);
}

void UserControllerBase::OnDisabled() {
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchMove.Remove(this, &UserControllerBase::OnTouchRaw);
    gestures.TouchUp.Remove(this, &UserControllerBase::OnTouchUpRaw);
    gestures.TouchDown.Remove(this, &UserControllerBase::OnTouchDownRaw);
    gestures.Swipe.Remove(this, &UserControllerBase::OnSwipeRaw);
    gestures.SwipeStart.Remove(this, &UserControllerBase::OnSwipeStartRaw);
    gestures.SwipeEnd.Remove(this, &UserControllerBase::OnSwipeEndRaw);
    gestures.Swiping.Remove(this, &UserControllerBase::OnSwipingRaw);
    gestures.ShortTap.Remove(this, &UserControllerBase::OnShortTapRaw);
    gestures.LongTap.Remove(this, &UserControllerBase::OnLongTap);
}

}  // namespace Korvex
