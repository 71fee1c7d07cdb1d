#pragma once

#include "src/match/characters/GameCharacterController.h"

namespace Korvex {

/// Controls a fielder.
class DefenseControllerSkelton : public GameCharacterController {};

}  // namespace Korvex
