#pragma once

#include "engine/base/Log.h"

namespace Korvex {

/// The challenge scene. Not built yet.
class ChallengeScene {
public:
    /// Lays the scene over the current one.
    static void AddScene(Engine::Action onClose = {}) { Engine::Unimplemented(); }
};

}  // namespace Korvex
