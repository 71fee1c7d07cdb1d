#pragma once

#include "src/match/characters/RootLinkedController.h"

namespace Engine {
class Animator;
}

namespace Korvex {

class GameCharacterAvatar;

/// Base of the controllers of match characters.
class GameCharacterController : public RootLinkedController {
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
