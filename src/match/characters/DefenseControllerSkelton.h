#pragma once

#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// Controls a fielder.
class DefenseControllerSkelton : public GameCharacterController {
public:
    /// The fielder's place in the defence.
    Korvex::DefenseIndex DefenseIndex() const {
        Engine::Unimplemented();
        return Korvex::DefenseIndex::Pitcher;
    }
    RoleType Role() const {
        Engine::Unimplemented();
        return RoleType::Unassigned;
    }
};

}  // namespace Korvex
