#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace Testing {

/// The character controller that the packer generates under `name` ("player", "pitchingmachine", ...), as the game
/// loads it; none for a name it does not generate.
std::shared_ptr<Engine::AnimatorController> GeneratedController(std::string_view name);

}  // namespace Testing
