/*
 * Queues what the window feeds in and turns it, once a frame, into the state that the query
 * functions read. The feeding functions only add to the pending queue; Step clears what belonged
 * to the last frame, then applies events in order until one is stamped too late or must wait. The
 * first receiver then sees the frame, and after it the gestures. All of this shares s_State, so
 * the answers about fingers, keys and buttons stay the same between two steps.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <utility>

#include "engine/base/Reset.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine::Input {
namespace {

// Fingers from 100 upwards count as the wheel's pinch, so real ones need lower numbers.
constexpr int kPinchFingers[] = {100, 101};
constexpr float kPinchHalfSpan = 120;
constexpr float kPinchPerStep = 20;

enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text, Composition, ButtonDown, ButtonUp };

// One fed event. The kind decides which of the other fields count; the rest keep their defaults.
struct RawEvent {
    Kind kind;
    int finger = 0;
    Vector2 pixel{};
    float steps = 0;
    Key key = Key::Space;
    std::string text{};
    MouseButton button = MouseButton::Left;
    /// When it happened, in seconds of Time::Real; NaN for the next frame.
    double at = std::numeric_limits<double>::quiet_NaN();
};

struct State {
    std::deque<RawEvent> pending;
    // New fingers go to the back, so the front one is the oldest and serves as the primary
    // pointer.
    std::vector<Touch> touches;
    Vector2 pointer;
    std::vector<Key> heldKeys;
    std::vector<Key> newKeys;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    bool wantsText = false;
    // The right and middle buttons: held, and pressed in this frame.
    std::array<bool, 3> heldButtons{};
    std::array<bool, 3> newButtons{};
    float wheel = 0;
    /// The stamp of the events fed from now on, and the moment that the next frame's input stands for.
    double feedMoment = std::numeric_limits<double>::quiet_NaN();
    double readUntil = std::numeric_limits<double>::quiet_NaN();
};
Resettable<State> s_State;

// Set by FirstReceiver and kept outside State. Null means that nobody comes before the gestures.
void (*s_FirstOnFrame)() = nullptr;
bool (*s_FirstOnWheel)(float) = nullptr;

bool Contains(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

// The pointer leads into the vector, so it holds only until a touch is added or erased.
Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(s_State->touches, finger, &Touch::finger);
    return found == s_State->touches.end() ? nullptr : &*found;
}

/// Puts two fingers down around the pointer, spreads them and lifts them, ahead of whatever else is waiting.
void QueuePinch(float steps) {
    // Half the final gap between the fingers. One step away from the user takes it from 120 to 140
    // pixels, a pinch of 40 in all; one step back takes it to 100. The floor of 20 keeps the
    // fingers from meeting or crossing on a large turn.
    const float spread = std::max(kPinchPerStep, kPinchHalfSpan + steps * kPinchPerStep);
    std::vector<RawEvent> events;
    for (const Kind kind : {Kind::Press, Kind::Move, Kind::Release}) {
        const Vector2 offset(kind == Kind::Press ? kPinchHalfSpan : spread, 0);
        events.push_back({kind, kPinchFingers[0], s_State->pointer - offset});
        events.push_back({kind, kPinchFingers[1], s_State->pointer + offset});
    }
    // These events carry no stamp, so no feed moment holds them back. At the front of the queue
    // they finish before a later press can mix with them.
    s_State->pending.insert(s_State->pending.begin(), events.begin(), events.end());
}

/// A finger shows each of its phases for a frame of its own.
bool MustWait(const RawEvent& event) {
    // A button pressed and released between two frames is down for one frame.
    if (event.kind == Kind::ButtonUp) return s_State->newButtons[static_cast<size_t>(event.button)];
    // Keys, text, the wheel and button presses never wait.
    if (event.kind != Kind::Press && event.kind != Kind::Move && event.kind != Kind::Release) return false;
    const Touch* touch = FindTouch(event.finger);
    if (!touch) return false;
    // A finger that just went down must show Began before it moves, and one that just lifted must
    // be removed by the next Step before it can be pressed again.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return true;
    // Without this the lift would overwrite Moved. A press, a move and a release fed together
    // therefore take three frames.
    return event.kind == Kind::Release && touch->phase == TouchPhase::Moved;
}

void ApplyToFinger(const RawEvent& event) {
    // The wheel's fingers leave the pointer where the mouse put it.
    if (event.finger < kPinchFingers[0]) s_State->pointer = event.pixel;
    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        // A move without a press, such as a hovering mouse, only changes the pointer. A release of
        // an unknown finger does no more either.
        if (event.kind == Kind::Press) {
            s_State->touches.push_back({event.finger, TouchPhase::Began, event.pixel, Vector2(), event.pixel});
            s_State->touches.back().fromWheel = event.finger >= kPinchFingers[0];
        }
        return;
    }
    if (event.pixel != touch->position) touch->phase = TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10. A release
    // at a new place keeps its last movement too, though its phase becomes Ended.
    touch->delta += event.pixel - touch->position;
    touch->position = event.pixel;
    if (event.kind == Kind::Release) touch->phase = TouchPhase::Ended;
}

void Apply(RawEvent event) {
    State& state = *s_State;
    switch (event.kind) {
        case Kind::Press:
        case Kind::Move:
        case Kind::Release: ApplyToFinger(event); break;
        case Kind::ButtonDown:
        case Kind::ButtonUp: {
            const auto index = static_cast<size_t>(event.button);
            const bool down = event.kind == Kind::ButtonDown;
            // Only the change from up to down counts as new; a repeated press of a held button
            // does not.
            if (down && !state.heldButtons[index]) state.newButtons[index] = true;
            state.heldButtons[index] = down;
            state.pointer = event.pixel;
            break;
        }
        case Kind::Wheel:
            state.wheel += event.steps;
            // The receiver is asked only while no finger is down, and a pinch follows only if it
            // declines. WheelSteps reports the turn in either case.
            if (state.touches.empty() && !(s_FirstOnWheel && s_FirstOnWheel(event.steps))) QueuePinch(event.steps);
            break;
        case Kind::KeyDown:
            // A repeat of a held key adds a keystroke below but does not count as going down
            // again.
            if (!Contains(state.heldKeys, event.key)) {
                state.heldKeys.push_back(event.key);
                state.newKeys.push_back(event.key);
            }
            state.keystrokes.push_back({event.key, {}});
            break;
        case Kind::KeyUp: std::erase(state.heldKeys, event.key); break;
        case Kind::Text:
            // Arriving text replaces what was being composed, and empty text just ends the
            // composition.
            state.composition.clear();
            if (!event.text.empty()) state.keystrokes.push_back({Key::Space, std::move(event.text)});
            break;
        case Kind::Composition: state.composition = std::move(event.text); break;
    }
}

// Runs one frame of input. Clearing comes first, so that whatever the events below set lasts
// exactly until the next Step.
void Step() {
    State& state = *s_State;
    state.newKeys.clear();
    state.keystrokes.clear();
    state.newButtons = {};
    state.wheel = 0;
    // These were shown as Ended during the last frame. They go before events are read, which lets
    // the same finger go down again in this one.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vector2();
        // Added before new events are applied, so a finger starts at 0 seconds in the frame of its
        // press.
        touch.seconds += Time::UnscaledDelta();
    }
    // Taking the limit also resets it, so it holds for this frame alone.
    const double until = std::exchange(state.readUntil, std::numeric_limits<double>::quiet_NaN());
    // An unstamped event has NaN, for which the comparison below is false, so it is never too
    // late.
    const double readAt = std::isnan(until) ? Time::Real() : until;
    // Events keep their order: one stamped after this frame's moment holds back those fed after it.
    while (!state.pending.empty() && !(state.pending.front().at > readAt) && !MustWait(state.pending.front())) {
        RawEvent event = std::move(state.pending.front());
        state.pending.pop_front();
        Apply(std::move(event));
    }
    if (s_FirstOnFrame) s_FirstOnFrame();
    Gestures::Recognise(state.touches);
}

FrameStep s_Step{FramePhase::Input, Step};

bool PrimaryIs(TouchPhase phase) {
    return !s_State->touches.empty() && s_State->touches.front().phase == phase;
}

}  // namespace

const std::vector<Touch>& Touches() {
    return s_State->touches;
}
int TouchCount() {
    return static_cast<int>(s_State->touches.size());
}

Vector2 PointerPosition() {
    return s_State->touches.empty() ? s_State->pointer : s_State->touches.front().position;
}
bool PointerWentDown() {
    return PrimaryIs(TouchPhase::Began);
}
bool PointerIsDown() {
    // In the frame of the lift the touch is still listed, but the pointer no longer counts as
    // down.
    return !s_State->touches.empty() && !PointerWentUp();
}
bool PointerWentUp() {
    return PrimaryIs(TouchPhase::Ended);
}

bool MouseButtonWentDown(MouseButton button) {
    if (button == MouseButton::Left) return PointerWentDown();
    return s_State->newButtons[static_cast<size_t>(button)];
}
bool MouseButtonIsDown(MouseButton button) {
    if (button == MouseButton::Left) return !s_State->touches.empty() && FindTouch(0) != nullptr;
    return s_State->heldButtons[static_cast<size_t>(button)];
}
float WheelSteps() {
    return s_State->wheel;
}

bool KeyWentDown(Key key) {
    return Contains(s_State->newKeys, key);
}
bool KeyIsDown(Key key) {
    return Contains(s_State->heldKeys, key);
}
const std::vector<Keystroke>& Keystrokes() {
    return s_State->keystrokes;
}
const std::string& Composition() {
    return s_State->composition;
}

bool WantsText() {
    return s_State->wantsText;
}

// Takes effect at once rather than through the queue. Dropping the composition keeps half-composed
// text from carrying over when the focus changes.
void SetWantsText(bool wanted) {
    s_State->wantsText = wanted;
    s_State->composition.clear();
}

namespace {

// Puts the current feed moment on the event, whatever stamp it came with.
void Feed(RawEvent event) {
    event.at = s_State->feedMoment;
    s_State->pending.push_back(std::move(event));
}

}  // namespace

void Press(Vector2 pixel, int finger) {
    Feed({Kind::Press, finger, pixel});
}
void Move(Vector2 pixel, int finger) {
    Feed({Kind::Move, finger, pixel});
}
void Release(Vector2 pixel, int finger) {
    Feed({Kind::Release, finger, pixel});
}

void PressButton(MouseButton button, Vector2 pixel) {
    // The left button is finger 0, so it becomes a touch and goes through the gestures.
    if (button == MouseButton::Left) return Press(pixel);
    Feed({.kind = Kind::ButtonDown, .pixel = pixel, .button = button});
}
void ReleaseButton(MouseButton button, Vector2 pixel) {
    if (button == MouseButton::Left) return Release(pixel);
    Feed({.kind = Kind::ButtonUp, .pixel = pixel, .button = button});
}

void TurnWheel(float steps) {
    auto& pending = s_State->pending;
    // Turns that follow each other directly merge into one event under the first one's stamp: 1
    // step and then 2 make a single pinch of 3 steps.
    if (!pending.empty() && pending.back().kind == Kind::Wheel) {
        pending.back().steps += steps;
    } else {
        Feed({.kind = Kind::Wheel, .steps = steps});
    }
}

void PressKey(Key key) {
    Feed({.kind = Kind::KeyDown, .key = key});
}
void ReleaseKey(Key key) {
    Feed({.kind = Kind::KeyUp, .key = key});
}
void Type(std::string text) {
    Feed({.kind = Kind::Text, .text = std::move(text)});
}
void Compose(std::string text) {
    Feed({.kind = Kind::Composition, .text = std::move(text)});
}
bool HasPendingEvents() {
    return !s_State->pending.empty();
}

void SetFeedMoment(double realSeconds) {
    s_State->feedMoment = realSeconds;
}

void ReadEventsUntil(double realSeconds) {
    s_State->readUntil = realSeconds;
}

// The object itself holds nothing. Its constructor stores both functions for Step and Apply, and a
// second instance would replace the first one's.
FirstReceiver::FirstReceiver(void (*onFrame)(), bool (*onWheel)(float)) {
    s_FirstOnFrame = onFrame;
    s_FirstOnWheel = onWheel;
}

}  // namespace Engine::Input
