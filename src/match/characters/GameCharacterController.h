#pragma once

#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

class GameCharacterAvatar;

/// Base of the controllers of match characters.
class GameCharacterController : public Component {
public:
    Ref<GameCharacterAvatar> MyAvatar() const {
        Engine::Unimplemented();
        return nullptr;
    }
    Ref<Engine::Animator> MyAnimator() const {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
