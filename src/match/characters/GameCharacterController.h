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
    /// The radius of the body on the ground plane, for base zones and collisions.
    float BodyRadius() const {
        Engine::Unimplemented();
        return 0.0f;
    }
    /// The character's own transform.
    Ref<SceneObject> CachedTransform() const { return Object(); }
};

}  // namespace Korvex
