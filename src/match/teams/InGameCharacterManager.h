#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/rules/MatchEnums.h"
#include "src/match/teams/ShareLocker.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

class DefenseControllerSkelton;
class GameCharacterController;
class RunnerControllerSkelton;

/// The characters on the field.
class InGameCharacterManager final : public SingletonComponent<InGameCharacterManager> {
public:
    /// The states of the event animation set; each name is also its animator state's.
    NESTED_ENUM(EventState, int, Default, BoxIn_R, BoxIn_L, BoxIn2_R, BoxIn2_L, BoxIn3_R, BoxIn3_L, BoxIn4_R, BoxIn4_L,
                BoxIn5_R, BoxIn5_L, PitcherIntro_R, PitcherIntro_L, ChangeWalk, ChangeRun, HomeInRunner, HomeInRunner2,
                HomeInRunner3, AddPointPitcher_R, AddPointPitcher_L, BatterChange_R, BatterChange_L, BatterChange2_R,
                BatterChange2_L, PitcherChange_R, PitcherChange_L, PitcherChange2_R, PitcherChange2_L, SayonaraRunner,
                SayonaraRunner2, SayonaraRunner3, SituationRunner, SituationRunner2, SituationRunner3, ForceIn,
                ForceIn2, ForceIn3, RunnerChange, DefenseChange, Homerun01_01, Homerun01_02, Homerun02_01,
                Homerun02_02, Homerun02_03, Homerun03_01, Homerun03_02, Homerun03_03, Homerun04_01, Homerun04_02,
                Homerun04_03, Homerun04_04, Homerun05_01, Homerun05_02, Homerun05_03, Homerun05_04, Homerun05_05,
                Homerun05_06, Homerun05_07, Discussion_01, Discussion_02, Discussion_03, Discussion_04,
                Discussion_Result)

    Ref<GameCharacterController> CurrentBatterController() const { return NotBuilt(); }
    Ref<GameCharacterController> CurrentPitcherController() const { return NotBuilt(); }
    Ref<GameCharacterController> CurrentCatcherController() const { return NotBuilt(); }
    Ref<GameCharacterController> FirstCoacherController() const { return NotBuilt(); }
    Ref<GameCharacterController> ThirdCoacherController() const { return NotBuilt(); }
    Ref<GameCharacterController> UmpireController() const { return NotBuilt(); }
    std::vector<Ref<GameCharacterController>> BaseUmpireControllers() const { return {NotBuilt()}; }
    /// The living runners of the current runner list.
    int CountAliveRunnersNum() const {
        Engine::Unimplemented();
        return 0;
    }
    /// The match settings force the quick pitching motion, or a runner is on base.
    bool IsUseQuickMotion() const {
        Engine::Unimplemented();
        return false;
    }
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

    /// The defending team's nine fielders; none before the team is built.
    std::vector<Ref<DefenseControllerSkelton>> CurrentDefenseControllers() const {
        Engine::Unimplemented();
        return {};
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

    /// The runners on base.
    int CurrentRunnerNum() const {
        Engine::Unimplemented();
        return 0;
    }
    /// The shared stock of bats, gloves, caps and protectors.
    Ref<ShareLocker> Locker() const { return m_Locker.get(); }
    /// Starts the player's runner life and adds him to the current runners, detaching his bat first when asked.
    void SpawnRunner(Ref<RunnerControllerSkelton>, bool) { Engine::Unimplemented(); }

    /// The hand the current batter bats with in this at-bat.
    Baseball::Hand GetCurrentBatterPlayingHand() const {
        Engine::Unimplemented();
        return Baseball::Hand::RIGHT;
    }

    // The shared animation assets.

    std::shared_ptr<Engine::AnimatorController> DefAC() const { return NoAsset(); }
    std::shared_ptr<Engine::AnimatorController> DefAC_L() const { return NoAsset(); }
    std::shared_ptr<Engine::AnimatorController> CatcherAC() const { return NoAsset(); }
    std::shared_ptr<Engine::AnimatorController> CatcherAC_L() const { return NoAsset(); }
    std::shared_ptr<Engine::AnimatorController> EventAC() const { return NoAsset(); }
    std::shared_ptr<Engine::AnimatorController> FaceAC() const { return NoAsset(); }
    /// One of the named shared assets, such as "QuestResult" or "PitchingMachine".
    std::shared_ptr<Engine::AnimatorController> GetAnimatorController(std::string_view) const { return NoAsset(); }

private:
    std::unique_ptr<ShareLocker> m_Locker = std::make_unique<ShareLocker>();

    static std::shared_ptr<Engine::AnimatorController> NoAsset() {
        Engine::Unimplemented();
        return nullptr;
    }
    static Ref<GameCharacterController> NotBuilt() {
        Engine::Unimplemented();
        return nullptr;
    }
};

}  // namespace Korvex
