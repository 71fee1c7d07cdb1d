#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct Touch;

/// A quick, straight stroke of one finger. Points are pixels.
struct SwipeInfo {
    Vector2 startPoint;
    Vector2 endPoint;
    Vector2 direction;  ///< From start to end, not normalised.
    float angle = 0;    ///< Degrees anticlockwise from +x, in [0, 360).
    float duration = 0;
    float speed = 0;  ///< Pixels a second.
    int finger = 0;
};

struct TapInfo {
    Vector2 position;
    int finger = 0;
};

/// What the fingers do, raised at the start of the frame, after the widgets have had their turn. Listen with
/// `Gestures::Events().FingerDown.Add(this, &X::Handle)`.
struct Gestures {
    Event<int, Vector2> FingerDown;
    /// Every frame after the first while the finger is held, moving or not.
    Event<int, Vector2> FingerMove;
    Event<int, Vector2> FingerUp;

    // The same three without the finger.
    Event<Vector2> TouchDown;
    Event<Vector2> TouchMove;
    Event<Vector2> TouchUp;

    Event<const SwipeInfo&> SwipeStart;
    /// Every frame from the start of a stroke to its end.
    Event<const SwipeInfo&> Swiping;
    /// The finger has stopped, turned or lifted.
    Event<const SwipeInfo&> SwipeEnd;
    /// Follows SwipeEnd when the stroke was long and quick enough.
    Event<const SwipeInfo&> Swipe;

    Event<Vector2> ShortTap;
    Event<const TapInfo&> LongTap;
    /// By how many pixels two fingers have moved apart in this frame.
    Event<float> Pinch;

    static Gestures& Events();
    /// Raises the events of one frame; the input step calls it.
    static void Recognise(const std::vector<Touch>& touches);
};

}  // namespace Engine
