#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The batted ball in play.
class BattingBallBehaviour final : public Component {
public:
    /// The flight ends over the fence.
    bool IsScheduledHomerun() const {
        Engine::Unimplemented();
        return false;
    }
    /// The flight ends in foul territory.
    bool IsScheduledFoul() const {
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex
