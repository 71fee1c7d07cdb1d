#pragma once

#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class GameCharacterController;
class RunnerControllerSkelton;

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
    /// The living runners who did not start the play at home.
    int CountAliveStealRunnersNum() const {
        Engine::Unimplemented();
        return 0;
    }
    /// The living runner, not on third, who stands furthest along.
    Ref<GameCharacterController> GetStealRunner() const { return NotBuilt(); }
    bool IsRunnerAttemptSteal(Ref<GameCharacterController>, int) {
        Engine::Unimplemented();
        return false;
    }
    bool IsRunnerStealSuccess(Ref<GameCharacterController>) {
        Engine::Unimplemented();
        return false;
    }
    int GetRunnerStealDelayFrame(Ref<GameCharacterController>, bool) {
        Engine::Unimplemented();
        return 0;
    }

    /// The runner who stood on the base when the play began; the batter began on Home.
    Ref<RunnerControllerSkelton> GetRunnerBeginningOccupyBase(BaseType) const {
        Engine::Unimplemented();
        return nullptr;
    }
    /// The runners of the current play, in their order, out or home included.
    std::vector<Ref<RunnerControllerSkelton>> CurrentRunners() const {
        Engine::Unimplemented();
        return {};
    }
    /// The last runner to touch home.
    Ref<RunnerControllerSkelton> LastHomeinRunner() const {
        Engine::Unimplemented();
        return nullptr;
    }
    /// The batter who became a runner in the current play.
    Ref<RunnerControllerSkelton> LastRunner() const {
        Engine::Unimplemented();
        return nullptr;
    }
    /// The runner who holds the base now.
    Ref<RunnerControllerSkelton> GetRunnerOccupyBase(BaseType) const {
        Engine::Unimplemented();
        return nullptr;
    }

private:
    static Ref<GameCharacterController> NotBuilt() {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
