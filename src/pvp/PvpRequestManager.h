#pragma once

#include "engine/base/Log.h"

namespace Korvex {

/// The calls of the real-time lobby. Not built yet.
class PvpRequestManager {
public:
    /// Goes to the result of the user's match that has ended in their absence.
    static void LoadEndingRoom() { Engine::Unimplemented(); }
};

}  // namespace Korvex
