#pragma once

#include <string>
#include <vector>

#include "engine/animation/ControllerDefinition.h"

namespace Pack {

/// One animation controller asset of the match characters, by the name the character manager loads it under.
struct CharacterController {
    std::string name;
    Engine::ControllerDefinition definition;
};

/// Every controller of the match characters, made from one table of states, clips, events and transitions; the
/// fielders' from the motion timing tables.
std::vector<CharacterController> CharacterControllers();

}  // namespace Pack
