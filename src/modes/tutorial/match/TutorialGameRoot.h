#pragma once

#include "src/game/director/RootBase.h"

namespace Korvex {

/// The match scene's mode root of the tutorial match, which runs the tutorial director from its first state.
class TutorialGameRoot final : public RootBase {
    REFLECT(TutorialGameRoot, RootBase)
};

}  // namespace Korvex
