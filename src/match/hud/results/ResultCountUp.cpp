/*
 * Drives the count-up as a coroutine on the scaled clock; `loop` is held by reference, so the
 * caller's handle must outlive the routine.
 */
#include "src/match/hud/results/ResultCountUp.h"

#include "engine/scene/Time.h"
#include "src/audio/SoundManager.h"

namespace Korvex {

namespace {

constexpr int kCountUpFadeFrames = 3;

}  // namespace

Engine::Routine CountUpResultFigures(AudioHandle& loop, ResultCountUpOptions options, std::function<void(float)> show) {
    const double start = Engine::Time::Scaled();
    const double end = start + kResultCountUpSeconds;
    if (options.sounding && SoundManager::IsValid()) loop = SoundManager::I()->PlaySe(SoundId::UISE::CountUp, 1, true);
    bool first = true;
    // `cut` is asked before each frame, except the first when showsFirstFrame is set. After 0.25
    // of 0.5 seconds, `show` gets 0.5.
    while (Engine::Time::Scaled() < end && !((!first || !options.showsFirstFrame) && options.cut && options.cut())) {
        first = false;
        show(static_cast<float>((Engine::Time::Scaled() - start) / (end - start)));
        co_await Engine::NextFrame();
    }
    if (loop) loop.Stop(kCountUpFadeFrames);
    loop = {};
}

}  // namespace Korvex
