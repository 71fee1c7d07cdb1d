#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The app's clock: the server's time advanced by the seconds that pass on the device, the frame counter of the
/// per-frame caches, and the time scale. Main thread only.
class TimeManager final : public SingletonComponent<TimeManager> {
public:
    TimeManager();

    /// What the clock asks of the layers above it. The game's wiring and the match set these from static
    /// initialisers, so that this layer names nothing of them.
    struct Hooks {
        /// Sends the server-time call behind the connecting screen; the clock hears of the answer through
        /// `ServerTimeAnswered`, unless it is gone by then.
        std::function<void(Ref<TimeManager>)> askServerTime;
        /// On a return to the app during a match: takes the asking in hand (at once while the bench menu is open,
        /// else once it opens) and answers true; false outside a match.
        std::function<bool()> resumeInMatch;
    };
    static Hooks& Server();

    /// The engine's frame number, stored after the updates of each frame.
    static inline int frameCount = 0;

    /// The server's time once it is known, the device's before. It moves in the fixed steps.
    int64_t unixTimestamp() const { return IsValidServerNow() ? m_ServerNow + m_ElapsedSeconds : m_UnixTimeStamp; }
    /// The device's time; once the server's is known, it moves in whole seconds along with that.
    Engine::DateTime now() const;
    /// Whole seconds since the clock was created.
    int launchElapsedTime() const;
    static Engine::DateTime GetLocalUnixTime(int64_t seconds) { return Engine::DateTime::FromUnixSeconds(seconds); }

    /// Takes the time of a response. 0 or less goes back to the device's clock.
    void ParseServerNow(int64_t serverNow);
    /// Asks the server for its time behind the connecting screen, unless a request is pending.
    void RequestServerTime();
    /// The answer of that call has come: the next one may be sent.
    void ServerTimeAnswered() { m_IsRequestServerTime = false; }

    /// The frame time of the 3D world, and the unscaled one: the engine's, with or without a clock object.
    static float DeltaTime3D();
    static float UnscaledDeltaTime();
    bool IsStoped() const;
    /// 0 while a temporary change halts the game.
    float CurrentTimeScale() const { return m_CurrentTimeScale; }
    float ReserveTimeScale() const { return m_ReserveTimeScale; }
    /// Sets the normal scale and applies it at once, even during a temporary change.
    void SetTimeScale(float scale);
    /// Also halts the scene's director. Changes do not nest: one `RevertTimeScale` ends them all.
    void TemporaryChangeTimeScale(float scale);
    void RevertTimeScale();
    /// Back to scale 1, without resuming any director.
    void InitTimeScale();

protected:
    void Initialize() override { InitTimeScale(); }
    void OnFixedStep() override { UpdateElapsedTime(); }
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;

private:
    bool IsValidServerNow() const { return m_ServerNow > 0; }
    void UpdateElapsedTime();

    float m_CurrentTimeScale = 1;
    float m_ReserveTimeScale = 1;
    bool m_IsChanged = false;
    Engine::DateTime m_StartTime;
    int64_t m_UnixTimeStamp = 0;
    int64_t m_ServerNow = 0;
    /// The device's time at which `m_ServerNow` was received, and the whole seconds since.
    Engine::DateTime m_RefreshServerTime = Engine::DateTime::UnixEpoch;
    int m_ElapsedSeconds = 0;
    bool m_IsRequestServerTime = false;

    REFLECT(TimeManager, Component)
};

}  // namespace Korvex
