#pragma once

#include "engine/reflect/Enum.h"
#include "src/match/flow/InGameScene.h"

namespace Korvex {

/// The scene of a match.
class NormalGameScene final : public InGameScene {
public:
    NESTED_ENUM(PvpMode, int, None, Pvp, Friend)

    struct SetupParameter : SceneParameter {
        PvpMode pvp = PvpMode::None;
        bool isTutorialStart = false;
    };
};

}  // namespace Korvex
