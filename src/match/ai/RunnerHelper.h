#pragma once

#include "src/Prelude.h"
#include "src/core/base/Singleton.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {
class RunnerControllerSkelton;
}

namespace Korvex::AI {

/// The runners' race to a base, counted in fixed steps: the defense's frames to get the ball there against the
/// runner's frames to reach it plus a safety margin.
class RunnerHelper : public Singleton<RunnerHelper> {
public:
    static constexpr int MARGIN_TURN_BASE_FRAME = 12;

    /// The runner wins the race to `nextBase`.
    bool CanMoveToNextBase(Ref<RunnerControllerSkelton> runner, BaseType nextBase) {
        static_cast<void>(runner);
        static_cast<void>(nextBase);
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex::AI
