#pragma once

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
};

}  // namespace Korvex
