#pragma once

#include <vector>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

class GameCharacterController;

/// The characters on the field.
class InGameCharacterManager final : public SingletonComponent<InGameCharacterManager> {
public:
    Ref<GameCharacterController> CurrentBatterController() const { return NotBuilt(); }
    Ref<GameCharacterController> CurrentPitcherController() const { return NotBuilt(); }
    Ref<GameCharacterController> CurrentCatcherController() const { return NotBuilt(); }
    Ref<GameCharacterController> FirstCoacherController() const { return NotBuilt(); }
    Ref<GameCharacterController> ThirdCoacherController() const { return NotBuilt(); }
    Ref<GameCharacterController> UmpireController() const { return NotBuilt(); }
    std::vector<Ref<GameCharacterController>> BaseUmpireControllers() const { return {NotBuilt()}; }

private:
    static Ref<GameCharacterController> NotBuilt() {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
