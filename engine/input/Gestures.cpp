/*
 * Turns each frame's list of touches into finger, tap, swipe and pinch events. Recognise raises
 * the plain finger events first, then hands each touch with its FingerTrack to TrackSwipe and
 * TrackTap, and last compares two fingers for a pinch. A track lives in s_Tracks from the first
 * frame of its finger to the one in which it lifts. Swipe durations add up frame times, so
 * Recognise has to run once a frame.
 */
#include "engine/input/Gestures.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "engine/base/Reset.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kTapSlack = 16;
constexpr float kShortTapSeconds = 0.25f;
constexpr float kLongTapSeconds = 0.6f;
constexpr float kSwipeMinSpeed = 300;
constexpr float kSwipeMinLength = 30;
constexpr float kSwipeMaxSeconds = 0.5f;
constexpr float kSwipeMinStraightness = 0.8f;  // cosine of the sharpest turn

// What must be remembered of a finger between frames. Both flags latch until it lifts: a finger
// that strays and comes back is still no tap.
struct FingerTrack {
    bool strayed = false;
    bool longTapped = false;
    std::optional<SwipeInfo> swipe;
};

Resettable<Gestures> s_Events;
Resettable<std::map<int, FingerTrack>> s_Tracks;

void Extend(SwipeInfo& swipe, Vector2 point) {
    swipe.endPoint = point;
    swipe.direction = point - swipe.startPoint;
    const float degrees = std::atan2(swipe.direction.y, swipe.direction.x) * 180 / std::numbers::pi_v<float>;
    // atan2 gives -180 to 180 degrees. A stroke straight down is -90, which becomes 270; one to
    // the right is 0, becomes 360 and wraps to 0.
    swipe.angle = std::fmod(degrees + 360, 360.f);
    swipe.duration += Time::UnscaledDelta();
    swipe.speed = swipe.direction.Length() / swipe.duration;
}

// Copies the swipe and clears the track before raising anything, so the stroke is already over
// when the listeners run.
void EndSwipe(FingerTrack& track) {
    const SwipeInfo swipe = *track.swipe;
    track.swipe.reset();
    s_Events->SwipeEnd.Raise(swipe);
    if (swipe.direction.Length() >= kSwipeMinLength && swipe.duration <= kSwipeMaxSeconds) s_Events->Swipe.Raise(swipe);
}

void TrackSwipe(const Touch& touch, FingerTrack& track) {
    // The least speed as a distance for this frame: at 60 frames a second, more than 5 pixels.
    const bool quick = touch.delta.Length() > kSwipeMinSpeed * Time::UnscaledDelta();
    if (track.swipe) {
        // Compares this frame's movement with the stroke up to the last frame. A cosine of 0.8
        // allows a turn of about 37 degrees.
        const float straightness = Vector2::Dot(track.swipe->direction.Normalized(), touch.delta.Normalized());
        if (quick && straightness >= kSwipeMinStraightness) {
            Extend(*track.swipe, touch.position);
            s_Events->Swiping.Raise(*track.swipe);
        } else {
            EndSwipe(track);
        }
    } else if (quick) {
        track.swipe.emplace();
        track.swipe->finger = touch.finger;
        // Starts where the finger was a frame ago, so that the first Extend already has a length
        // and a duration.
        track.swipe->startPoint = touch.position - touch.delta;
        Extend(*track.swipe, touch.position);
        s_Events->SwipeStart.Raise(*track.swipe);
    }
    if (track.swipe && touch.phase == TouchPhase::Ended) EndSwipe(track);
}

void TrackTap(const Touch& touch, FingerTrack& track) {
    track.strayed |= (touch.position - touch.start).Length() > kTapSlack;
    if (track.strayed || track.longTapped) return;
    // A finger held for 0.4 seconds and lifted is neither tap: too long for the short one, too
    // brief for the long one.
    if (touch.seconds >= kLongTapSeconds) {
        track.longTapped = true;
        s_Events->LongTap.Raise(TapInfo{touch.position, touch.finger});
    } else if (touch.phase == TouchPhase::Ended && touch.seconds <= kShortTapSeconds) {
        s_Events->ShortTap.Raise(touch.position);
    }
}

void RaiseFingerEvents(const Touch& touch) {
    Gestures& events = *s_Events;
    if (touch.phase == TouchPhase::Began) {
        events.FingerDown.Raise(touch.finger, touch.position);
        events.TouchDown.Raise(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        events.FingerUp.Raise(touch.finger, touch.position);
        events.TouchUp.Raise(touch.position);
    } else {
        events.FingerMove.Raise(touch.finger, touch.position);
        events.TouchMove.Raise(touch.position);
    }
}

}  // namespace

Gestures& Gestures::Events() {
    return *s_Events;
}

void Gestures::Recognise(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        RaiseFingerEvents(touch);
        FingerTrack& track = (*s_Tracks)[touch.finger];
        // Fingers that share the screen pinch; they neither tap nor swipe.
        track.strayed |= touches.size() > 1;
        // A second finger prevents new swipes, but one under way is still tracked so that its
        // SwipeEnd comes.
        if (touches.size() == 1 || track.swipe) TrackSwipe(touch, track);
        TrackTap(touch, track);
        if (touch.phase == TouchPhase::Ended) s_Tracks->erase(touch.finger);
    }
    if (touches.size() == 2) {
        const Vector2 span = touches[1].position - touches[0].position;
        // Undoing both deltas gives last frame's span. Fingers now 140 pixels apart that each
        // moved 10 outwards were 120 apart, so the spread is 20.
        const float spread = span.Length() - (span - touches[1].delta + touches[0].delta).Length();
        if (spread != 0) s_Events->Pinch.Raise(spread);
    }
}

}  // namespace Engine
