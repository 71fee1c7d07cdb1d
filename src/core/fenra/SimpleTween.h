#pragma once

#include "engine/base/Callback.h"

namespace Fenra {

/// Advances a progress value from 0 to 1 over a duration, one `update` at a time, and reports it through callbacks.
/// The class also holds the easing functions, which map a progress to a value between `start` and `end`.
class SimpleTween {
public:
    enum class LoopType { none, loop, pingPong };
    using UpdateCallback = Engine::Callback<void(float)>;

    SimpleTween() = default;
    SimpleTween(float time, UpdateCallback whenUpdate, Engine::Action whenComplete);
    SimpleTween(float time, LoopType type, UpdateCallback whenUpdate, Engine::Action whenRestart,
                Engine::Action whenComplete);

    void to(float time, UpdateCallback whenUpdate, Engine::Action whenComplete);
    /// Starts a run. One of zero length completes inside the call.
    void to(float time, LoopType type, UpdateCallback whenUpdate, Engine::Action whenRestart,
            Engine::Action whenComplete);
    /// Reports the progress reached so far and advances it, or completes the leg.
    void update();

    float time() const { return m_Time; }
    /// Changes the length of a leg and keeps the progress.
    void SetTime(float time);

    LoopType loopType = LoopType::none;
    bool running = false;
    bool useRealTime = false;

    // Only linear and spring clamp their progress.
    static float linear(float start, float end, float value);
    /// Interpolates angles in degrees the short way round.
    static float clerp(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float bounce(float start, float end, float value);
    static float elastic(float start, float end, float value);
    static float punch(float amplitude, float value);

private:
    void UpdatePercentage();
    void TweenComplete();
    void TweenLoop();
    void TweenRestart();

    Engine::Action m_WhenRestart;
    Engine::Action m_WhenComplete;
    UpdateCallback m_WhenUpdate;
    bool m_Reverse = false;
    float m_Percentage = 0;
    float m_RunningTime = 0;
    float m_Time = 0;
    double m_LastRealTime = 0;
};

}  // namespace Fenra
