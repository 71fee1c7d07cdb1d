#pragma once

#include "engine/scene/Component.h"
#include "src/core/fenra/SimpleTween.h"

namespace Fenra {

/// A SimpleTween with a start delay and a finish callback that tells a completed run (true) from a stopped one. It is
/// stepped either by a routine on an owner component or by calls to `Update`. The routine ends with the player.
class SimpleTweenPlayer final : public Engine::Referable {
public:
    using Owner = Engine::Ref<Engine::Component>;
    using LoopType = SimpleTween::LoopType;
    using UpdateCallback = SimpleTween::UpdateCallback;
    using FinishCallback = Engine::Callback<void(bool)>;

    SimpleTweenPlayer() = default;
    /// These two start playing at once, with a routine.
    SimpleTweenPlayer(Owner owner, float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    SimpleTweenPlayer(Owner owner, float delay, float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    /// Starts playing at once, without a routine.
    SimpleTweenPlayer(Owner owner, float delay, float time, LoopType type, UpdateCallback whenUpdate,
                      Engine::Action whenRestart, FinishCallback whenFinish);
    ~SimpleTweenPlayer() override { m_Routine.Stop(); }

    void Play(Owner owner, float delay, float time, bool enableRoutine, LoopType type, UpdateCallback whenUpdate,
              Engine::Action whenRestart, FinishCallback whenFinish);
    // The short forms have no delay, no routine and no loop unless they name one.
    void Play(Owner owner, float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    void Play(Owner owner, float time, bool enableRoutine, UpdateCallback whenUpdate, FinishCallback whenFinish);
    void Play(Owner owner, float delay, float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    void Play(Owner owner, float delay, float time, bool enableRoutine, UpdateCallback whenUpdate,
              FinishCallback whenFinish);
    void Play(Owner owner, float delay, float time, LoopType type, UpdateCallback whenUpdate,
              Engine::Action whenRestart, FinishCallback whenFinish);

    /// Calls the last finish callback with false, even when that run has already completed.
    void Stop();
    void Update();

    bool IsPlaying() const { return m_Tweener.running; }
    bool RoutineEnabled() const { return m_RoutineEnabled; }
    float DelayTime() const { return m_DelayTime; }
    void SetDelayTime(float delay) { m_DelayTime = delay; }
    float AnimationTime() const { return m_Tweener.time(); }
    void SetAnimationTime(float time) { m_Tweener.SetTime(time); }

private:
    static Engine::Routine PlayTween(Engine::Ref<SimpleTweenPlayer> player);
    bool IsDelayOver() const;

    SimpleTween m_Tweener;
    FinishCallback m_WhenIncompleteFinish;
    Engine::RoutineHandle m_Routine;
    double m_PlayStartTime = 0;
    float m_DelayTime = 0;
    bool m_RunDelay = false;
    bool m_RoutineEnabled = false;
};

/// A component that owns one SimpleTweenPlayer and steps it every frame.
class SimpleTweenBehaviour final : public Engine::Component {
public:
    using UpdateCallback = SimpleTweenPlayer::UpdateCallback;
    using FinishCallback = SimpleTweenPlayer::FinishCallback;

    static Engine::Ref<SimpleTweenBehaviour> Create(Engine::Ref<Engine::SceneObject> object);

    void Play(float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    void Play(float delay, float time, UpdateCallback whenUpdate, FinishCallback whenFinish);
    void Play(float delay, float time, SimpleTween::LoopType type, UpdateCallback whenUpdate,
              Engine::Action whenRestart, FinishCallback whenFinish);
    void Stop() { m_Tweener.Stop(); }

    bool IsPlaying() const { return m_Tweener.IsPlaying(); }
    float DelayTime() const { return m_Tweener.DelayTime(); }
    void SetDelayTime(float delay) { m_Tweener.SetDelayTime(delay); }
    float AnimationTime() const { return m_Tweener.AnimationTime(); }
    void SetAnimationTime(float time) { m_Tweener.SetAnimationTime(time); }

    void OnFrame() override { m_Tweener.Update(); }

private:
    SimpleTweenPlayer m_Tweener;

    REFLECT(SimpleTweenBehaviour, Engine::Component)
};

}  // namespace Fenra
