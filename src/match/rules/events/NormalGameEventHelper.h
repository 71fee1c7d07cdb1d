#pragma once

// The normal game's handlers of the match event bus: where a raised event becomes rules.

#include <array>
#include <memory>
#include <utility>

#include "src/match/rules/events/InGameEventManager.h"

namespace Korvex {

class NormalGameEventHelper final {
public:
    using Args = std::shared_ptr<InGameEventManager::EventArgs>;
    using Handler = void (*)(const Args&);

    NormalGameEventHelper() = delete;

    /// The normal handler of every event type from Impact to BallDead, in the bus's order. The pitching-action and
    /// swing events have none.
    static const std::array<std::pair<InGameEventManager::EventType, Handler>, 20>& Handlers();

    /// The defense starts moving: after a hit, or when running follows an unhit pitch.
    static void OnStartDefenseAction();
    /// Fires the score commentary when the score-added camera starts.
    static void OnAddScore_LiveProc();

    static void OnImpact(const Args& args);
    static void OnStealEtc(const Args& args);
    static void OnBaseTouch(const Args& args);
    static void OnJudgeStrike(const Args& args);
    static void OnJudgeBall(const Args& args);
    static void OnOut(const Args& args);
    static void OnSafe(const Args& args);
    static void OnTouchGround(const Args& args);
    static void OnFoul(const Args& args);
    static void OnInfieldFly(const Args& args);
    static void OnHomerun(const Args& args);
    static void OnEntitle2B(const Args& args);
    static void OnFlyOut(const Args& args);
    static void OnBaseTouchOut(const Args& args);
    static void OnHomeIn(const Args& args);
    static void OnNextPlay(const Args& args);
    static void OnCatch(const Args& args);
    static void OnCatchError(const Args& args);
    static void OnAddScore(const Args& args);
    static void OnBallDead(const Args& args);
};

}  // namespace Korvex
