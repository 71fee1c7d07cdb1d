/*
 * Owns every running track and steps them once a frame. The list holds the strong references while
 * handles hold weak ones, so a tween lives on when its handle is dropped. Stepping, killing,
 * completing and counting share one walk, which skips tracks that are nested or no longer active.
 * Dead entries stay in the list until the end of the next step.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenTrack.h"

namespace Engine::Tweens {
namespace {

/// In creation order. Only the frame's step removes entries, so callbacks may add to it during any walk by index.
Resettable<std::vector<std::shared_ptr<TweenTrack>>> s_Tracks;

bool RunsOnItsOwn(const TweenTrack& track) {
    return !track.nested && track.IsActive();
}

template <class Handle>
Handle Start(std::shared_ptr<TweenTrack> track) {
    s_Tracks->push_back(track);
    return Handle(track);
}

/// Visits the tracks that exist now and counts those for which `visit` returns true.
template <class Visit>
int ForEachTrack(Visit visit) {
    int count = 0;
    // The end is fixed beforehand, so a tween started by a callback waits for the next walk. The
    // pointer is copied because such an addition can reallocate the list.
    for (size_t i = 0, end = s_Tracks->size(); i < end; ++i) {
        const std::shared_ptr<TweenTrack> track = (*s_Tracks)[i];
        if (RunsOnItsOwn(*track) && visit(*track)) ++count;
    }
    return count;
}

// An empty target matches nothing, so it cannot catch all the tweens that have none.
auto HasTarget(const Ref<Referable>& target) {
    return [wanted = target.Get()](const TweenTrack& track) { return wanted && track.Target().Get() == wanted; };
}

auto HasId(std::string_view id) {
    return [id](const TweenTrack& track) { return !id.empty() && track.options.id == id; };
}

bool Any(const TweenTrack&) {
    return true;
}

template <class Filter>
int KillWhere(Filter matches, bool complete) {
    return ForEachTrack([&](TweenTrack& track) {
        if (!matches(track)) return false;
        if (complete) track.Complete(true);
        // Needed for endless tracks, which `Complete` leaves alone; for others it has no further
        // effect.
        track.Kill();
        return true;
    });
}

template <class Filter>
int CompleteWhere(Filter matches, bool withCallbacks) {
    return ForEachTrack([&](TweenTrack& track) {
        // Endless ones are passed over and not counted.
        if (!matches(track) || std::isinf(track.TotalDuration())) return false;
        track.Complete(withCallbacks);
        return true;
    });
}

void StepAll() {
    ForEachTrack([](TweenTrack& track) {
        bool stepped = false;
        Guarded([&] {
            track.Advance(track.options.unscaled ? Time::UnscaledDelta() : Time::Delta());
            stepped = true;
        });
        if (!stepped) track.Kill();  // it would throw again every frame
        return stepped;
    });
    // Also drops tracks that joined a sequence; their entry there keeps them alive.
    std::erase_if(*s_Tracks, [](const auto& track) { return !RunsOnItsOwn(*track); });
}

FrameStep s_Step{FramePhase::Tweens, StepAll};

}  // namespace

Tween Progress(Callback<void(float)> apply, float duration, Action prepare) {
    return Start<Tween>(std::make_shared<ProgressTrack>(std::move(prepare), std::move(apply), duration));
}

Sequence NewSequence() {
    return Start<Sequence>(std::make_shared<SequenceTrack>());
}

Tween DelayedCall(float seconds, Action action, bool unscaled) {
    // A step callback leaves the completion callback free for the caller.
    return Progress({}, seconds).SetUnscaled(unscaled).OnStepComplete(std::move(action));
}

int Kill(Ref<Referable> target, bool complete) {
    return KillWhere(HasTarget(target), complete);
}
int KillId(std::string_view id, bool complete) {
    return KillWhere(HasId(id), complete);
}

int Complete(Ref<Referable> target, bool withCallbacks) {
    return CompleteWhere(HasTarget(target), withCallbacks);
}
int CompleteId(std::string_view id, bool withCallbacks) {
    return CompleteWhere(HasId(id), withCallbacks);
}
int CompleteAll(bool withCallbacks) {
    return CompleteWhere(Any, withCallbacks);
}

int ActiveCount() {
    return ForEachTrack(Any);
}

}  // namespace Engine::Tweens
