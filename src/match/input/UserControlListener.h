#pragma once

#include <memory>

#include "src/match/input/TouchpadListener.h"
#include "src/match/input/UserControlInterface.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex {

/// The match control manager's ear on the touch pad: it keeps the touch in progress and forwards every event to the
/// user controller it holds.
class InGameControlManager::UserControlListener final : public TouchpadListener {
public:
    /// Takes the controller and tells it of the touch in progress.
    void SetController(std::shared_ptr<UserControlInterface> controller);
    void Clear() { m_Controller = nullptr; }
    const std::shared_ptr<UserControlInterface>& Controller() const { return m_Controller; }
    bool IsTouch() const { return m_IsTouch; }

    void OnTouchDown(Vector2 pos) override;
    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnTap(Vector2 pos) override;
    void OnSwipeStart(const Engine::SwipeInfo& swipe) override;
    void OnSwipe(const Engine::SwipeInfo& swipe) override;
    void OnSwipeEnd(const Engine::SwipeInfo& swipe) override;

private:
    bool m_IsTouch = false;
    Vector2 m_TouchPos;
    std::shared_ptr<UserControlInterface> m_Controller;

    REFLECT(UserControlListener, TouchpadListener)
};

}  // namespace Korvex
