#pragma once

#include "src/match/ai/tree/StateCharacter.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// Own state of the ball-owner layer: once the fielder with the ball can take a new action, he slows down, unless he
/// caught it running and turning and keeps his run.
class StateDefenseBallOwner final : public StateCharacter<DefenseControllerSkelton> {
public:
    void OnUpdate() override;
    void Initialize() override { m_DoInit = false; }

private:
    bool m_DoInit = false;
};

/// The ball-owner layer's only child; it does nothing.
class StateDefenseBallOwnerIdle final : public StateCharacter<DefenseControllerSkelton> {};

}  // namespace Korvex::AI
