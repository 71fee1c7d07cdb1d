/*
 * Stores a callback for each kind of touch event and passes the event's data to it unchanged. The
 * callbacks return nothing, so none can hold an event back from the base listener, which runs
 * after them.
 */
#include "src/match/input/pitching/parts/UIOPitchingTouchpadListener.h"

namespace Korvex {

REGISTER(UIOPitchingTouchpadListener)

void UIOPitchingTouchpadListener::SetupCallback(TouchCallback onTouchDown, TouchCallback onTouch,
                                                TouchCallback onTouchUp, SwipeCallback onSwipe) {
    // All four are replaced together: an empty argument removes the earlier callback, and that
    // event then goes to the base listener alone.
    m_OnTouchDownCallback = std::move(onTouchDown);
    m_OnTouchCallback = std::move(onTouch);
    m_OnTouchUpCallback = std::move(onTouchUp);
    m_OnSwipeCallback = std::move(onSwipe);
}

void UIOPitchingTouchpadListener::OnTouch(Vector2 pos) {
    if (m_OnTouchCallback) m_OnTouchCallback(pos);
    TouchpadListener::OnTouch(pos);
}

void UIOPitchingTouchpadListener::OnTouchUp(Vector2 pos) {
    if (m_OnTouchUpCallback) m_OnTouchUpCallback(pos);
    TouchpadListener::OnTouchUp(pos);
}

void UIOPitchingTouchpadListener::OnTouchDown(Vector2 pos) {
    if (m_OnTouchDownCallback) m_OnTouchDownCallback(pos);
    TouchpadListener::OnTouchDown(pos);
}

void UIOPitchingTouchpadListener::OnSwipe(const Engine::SwipeInfo& swipe) {
    if (m_OnSwipeCallback) m_OnSwipeCallback(swipe);
    TouchpadListener::OnSwipe(swipe);
}

}  // namespace Korvex
