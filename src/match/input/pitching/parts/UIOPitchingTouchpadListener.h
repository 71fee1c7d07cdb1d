#pragma once

#include "src/match/input/TouchpadListener.h"

namespace Korvex {

/// Hands the pad's touches to the pitching panel: each event first reaches the callback installed for it, when there
/// is one, and then the base listener.
class UIOPitchingTouchpadListener final : public TouchpadListener {
public:
    using TouchCallback = Callback<void(Vector2)>;
    using SwipeCallback = Callback<void(const Engine::SwipeInfo&)>;

    void SetupCallback(TouchCallback onTouchDown, TouchCallback onTouch, TouchCallback onTouchUp,
                       SwipeCallback onSwipe);

    void OnTouch(Vector2 pos) override;
    void OnTouchUp(Vector2 pos) override;
    void OnTouchDown(Vector2 pos) override;
    void OnSwipe(const Engine::SwipeInfo& swipe) override;

private:
    TouchCallback m_OnTouchDownCallback;
    TouchCallback m_OnTouchCallback;
    TouchCallback m_OnTouchUpCallback;
    SwipeCallback m_OnSwipeCallback;

    REFLECT(UIOPitchingTouchpadListener, TouchpadListener)
};

}  // namespace Korvex
