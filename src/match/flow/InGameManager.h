#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The match manager; it exists while a match scene is loaded.
class InGameManager final : public SingletonComponent<InGameManager> {
    REFLECT(InGameManager, Component)
};

}  // namespace Korvex
