#pragma once

#include "src/core/director/DirectorBase.h"

namespace Korvex {

/// Runs the dugout scene.
class DugoutDirector final : public DirectorBase {
public:
    NESTED_ENUM(State, int, Order = 12, Directory = 52)
};

}  // namespace Korvex
