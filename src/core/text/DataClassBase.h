#pragma once

#include "engine/assets/Asset.h"

namespace Korvex {

/// Base of the game's data assets.
class DataClassBase : public Engine::Asset {
public:
    int DATA_VERSION = 0;

    REFLECT(DataClassBase, Engine::Asset, DATA_VERSION)
};

}  // namespace Korvex
