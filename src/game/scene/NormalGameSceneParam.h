#pragma once

#include "src/core/scene/SceneParameter.h"
#include "src/data/GameModes.h"

namespace Korvex {

/// How the match scene starts: a real-time or friend match, or the tutorial's first match.
struct NormalGameSceneParam : SceneParameter {
    PvpMode pvp = PvpMode::None;
    bool isTutorialStart = false;
};

}  // namespace Korvex
