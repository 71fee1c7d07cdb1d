#pragma once

#include <cstdint>
#include <optional>

#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// What a runner owes in the current play: free, maybe forced, forced to advance, or bound to return.
NAMED_ENUM(RunnerDuty, int, None, Maybe, Advance, Back)

/// Controls a runner on the field, the batter-runner included.
class RunnerControllerSkelton : public GameCharacterController {
public:
    /// The last base he touched, or the base he is placed on.
    BaseType CurrentOccupation() const {
        Engine::Unimplemented();
        return BaseType::Home;
    }
    /// The base he is running to.
    BaseType TargetOccupation() const {
        Engine::Unimplemented();
        return BaseType::First;
    }
    /// His current action runs him along the base paths.
    bool IsRunning() const {
        Engine::Unimplemented();
        return false;
    }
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
    RunnerDuty Duty() const {
        Engine::Unimplemented();
        return RunnerDuty::None;
    }
    /// Changes the duty where the rules of a duty allow it.
    void UpdateDutyTo(RunnerDuty) { Engine::Unimplemented(); }
    /// Bound to return, or forced to advance and still linked to his start base.
    bool IsForceRunning() const {
        Engine::Unimplemented();
        return false;
    }
    uint64_t PlayerId() const {
        Engine::Unimplemented();
        return 0;
    }
    /// Where he stood when the play began; Home for the batter-runner.
    BaseType StartBase() const {
        Engine::Unimplemented();
        return BaseType::Home;
    }
    /// The pitcher charged with him, when known.
    std::optional<uint64_t> ResponsibilityPitcherId() const {
        Engine::Unimplemented();
        return std::nullopt;
    }
    /// He reached that base's zone: the touch is checked against his duty, and scores him or is raised as an event.
    void CheckBaseTouch(BaseType) { Engine::Unimplemented(); }
    /// Standing on a base.
    bool IsOnBase() const {
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex
