/*
 * Turns each call on a handle into work on the track it names, or into nothing once that track is
 * gone. The handle keeps only a weak reference, so every operation locks it first and holds the
 * track for the length of the call, callbacks included. The sequence builders read a start time
 * from the time line and hand it to an insert.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenTrack.h"

namespace Engine {
namespace {

SequenceTrack& TimeLine(const std::shared_ptr<TweenTrack>& track) {
    return static_cast<SequenceTrack&>(*track);
}

}  // namespace

// A nested track that has finished still counts as active, since its sequence may rewind it.
std::shared_ptr<TweenTrack> TweenHandle::Track() const {
    std::shared_ptr<TweenTrack> track = m_Track.lock();
    return track && track->IsActive() ? track : nullptr;
}

TweenOptions* TweenHandle::Options() const {
    const auto track = Track();
    return track ? &track->options : nullptr;
}

void TweenHandle::AssignTarget(Ref<Referable> target) const {
    if (const auto track = Track()) track->SetTarget(std::move(target));
}

bool TweenHandle::IsActive() const {
    return Track() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const auto track = Track();
    return track && !track->paused;
}

float TweenHandle::Duration() const {
    const auto track = Track();
    return track ? track->TotalDuration() : 0;
}

void TweenHandle::Pause() const {
    if (const auto track = Track()) track->paused = true;
}

void TweenHandle::Play() const {
    if (const auto track = Track()) track->paused = false;
}

void TweenHandle::Kill(bool complete) const {
    const auto track = Track();
    if (!track) return;
    // For a tween on its own, completing already kills; the `Kill` below matters for endless and
    // nested ones.
    if (complete) track->Complete(true);
    track->Kill();
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (const auto track = Track()) track->Complete(withCallbacks);
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    const auto track = Track();
    // With 2 s on the time line, a 1 s tween starts at 2 and a following `Join` also starts at 2.
    return track ? Insert(TimeLine(track).BeginAppend(), tween) : *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    const auto track = Track();
    return track ? Insert(TimeLine(track).JoinTime(), tween) : *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
    if (const auto track = Track()) TimeLine(track).Add(time, tween.Track());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto track = Track()) {
        // Puts the join point before the gap, so a following `Join` starts with the interval, not
        // after it.
        TimeLine(track).BeginAppend();
        TimeLine(track).Extend(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    const auto track = Track();
    return track ? InsertCallback(TimeLine(track).BeginAppend(), std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    if (const auto track = Track()) TimeLine(track).Add(time, std::move(action));
    return *this;
}

}  // namespace Engine
