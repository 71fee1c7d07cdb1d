#pragma once

#include "src/Prelude.h"

namespace Korvex {

class PlaneProjectionShadow;

/// The animated body of a match character.
class GameCharacterAvatar : public Component {
public:
    Ref<PlaneProjectionShadow> GetPlaneProjectionShadow() const {
        Engine::Unimplemented();
        return nullptr;
    }
    Ref<PlaneProjectionShadow> PlaneProjectionShadowOnBat() const {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
