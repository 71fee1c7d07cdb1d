#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

namespace Korvex {

/// The materials of the pack-opening effects.
class CardPackEffectMaterialHelper {
public:
    static void PreLoadAssetBundle(bool /*isTutorial*/, Engine::Action onEnd) {
        Engine::Unimplemented();
        onEnd();
    }
};

}  // namespace Korvex
