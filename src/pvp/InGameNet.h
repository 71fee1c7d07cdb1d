#pragma once

#include "engine/base/Reset.h"
#include "src/Prelude.h"

namespace Korvex {

/// The state of a real-time match's connection.
class InGameNet {
public:
    /// No peer: the match runs on this client alone.
    static bool IsStandAlone() {
        Engine::Unimplemented();
        return true;
    }
    /// Connected to the game's servers for a match against another player.
    static bool IsOnline() {
        Engine::Unimplemented();
        return false;
    }
    /// The peer of a real-time match has disconnected.
    static bool IsTargetDisconnected() { return s_State->isTargetDisconnected; }
    static void SetTargetDisconnected(bool value) { s_State->isTargetDisconnected = value; }
    /// A pitch of a real-time match waits at the strike zone for the peer's report of a hit or a catch.
    static bool IsWaitingPitchingAndBatting() { return s_State->isWaitingPitchingAndBatting; }
    static void SetWaitingPitchingAndBatting(bool value) { s_State->isWaitingPitchingAndBatting = value; }
    /// The end of a play: the pitch no longer waits for the peer.
    static void ClearStatus() { s_State->isWaitingPitchingAndBatting = false; }

private:
    struct State {
        bool isWaitingPitchingAndBatting = false;
        bool isTargetDisconnected = false;
    };
    static inline constinit Engine::Resettable<State> s_State;
};

}  // namespace Korvex
