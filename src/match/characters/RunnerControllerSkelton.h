#pragma once

#include "src/match/characters/GameCharacterController.h"

namespace Korvex {

/// Controls a runner on the field, the batter-runner included.
class RunnerControllerSkelton : public GameCharacterController {
public:
    /// Still in the play: neither out nor home.
    bool IsAlive() const {
        Engine::Unimplemented();
        return false;
    }
    /// Released from having to advance to the next base, because the base behind him is free.
    bool IsAcquittedAdvanceDuty() const {
        Engine::Unimplemented();
        return false;
    }
    /// Released from having to return to his base, because the batted ball touched the ground.
    bool IsAcquittedBackDuty() const {
        Engine::Unimplemented();
        return false;
    }
    /// Standing on a base.
    bool IsOnBase() const {
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex
