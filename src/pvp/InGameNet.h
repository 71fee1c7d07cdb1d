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
};

}  // namespace Korvex
