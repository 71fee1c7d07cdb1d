#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenTrack;

enum class LoopType { Restart, Yoyo, Incremental };

/// The loop count of a tween that repeats until it is killed.
inline constexpr int kEndlessLoops = -1;

/// Everything about a tween but what it moves and for how long.
struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Callback<float(float)> curve;  ///< Replaces `ease` when set.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  ///< Ignores the time scale.
    std::string id;

    Action onStart;         ///< Once, after the delay.
    Action onUpdate;        ///< After every change.
    Action onStepComplete;  ///< At the end of every loop.
    Action onComplete;
    Action onKill;  ///< Last of all, however the tween ended.
};

/// Names a running tween or sequence. Dropping the handle does not stop it, and every operation on a handle that is
/// empty, finished or killed does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenTrack> track) : m_Track(std::move(track)) {}

    /// Neither finished nor killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Active and not paused; true during the delay too.
    bool IsPlaying() const;
    /// Seconds of all loops, without the delay; infinite for an endless tween.
    float Duration() const;

    void Pause() const;
    void Play() const;
    /// Stops where it is, or completes first.
    void Kill(bool complete = false) const;
    /// Jumps to the end and runs the completion callback inside the call. `withCallbacks` also runs the start and
    /// step callbacks and a sequence's calls that were still to come. An endless tween is left alone.
    void Complete(bool withCallbacks = true) const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenTrack> Track() const;
    TweenOptions* Options() const;
    void AssignTarget(Ref<Referable> target) const;

private:
    std::weak_ptr<TweenTrack> m_Track;
};

/// The chainable settings of tweens and sequences.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self SetDelay(float seconds) const { return Set(&TweenOptions::delay, seconds); }
    Self SetEase(Ease ease, float overshoot = kDefaultOvershoot) const {
        Set(&TweenOptions::overshoot, overshoot);
        return Set(&TweenOptions::ease, ease);
    }
    Self SetCurve(Callback<float(float)> curve) const { return Set(&TweenOptions::curve, std::move(curve)); }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        Set(&TweenOptions::loopType, type);
        return Set(&TweenOptions::loops, loops);
    }
    Self SetUnscaled(bool unscaled = true) const { return Set(&TweenOptions::unscaled, unscaled); }
    Self SetId(std::string id) const { return Set(&TweenOptions::id, std::move(id)); }
    Self SetOptions(TweenOptions options) const {
        if (TweenOptions* own = Options()) *own = std::move(options);
        return This();
    }
    /// The owner by which `Tweens::Kill` and `Tweens::Complete` find it. The first target a tween is given is taken
    /// for the thing it moves: the tween ends silently when that is destroyed.
    Self SetTarget(Ref<Referable> target) const {
        AssignTarget(std::move(target));
        return This();
    }

    Self OnStart(Action action) const { return Set(&TweenOptions::onStart, std::move(action)); }
    Self OnUpdate(Action action) const { return Set(&TweenOptions::onUpdate, std::move(action)); }
    Self OnStepComplete(Action action) const { return Set(&TweenOptions::onStepComplete, std::move(action)); }
    Self OnComplete(Action action) const { return Set(&TweenOptions::onComplete, std::move(action)); }
    Self OnKill(Action action) const { return Set(&TweenOptions::onKill, std::move(action)); }

private:
    Self This() const { return static_cast<const Self&>(*this); }

    template <class T>
    Self Set(T TweenOptions::* field, T value) const {
        if (TweenOptions* options = Options()) options->*field = std::move(value);
        return This();
    }
};

/// Changes a value over time; made by the functions of `Tweens`. It reads its start value at its first step.
class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
    /// A sequence can be kept wherever a tween can.
    Tween(const TweenHandle& other) { static_cast<TweenHandle&>(*this) = other; }
};

/// Tweens and calls on one time line; made by `Tweens::NewSequence`. Finish a tween's settings before adding it: its
/// delay and loops count toward the length. From then on it runs on the sequence's clock and ends with the sequence.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    /// After everything added so far.
    Sequence Append(const TweenHandle& tween) const;
    /// Together with whatever was appended last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float time, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;
};

}  // namespace Engine
