#pragma once

#include "engine/input/Gestures.h"
#include "src/Prelude.h"

namespace Korvex {

/// What a user controller takes from the match's touch listener. Down, touch and up carry the pad's stick vector; a
/// tap carries the release's pixel position.
class UserControlInterface {
public:
    virtual ~UserControlInterface() = default;

    /// The listener has taken this controller, with the touch in progress if any.
    virtual void OnSet(bool isTouch, Vector2 touchPos) = 0;
    virtual void OnTap(Vector2 pos) = 0;
    virtual void OnTouchDown(Vector2 pos) = 0;
    virtual void OnTouch(Vector2 pos) = 0;
    virtual void OnTouchUp(Vector2 pos) = 0;
    virtual void OnSwipeStart(const Engine::SwipeInfo& swipe) = 0;
    virtual void OnSwipe(const Engine::SwipeInfo& swipe) = 0;
    virtual void OnSwipeEnd(const Engine::SwipeInfo& swipe) = 0;
    virtual void ClearTouchParam() = 0;
};

}  // namespace Korvex
