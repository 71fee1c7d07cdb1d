#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

namespace Korvex {

/// The calls about card packs.
class CardPackRequestManager {
public:
    static void RequestPackInfo(Engine::Action onComplete) {
        Engine::Unimplemented();
        onComplete();
    }
    /// Requests the bundles of the player's packs and of the scouting display.
    static void RequestCardPackAssetBundle() { Engine::Unimplemented(); }
};

}  // namespace Korvex
