/*
 * Forwards touch pad events to the user controller it holds, and remembers whether a finger is
 * down and where, so a controller set in mid-touch can carry on from there. That state is kept
 * even while no controller is set.
 */
#include "src/match/input/UserControlListener.h"

namespace Korvex {

REGISTER_AS(InGameControlManager::UserControlListener, "InGameControlManager.UserControlListener")

void InGameControlManager::UserControlListener::SetController(std::shared_ptr<UserControlInterface> controller) {
    m_Controller = std::move(controller);
    // A null controller is accepted and simply stops the forwarding.
    if (m_Controller) m_Controller->OnSet(m_IsTouch, m_TouchPos);
}

void InGameControlManager::UserControlListener::OnTouchDown(Vector2 pos) {
    m_IsTouch = true;
    // Stored before forwarding, so a controller set from within the handler would receive the
    // current touch.
    m_TouchPos = pos;
    if (m_Controller) m_Controller->OnTouchDown(pos);
}

void InGameControlManager::UserControlListener::OnTouch(Vector2 pos) {
    m_TouchPos = pos;
    if (m_Controller) m_Controller->OnTouch(pos);
}

void InGameControlManager::UserControlListener::OnTouchUp(Vector2 pos) {
    m_IsTouch = false;
    m_TouchPos = pos;
    if (m_Controller) m_Controller->OnTouchUp(pos);
}

void InGameControlManager::UserControlListener::OnTap(Vector2 pos) {
    // The position is not stored: a tap carries pixels, while m_TouchPos holds a stick vector.
    if (m_Controller) m_Controller->OnTap(pos);
}

void InGameControlManager::UserControlListener::OnSwipeStart(const Engine::SwipeInfo& swipe) {
    if (m_Controller) m_Controller->OnSwipeStart(swipe);
}

void InGameControlManager::UserControlListener::OnSwipe(const Engine::SwipeInfo& swipe) {
    if (m_Controller) m_Controller->OnSwipe(swipe);
}

void InGameControlManager::UserControlListener::OnSwipeEnd(const Engine::SwipeInfo& swipe) {
    if (m_Controller) m_Controller->OnSwipeEnd(swipe);
}

}  // namespace Korvex
