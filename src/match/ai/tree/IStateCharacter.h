#pragma once

#include "src/Prelude.h"

namespace Korvex {
class GameCharacterController;
}

namespace Korvex::AI {

/// The states and layers that serve one character. A role's tree passes these calls down to every such node in it.
class IStateCharacter {
public:
    virtual ~IStateCharacter() = default;
    virtual void SetOwner(Ref<GameCharacterController> owner) = 0;
    virtual void ClearOwner() = 0;
    virtual void Setup(Ref<GameCharacterController> owner) = 0;
};

}  // namespace Korvex::AI
