#pragma once

#include "src/game/director/RootBase.h"

namespace Korvex {

/// The home scene's mode root: it switches the home director and its graph on and off together.
class HomeRoot final : public RootBase {
public:
    void LoadScene() override {}
    void Reset() override {}

    REFLECT(HomeRoot, RootBase)
};

}  // namespace Korvex
