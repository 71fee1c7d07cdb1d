/*
 * Searches the packer's table for an exact name and moves the first match's definition into a new
 * shared AnimatorController; null when nothing matches.
 */
#include "tests/pack/GeneratedControllers.h"

#include "pack/generators/figures/CharacterControllerTable.h"

namespace Testing {

std::shared_ptr<Engine::AnimatorController> GeneratedController(std::string_view name) {
    for (Pack::CharacterController& controller : Pack::CharacterControllers()) {
        if (controller.name == name) {
            return std::make_shared<Engine::AnimatorController>(std::move(controller.definition));
        }
    }
    return nullptr;
}

}  // namespace Testing
