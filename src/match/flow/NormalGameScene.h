#pragma once

#include "src/match/flow/InGameScene.h"

namespace Korvex {

/// The scene of a match.
class NormalGameScene final : public InGameScene {
public:
    enum class PvpMode { None, Pvp, Friend };

    struct SetupParameter : SceneParameter {
        PvpMode pvp = PvpMode::None;
        bool isTutorialStart = false;
    };
};

}  // namespace Korvex
