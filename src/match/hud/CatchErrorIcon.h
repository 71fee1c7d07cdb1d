#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The mark over a fielder who failed to catch the ball. The match's control manager shows and places it.
class CatchErrorIcon final : public Component {
public:
    void Play() {}

    REFLECT(CatchErrorIcon, Component)
};

}  // namespace Korvex
