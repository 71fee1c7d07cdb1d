/*
 * Puts a start delay and a finish callback round one SimpleTween. Play records the start time and
 * sets the tween up; then either a routine on the owner or calls to Update wait out the delay and
 * step the tween. A run that completes passes true to the finish callback through the tween, while
 * Stop passes false itself. SimpleTweenBehaviour takes the Update way, driven by OnFrame.
 */
#include "src/core/fenra/SimpleTweenPlayer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Fenra {

using Engine::Action;
using Engine::Ref;
using Engine::Time;

REGISTER(SimpleTweenBehaviour)

SimpleTweenPlayer::SimpleTweenPlayer(Owner owner, float time, UpdateCallback whenUpdate, FinishCallback whenFinish) {
    // The empty restart callback is not reached, since a run without a loop does not restart.
    Play(owner, 0.0f, time, true, LoopType::none, whenUpdate, {}, whenFinish);
}

SimpleTweenPlayer::SimpleTweenPlayer(Owner owner, float delay, float time, UpdateCallback whenUpdate,
                                     FinishCallback whenFinish) {
    Play(owner, delay, time, true, LoopType::none, whenUpdate, {}, whenFinish);
}

SimpleTweenPlayer::SimpleTweenPlayer(Owner owner, float delay, float time, LoopType type, UpdateCallback whenUpdate,
                                     Action whenRestart, FinishCallback whenFinish) {
    Play(owner, delay, time, false, type, whenUpdate, whenRestart, whenFinish);
}

void SimpleTweenPlayer::Play(Owner owner, float delay, float time, bool enableRoutine, LoopType type,
                             UpdateCallback whenUpdate, Action whenRestart, FinishCallback whenFinish) {
    m_RunDelay = true;
    m_PlayStartTime = Time::Scaled();
    m_DelayTime = std::max(delay, 0.0f);
    // Kept apart from the tween's complete callback for Stop. A run replaced by a new Play gets no
    // finish call.
    m_WhenIncompleteFinish = whenFinish;
    const Action restart = Engine::Bind(this, [this, whenRestart] {
        m_RunDelay = true;
        whenRestart();
    });
    m_Tweener.to(time, type, std::move(whenUpdate), restart, [whenFinish] { whenFinish(true); });

    m_RoutineEnabled = enableRoutine;
    // Without a routine the owner goes unused and the caller must step the tween with Update.
    if (!enableRoutine) return;
    // An earlier routine would step the same tween a second time each frame.
    m_Routine.Stop();
    m_Routine = owner->StartRoutine(PlayTween(this));
}

void SimpleTweenPlayer::Play(Owner owner, float time, UpdateCallback whenUpdate, FinishCallback whenFinish) {
    Play(owner, 0.0f, time, false, LoopType::none, whenUpdate, {}, whenFinish);
}

void SimpleTweenPlayer::Play(Owner owner, float time, bool enableRoutine, UpdateCallback whenUpdate,
                             FinishCallback whenFinish) {
    Play(owner, 0.0f, time, enableRoutine, LoopType::none, whenUpdate, {}, whenFinish);
}

void SimpleTweenPlayer::Play(Owner owner, float delay, float time, UpdateCallback whenUpdate,
                             FinishCallback whenFinish) {
    Play(owner, delay, time, false, LoopType::none, whenUpdate, {}, whenFinish);
}

void SimpleTweenPlayer::Play(Owner owner, float delay, float time, bool enableRoutine, UpdateCallback whenUpdate,
                             FinishCallback whenFinish) {
    Play(owner, delay, time, enableRoutine, LoopType::none, whenUpdate, {}, whenFinish);
}

void SimpleTweenPlayer::Play(Owner owner, float delay, float time, LoopType type, UpdateCallback whenUpdate,
                             Action whenRestart, FinishCallback whenFinish) {
    Play(owner, delay, time, false, type, whenUpdate, whenRestart, whenFinish);
}

void SimpleTweenPlayer::Stop() {
    // Cleared before the callback, so IsPlaying is already false when the callback begins.
    m_Tweener.running = false;
    m_WhenIncompleteFinish(false);
}

void SimpleTweenPlayer::Update() {
    if (!m_Tweener.running) return;
    if (m_RunDelay) {
        // The call that finds the delay over only clears the flag; the tween takes its first step
        // at the next call.
        m_RunDelay = !IsDelayOver();
    } else {
        m_Tweener.update();
    }
}

Engine::Routine SimpleTweenPlayer::PlayTween(Ref<SimpleTweenPlayer> player) {
    // Checked again after each wait, as the player may have been stopped or destroyed meanwhile.
    while (player && player->IsPlaying()) {
        if (player->m_RunDelay) player->m_RunDelay = !player->IsDelayOver();
        // Not an else branch: unlike in Update, the pass that ends the delay also takes the first
        // step.
        if (!player->m_RunDelay) player->m_Tweener.update();
        co_await Engine::NextFrame{};
    }
}

bool SimpleTweenPlayer::IsDelayOver() const {
    // Compared anew each time, so SetDelayTime also affects a wait in progress.
    return Time::Scaled() - m_PlayStartTime >= m_DelayTime;
}

Ref<SimpleTweenBehaviour> SimpleTweenBehaviour::Create(Ref<Engine::SceneObject> object) {
    return object->AddComponent<SimpleTweenBehaviour>();
}

void SimpleTweenBehaviour::Play(float time, UpdateCallback whenUpdate, FinishCallback whenFinish) {
    // This form starts no routine, as OnFrame already steps the player.
    m_Tweener.Play(this, time, whenUpdate, whenFinish);
}

void SimpleTweenBehaviour::Play(float delay, float time, UpdateCallback whenUpdate, FinishCallback whenFinish) {
    m_Tweener.Play(this, delay, time, whenUpdate, whenFinish);
}

void SimpleTweenBehaviour::Play(float delay, float time, SimpleTween::LoopType type, UpdateCallback whenUpdate,
                                Action whenRestart, FinishCallback whenFinish) {
    m_Tweener.Play(this, delay, time, type, whenUpdate, whenRestart, whenFinish);
}

}  // namespace Fenra
