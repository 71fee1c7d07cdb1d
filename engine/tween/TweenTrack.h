#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// The state behind a tween handle: delay, loops and callbacks. Any callback may kill or complete the track that is
/// calling it; the interrupted step then stops where it is.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    TweenOptions options;
    bool paused = false;
    bool nested = false;  ///< Driven by a sequence and not by the frame.

    bool IsActive() const { return !m_Killed && (nested || !m_Finished); }
    bool IsKilled() const { return m_Killed; }
    float TotalDuration() const;

    Ref<Referable> Target() const { return m_Target; }
    void SetTarget(Ref<Referable> target);

    void Advance(float seconds);
    /// Moves on to `elapsed` seconds after the delay; `notify` runs the callbacks on the way.
    void RunTo(float elapsed, bool notify);
    /// Moves back silently. Below 0 the track counts as not begun.
    void RewindTo(float elapsed);
    void Complete(bool withCallbacks);
    void Kill();

protected:
    explicit TweenTrack(float duration);

    /// Called once, before the first `Render`.
    virtual void Prepare() {}
    /// Shows `position` seconds into loop number `loop`.
    virtual void Render(int loop, float position, bool notify) = 0;
    virtual void BeginNextLoop() {}
    virtual void OnRewoundToStart() {}
    virtual void OnKilled() {}

    bool RunsBackward(int loop) const { return options.loopType == LoopType::Yoyo && loop % 2 == 1; }
    float Eased(float progress) const;
    /// Changes whenever the track is moved or killed: a step compares it after each callback.
    unsigned Revision() const { return m_Revision; }

    float m_Duration;  ///< Of one loop.

private:
    struct Place {
        int loop = 0;
        float position = 0;
    };

    int LoopCount() const;
    Place Locate(int fromLoop, float seconds) const;
    void MoveTo(Place place, bool notify);
    bool DropIfSubjectIsGone();

    Ref<Referable> m_Target;
    Ref<Referable> m_Subject;
    bool m_HasSubject = false;
    Place m_Place;
    float m_Waited = 0;
    unsigned m_Revision = 0;
    bool m_Prepared = false;
    bool m_Finished = false;
    bool m_Killed = false;
};

/// A track that hands its eased progress to a function.
class ProgressTrack final : public TweenTrack {
public:
    ProgressTrack(Action prepare, Callback<void(float)> apply, float duration);

private:
    void Prepare() override { m_Prepare(); }
    void Render(int loop, float position, bool notify) override;

    Action m_Prepare;
    Callback<void(float)> m_Apply;
};

class SequenceTrack final : public TweenTrack {
public:
    SequenceTrack();

    /// Moves the join point to the present end, and returns it.
    float BeginAppend() { return m_JoinTime = m_Duration; }
    float JoinTime() const { return m_JoinTime; }
    void Extend(float seconds);
    void Add(float time, std::shared_ptr<TweenTrack> track);
    void Add(float time, Action call);

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenTrack> track;  ///< None for a call.
        Action call;
        bool reached = false;
    };

    void Render(int loop, float position, bool notify) override;
    void BeginNextLoop() override;
    void OnRewoundToStart() override;
    void OnKilled() override;

    void Add(Entry entry, float length);
    void PlayForward(float time, bool notify);
    void PlayBackward(float time);

    std::vector<Entry> m_Entries;  ///< By start time, then in the order they were added.
    float m_JoinTime = 0;
    float m_Time = 0;
};

}  // namespace Engine
