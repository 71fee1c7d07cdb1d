#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

enum class Key {
    Back,  ///< Escape on a keyboard.
    Return,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The mouse's buttons. The left one is also finger 0.
enum class MouseButton { Left, Right, Middle };

/// One finger during one frame. Positions are pixels of the virtual screen, from its bottom-left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 start;
    float seconds = 0;       ///< Unscaled time since it went down.
    bool fromWheel = false;  ///< One of the two fingers of a wheel pinch, which widgets ignore.
};

/// Fingers and keys. The state changes only at the start of a frame; the left mouse button is finger 0.
namespace Input {

/// The fingers that are down, and those lifted in this frame, oldest first.
const std::vector<Touch>& Touches();
int TouchCount();

/// The primary pointer is the oldest finger. Without one its position is where the mouse or a finger was last.
Vector2 PointerPosition();
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();

bool KeyWentDown(Key key);
bool KeyIsDown(Key key);

bool MouseButtonWentDown(MouseButton button);
bool MouseButtonIsDown(MouseButton button);
/// The wheel's turn in this frame, in steps (positive away from the user), whatever used it.
float WheelSteps();

/// A key press (repeats included) or, when `text` is not empty, typed text.
struct Keystroke {
    Key key = Key::Space;
    std::string text;
};
/// This frame's keystrokes, in order.
const std::vector<Keystroke>& Keystrokes();
/// What the input method is still composing.
const std::string& Composition();

/// Whether a text field has the focus; the window runs the input method only then.
bool WantsText();
void SetWantsText(bool wanted);

// What the window and the test driver feed in. Events take effect at the next frame (or the first that reaches their
// stamped moment), in order; a finger that is pressed and released between two frames is down for one frame.
void Press(Vector2 pixel, int finger = 0);
void Move(Vector2 pixel, int finger = 0);
void Release(Vector2 pixel, int finger = 0);
/// The right and middle buttons, which move no finger; the left one is `Press` and `Release` of finger 0.
void PressButton(MouseButton button, Vector2 pixel);
void ReleaseButton(MouseButton button, Vector2 pixel);
/// Scrolls the list under the pointer; anywhere else it is a two-finger pinch, apart for positive steps.
void TurnWheel(float steps);
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string text);
void Compose(std::string text);
/// Whether fed events are still waiting for a frame.
bool HasPendingEvents();
/// Stamps the events fed from now on with the moment at which they happened, in seconds of `Time::Real`: each is read
/// in the first frame whose input is read at or after that moment, so that a press made between two frames counts in
/// the frame of its own moment. NaN, as at the start, stamps none: they are read in the next frame.
void SetFeedMoment(double realSeconds);
/// The latest moment, in seconds of `Time::Real`, whose events the next frame reads, where the program's loop runs
/// that frame later than the moments it plays: events stamped after it wait for a later frame. Unset, it is the
/// moment at which the frame reads its input. Holds for that one frame.
void ReadEventsUntil(double realSeconds);

/// Who sees each frame's input before the gesture listeners. The widget toolkit has the one instance.
struct FirstReceiver {
    /// `onWheel` tells whether it used the turn.
    FirstReceiver(void (*onFrame)(), bool (*onWheel)(float steps));
};

}  // namespace Input
}  // namespace Engine
