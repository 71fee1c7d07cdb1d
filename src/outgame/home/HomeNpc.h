#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

class PlaneProjectionShadow;

/// A figure of the home scene that is not a player.
class HomeNpc : public Component {
public:
    std::vector<Ref<PlaneProjectionShadow>> ProjectionShadows() const {
        Engine::Unimplemented();
        return {};
    }
};

}  // namespace Korvex
