/*
 * Keeps a tween's place as a loop number and a position within that loop, and moves it by frame
 * time or on a sequence's orders. Both ways forward meet in `MoveTo`, which prepares once, plays
 * every loop end it crosses and then finishes. `RewindTo` goes back without callbacks. A sequence
 * turns its own position into a time and runs or rewinds its entries to it, so nested tracks never
 * count frames themselves. The revision number lets a step notice that a callback has moved or
 * killed the track under it.
 */
#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/base/Guarded.h"

namespace Engine {
namespace {

/// Absorbs the rounding of summed frame times, so that 0.1 s at 60 frames a second is six frames and not seven.
constexpr float kTimeTolerance = 1e-5f;
// Any negative value would do: `RewindTo` takes it as not begun.
constexpr float kBeforeStart = -1;

// Takes a copy, so the action outlives a callback that replaces the options or makes the entries
// reallocate.
void Notify(Action action) {
    if (action) Guarded(action);
}

}  // namespace

TweenTrack::TweenTrack(float duration) : m_Duration(duration > 0 ? duration : 0) {}

int TweenTrack::LoopCount() const {
    return options.loops < 0 ? std::numeric_limits<int>::max() : std::max(options.loops, 1);
}

float TweenTrack::TotalDuration() const {
    return options.loops < 0 ? std::numeric_limits<float>::infinity() : m_Duration * static_cast<float>(LoopCount());
}

void TweenTrack::SetTarget(Ref<Referable> target) {
    m_Target = target;
    if (m_HasSubject) return;
    m_Subject = target;
    m_HasSubject = true;
}

float TweenTrack::Eased(float progress) const {
    return options.curve ? options.curve(progress) : EvaluateEase(options.ease, progress, options.overshoot);
}

// With 0.5 s loops, 1.2 s counted from loop 1 gives loop 3 at 0.2 s, or the end if there are only
// three loops. An endless track without length advances one loop a call, as no time would ever
// fill it. An infinite length returns early because zero times infinity would make the position
// NaN.
TweenTrack::Place TweenTrack::Locate(int fromLoop, float seconds) const {
    if (m_Duration == 0) return {options.loops < 0 ? m_Place.loop + 1 : LoopCount(), 0};
    if (std::isinf(m_Duration)) return {0, seconds};

    const double loops = std::floor((static_cast<double>(seconds) + kTimeTolerance) / m_Duration);
    if (fromLoop + loops >= LoopCount()) return {LoopCount(), 0};
    // The tolerance can round up to a loop not quite reached, which leaves a tiny negative rest;
    // hence the clamp to 0.
    return {fromLoop + static_cast<int>(loops), std::max(static_cast<float>(seconds - loops * m_Duration), 0.0f)};
}

void TweenTrack::Advance(float seconds) {
    if (DropIfSubjectIsGone() || paused) return;
    if (!m_Prepared) {
        m_Waited += seconds;
        if (m_Waited + kTimeTolerance < options.delay) return;
        // Time beyond the delay is not lost: with a delay of 1 s, 0.9 s waited and a frame of 0.3
        // s, the tween begins at 0.2 s.
        seconds = std::max(m_Waited - options.delay, 0.0f);
    }
    MoveTo(Locate(m_Place.loop, m_Place.position + seconds), true);
}

void TweenTrack::RunTo(float elapsed, bool notify) {
    MoveTo(Locate(0, elapsed), notify);
}

// Goes forward only; `place.loop` equal to the loop count means the end. Without `notify` the
// loops are still rendered one by one, so that a sequence carries its entries through each of
// them.
void TweenTrack::MoveTo(Place place, bool notify) {
    if (m_Killed || m_Finished || DropIfSubjectIsGone()) return;
    const unsigned revision = ++m_Revision;
    // Each returns false when a callback has taken the track over.
    const auto call = [&](const Action& action) {
        if (notify && revision == m_Revision) Notify(action);
        return revision == m_Revision && !DropIfSubjectIsGone();
    };
    const auto show = [&](float position) {
        m_Place.position = position;
        Render(m_Place.loop, position, notify);
        return call(options.onUpdate);
    };

    if (!std::exchange(m_Prepared, true)) {
        Prepare();
        if (!call(options.onStart)) return;
    }
    while (m_Place.loop < place.loop) {
        if (!show(m_Duration)) return;
        m_Place = {m_Place.loop + 1, 0};
        if (!call(options.onStepComplete)) return;
        // Not after the last loop, since preparing another would rewind a sequence that should
        // stay at its end.
        if (m_Place.loop < LoopCount()) BeginNextLoop();
    }
    if (m_Place.loop < LoopCount()) {
        show(place.position);
        return;
    }

    // Set before the callback, so completing again from inside it does nothing. A nested track is
    // not killed here, because its sequence may still play it again.
    m_Finished = true;
    if (notify || !nested) Notify(options.onComplete);
    if (!nested) Kill();
}

void TweenTrack::RewindTo(float elapsed) {
    if (m_Killed || !m_Prepared || DropIfSubjectIsGone()) return;
    const bool toStart = elapsed < 0;
    // Still past its end, so it keeps its final state.
    if (!toStart && elapsed >= TotalDuration()) return;

    ++m_Revision;
    m_Finished = false;
    m_Place = toStart ? Place{} : Locate(0, elapsed);
    // The tolerance may round up to the end. Two loops of 1 s at 1.999995 s give loop 2, which is
    // shown as the end of loop 1.
    if (m_Place.loop == LoopCount()) m_Place = {m_Place.loop - 1, m_Duration};
    // A track without length has no start to show.
    if (m_Duration > 0) Render(m_Place.loop, m_Place.position, false);
    if (toStart) OnRewoundToStart();
}

void TweenTrack::Complete(bool withCallbacks) {
    if (!std::isinf(TotalDuration())) MoveTo({LoopCount(), 0}, withCallbacks);
}

// Marked first, so a kill from within `onKill` returns at once. A sequence's entries are killed
// before its own callback runs.
void TweenTrack::Kill() {
    if (std::exchange(m_Killed, true)) return;
    ++m_Revision;
    OnKilled();
    Notify(options.onKill);
}

bool TweenTrack::DropIfSubjectIsGone() {
    if (!m_HasSubject || m_Subject) return false;
    // Silences this track alone; entries of a sequence still run their own `onKill`.
    options.onKill = {};
    Kill();
    return true;
}

ProgressTrack::ProgressTrack(Action prepare, Callback<void(float)> apply, float duration)
    : TweenTrack(duration), m_Prepare(std::move(prepare)), m_Apply(std::move(apply)) {}

// A track without length shows its end at once. Incremental loops add whole units: halfway through
// loop 2 with a linear ease gives 2.5.
void ProgressTrack::Render(int loop, float position, bool) {
    const float progress = m_Duration > 0 ? position / m_Duration : 1;
    const float loopsGained = options.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
    m_Apply(loopsGained + Eased(RunsBackward(loop) ? 1 - progress : progress));
}

SequenceTrack::SequenceTrack() : TweenTrack(0) {
    // Any other ease would warp the time of all entries.
    options.ease = Ease::Linear;
}

void SequenceTrack::Extend(float seconds) {
    m_Duration += std::max(seconds, 0.0f);
}

// A track belongs to one sequence at most. Its delay becomes part of the start, as `RunTo` does
// not wait: added at 2 s with a delay of 0.5 s and two loops of 1 s, it runs from 2.5 to 4.5 s.
void SequenceTrack::Add(float time, std::shared_ptr<TweenTrack> track) {
    if (!track || track->nested || track.get() == this) return;
    track->nested = true;
    const float length = track->TotalDuration();
    const float start = time + track->options.delay;
    Add(Entry{start, std::move(track), {}}, length);
}

void SequenceTrack::Add(float time, Action call) {
    Add(Entry{time, nullptr, std::move(call)}, 0);
}

void SequenceTrack::Add(Entry entry, float length) {
    m_Duration = std::max(m_Duration, entry.start + length);
    // The upper bound puts equal starts in the order they were added.
    const auto place = std::ranges::upper_bound(m_Entries, entry.start, {}, &Entry::start);
    m_Entries.insert(place, std::move(entry));
}

void SequenceTrack::Render(int loop, float position, bool notify) {
    // In a backward loop of a 4 s yoyo, position 1 becomes time 3, and falling times select
    // `PlayBackward`.
    float time = RunsBackward(loop) ? m_Duration - position : position;
    const bool isEased = options.curve || options.ease != Ease::Linear;
    if (isEased && m_Duration > 0 && !std::isinf(m_Duration)) time = Eased(time / m_Duration) * m_Duration;

    if (time < m_Time) {
        PlayBackward(time);
    } else {
        PlayForward(time, notify);
    }
}

void SequenceTrack::PlayForward(float time, bool notify) {
    m_Time = time;
    const unsigned revision = Revision();
    // Walks by index and asks for the size each time, because a callback may insert entries.
    for (size_t i = 0; i < m_Entries.size() && revision == Revision(); ++i) {
        Entry& entry = m_Entries[i];
        if (entry.start > time + kTimeTolerance) break;
        const bool isFirstVisit = !std::exchange(entry.reached, true);
        if (const std::shared_ptr<TweenTrack> track = entry.track) {
            // At the very end, rounding must not leave a tween a hair short of its own.
            track->RunTo(time >= m_Duration ? track->TotalDuration() + 1 : std::max(time - entry.start, 0.0f), notify);
        } else if (isFirstVisit && notify) {
            Notify(entry.call);
        }
    }
}

void SequenceTrack::PlayBackward(float time) {
    m_Time = std::max(time, 0.0f);
    // Latest first, so where several tweens move one value the earliest has the last word. Calls
    // are not run, only made ready to run again.
    for (Entry& entry : m_Entries | std::views::reverse) {
        if (!entry.reached) continue;
        entry.reached = entry.start < time;
        if (entry.track) entry.track->RewindTo(entry.reached ? time - entry.start : kBeforeStart);
    }
}

void SequenceTrack::BeginNextLoop() {
    // A yoyo's next loop sets out from the end just reached, so its entries must stay there.
    if (options.loopType != LoopType::Yoyo) PlayBackward(kBeforeStart);
}

void SequenceTrack::OnRewoundToStart() {
    PlayBackward(kBeforeStart);
}

// Finished entries are killed too; this is when their `onKill` runs.
void SequenceTrack::OnKilled() {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (const std::shared_ptr<TweenTrack> track = m_Entries[i].track) track->Kill();
    }
}

}  // namespace Engine
