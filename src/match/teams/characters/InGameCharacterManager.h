#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/IOnLoadLoad.h"
#include "src/core/scene/IOnRunSetup.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "src/match/teams/characters/TeamBuilder.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

class BaseUmpireControllerSkelton;
class BatterControllerSkelton;
class CatcherControllerSkelton;
class CoacherControllerSkelton;
class DefenseControllerSkelton;
class GameCharacterAvatar;
class GameCharacterController;
class MachineBuilder;
class OrderInfo;
class PitcherControllerSkelton;
class RunnerControllerSkelton;
class UmpireControllerSkelton;
struct SaveDataPlayer;

/// The characters on the field.
class InGameCharacterManager final : public SingletonComponent<InGameCharacterManager>,
                                     public IOnLoadLoad,
                                     public IOnRunSetup {
public:
    // The components that load the characters' bundles.
    class InGameAssetLoader;
    class InGameAnimatorAssetLoader;
    class InGameAvatarAssetLoader;
    class PitchingMachineAssetLoader;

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

    static constexpr int STEAL_SUCCESS_CHECK_FRAME = 30;
    static constexpr int STEAL_SUCCESS_ADD_FRAME = 10;
    static constexpr int STEAL_FAILAR_ADD_FRAME = 8;
    static constexpr int STEAL_FAILAR_MAX_DELAY_FRAME = 75;
    /// Seconds over which the plate umpire and the catcher turn their heads to a home-run ball.
    static constexpr float WaitHomerunLookAtTargetBallTime = 0.75f;

    InGameCharacterManager();
    ~InGameCharacterManager() override;

    // Construction and loading

    /// Makes the team builder once: the match's, or the quest modes'.
    void CreateBuilder(bool isMatchMode);
    /// The stadium being played in, a field type.
    void SetStadium(uint32_t stadium) { m_stadium = stadium; }
    uint32_t Stadium() const { return m_stadium; }
    /// Marks the cast as loaded without building anything, for scenes outside the match.
    void LoadPlayerForOutgame() { m_IsLoaded = true; }
    bool IsLoaded() const { return m_IsLoaded; }
    TeamBuilder* Builder() const { return m_Builder.get(); }
    const std::optional<GameParameterConfigData>& ConfigMotionEndPos() const { return m_ConfigMotionEndPos; }

    /// Requests every bundle that the match's characters need, while the scene loads its bundles.
    void AssetBundleLoad();
    /// The faces, bats, gloves and batting gloves of a batting order's players.
    static std::vector<std::string> CreateOrderAssetFiles(const std::vector<std::shared_ptr<OrderInfo>>& orderList);
    /// Starts the preload once: the shadow, bat and glove resources, then every animator controller of the match.
    void Preload();
    bool IsDonePreload() const { return m_IsDonePreload; }
    /// Builds the whole cast in a time-sliced routine; `IsLoaded` tells when it is done.
    void Load() override;
    /// Nothing is loaded that the scene does not release itself.
    void Destroy() override {}

    void LoadShareBat();
    void LoadShareGlove();
    void LoadShareCapAndHelmet();
    void AddShareCapAndHelmet();
    void LoadShareCatcherProtector();
    void LoadShareBatterProtector();
    void LoadShareDefAC();
    void LoadShareEventAC();
    void LoadShareCoacherAC();
    void LoadShareFaceAC();
    void LoadShareEventFaceAC();

    // Umpires

    /// Starts one loader per umpire: the plate umpire first, then one for each base.
    void LoadUmpires(int umpireNum);
    /// An umpire loader has built its umpire.
    void LoadedUmpire() { --m_LoadingUmpireNum; }
    bool IsLoadCompleteUmpires() const { return m_LoadingUmpireNum == 0; }
    void StockinCharacterObject(Ref<GameCharacterController> controller);
    void SetUmpireController(Ref<UmpireControllerSkelton> umpire) { m_UmpireController = umpire; }
    /// The base-umpire slots: slot 0 stays empty, slots 1 to 3 hold first to third.
    std::vector<Ref<BaseUmpireControllerSkelton>>& BaseUmpireSlots() { return m_BaseUmpireControllers; }

    // Visibility of the cast, release and destruction

    void Show();
    void Hide();
    /// Gives the batter's cap or helmet, protector and bat back to the locker.
    void ReleaseOffense(Ref<BatterControllerSkelton> batter);
    /// Gives the fielder's glove and cap back to the locker.
    void ReleaseDefense(Ref<DefenseControllerSkelton> def);
    void SafetyCharacterDestory(Ref<GameCharacterController> controller);
    void SetDeactiveUniformNumberCreater();

    // Accessors

    Ref<GameCharacterController> CurrentBatterController() const;
    Ref<GameCharacterController> CurrentPitcherController() const;
    Ref<GameCharacterController> CurrentCatcherController() const;
    Ref<GameCharacterController> FirstCoacherController() const;
    Ref<GameCharacterController> ThirdCoacherController() const;
    Ref<GameCharacterController> UmpireController() const;
    /// The base-umpire slots, the empty ones included.
    std::vector<Ref<GameCharacterController>> BaseUmpireControllers() const;
    /// The defending team's nine fielders; none before the team is built.
    std::vector<Ref<DefenseControllerSkelton>> CurrentDefenseControllers() const;
    /// The batting team's nine batters; none before the team is built.
    std::vector<Ref<BatterControllerSkelton>> CurrentBatterControllers() const;
    /// The away side's characters at the plate or in the field.
    std::vector<Ref<GameCharacterController>> ListAwayTeamMember() const;
    std::vector<Ref<GameCharacterController>> ListHomeTeamMember() const;
    /// The first current fielder in the role, or none.
    Ref<DefenseControllerSkelton> GetDefense(RoleType role) const;
    /// The match settings force the quick pitching motion, or a runner is on the list.
    bool IsUseQuickMotion() const;
    /// The hand the current batter bats with in this at-bat.
    Baseball::Hand GetCurrentBatterPlayingHand() const;

    // Runners

    /// The runners of the current play, in their order, out or home included.
    std::vector<Ref<RunnerControllerSkelton>> CurrentRunners() const { return m_CurrentRunnersCache; }
    /// The runners on the list.
    int CurrentRunnerNum() const { return static_cast<int>(m_CurrentRunnersCache.size()); }
    /// The runner at that place of the list, or none.
    Ref<RunnerControllerSkelton> GetRunner(int index) const;
    /// His place in the list, 0 for the front runner; a runner not in the list is an error and counts as the front.
    int GetRunnerIndex(const RunnerControllerSkelton* runner) const;
    /// The batter who became a runner last, while he is still on the list.
    Ref<RunnerControllerSkelton> LastRunner() const;
    /// The runners put out in the current play, in the order they were put out.
    std::vector<Ref<RunnerControllerSkelton>>& ListOutRunner() { return m_ListOutRunner; }
    /// The living runner who holds the base now.
    Ref<RunnerControllerSkelton> GetRunnerOccupyBase(BaseType base) const;
    /// Some runner of the list, in play or not, is linked to the base.
    bool CheckRunnerOccupyBase(BaseType base) const;
    /// The first runner, in or out of play, who is heading for the base.
    Ref<RunnerControllerSkelton> GetRunnerNextOccupyBase(BaseType base) const;
    /// The runner who stood on the base when the play began; the batter began on Home.
    Ref<RunnerControllerSkelton> GetRunnerBeginningOccupyBase(BaseType base) const;
    /// How many of the bases First, Second, Third and Home some runner of the list began the play on.
    int GetNumberOfRunners() const;
    /// The living runners of the current runner list.
    int CountAliveRunnersNum() const;
    /// The living runners who did not start the play at home.
    int CountAliveStealRunnersNum() const;
    /// The most advanced runner still in play, by the base he holds, third first; also kept as `TopRunner`.
    Ref<RunnerControllerSkelton> GetTopRunner();
    Ref<RunnerControllerSkelton> TopRunner() const { return m_TopRunner; }
    void SetTopRunner(Ref<RunnerControllerSkelton> runner) { m_TopRunner = std::move(runner); }
    /// The batter-runner is the most advanced runner still in play.
    bool IsHomeinRunnerIsCurrentBatter();
    /// The last runner of the list to touch home, while he is on it.
    Ref<RunnerControllerSkelton> LastHomeinRunner() const { return m_LastHomeinRunner; }
    /// A runner scored: remembered when he is on the list.
    void OnRunnerHomein(Ref<RunnerControllerSkelton> runner);
    /// The progress of the runner at that place of the list, 0 when there is none.
    float GetProgress(int index) const;
    /// The runners still in play, lead runner first, as the list stands now.
    std::vector<Ref<RunnerControllerSkelton>> AliveRunners() const;
    /// The runners still in play, last runner first.
    std::vector<Ref<RunnerControllerSkelton>> AliveRunnersReverse() const;
    /// The nearest living runner ahead of him, or none.
    Ref<RunnerControllerSkelton> GetAliveNextRunner(const Ref<RunnerControllerSkelton>& runner) const;
    /// The nearest living runner behind him, or none.
    Ref<RunnerControllerSkelton> GetAlivePrevRunner(const Ref<RunnerControllerSkelton>& runner) const;

    /// Starts the player's runner life and adds him to the current runners, detaching his bat first when asked.
    void SpawnRunner(Ref<RunnerControllerSkelton> player, bool doDetachBat);
    /// Puts the batting-order member of that slot on the base as a runner, at his place in the list.
    Ref<BatterControllerSkelton> MakeRunnerAt(BaseType baseType, int index, bool destroyBatter);
    /// Takes the runner off the list and hides him; a runner not on it is left alone.
    void RemoveRunner(Ref<RunnerControllerSkelton> runner);
    /// Removes the first runner linked to the base.
    void RemoveRunnerAt(BaseType baseType);
    /// Hides and removes every runner.
    void ClearRunner();
    /// Rolls the batter's running back after a play, and stands every runner on his starting base again.
    void RevertRunner();
    /// A runner whose running has ended in this play: put out, scored, or finished by the ruling.
    void RegisterRunnerToDeadList(Ref<RunnerControllerSkelton> leaver);
    void ExecuteRemoveRunnerInDeadList();
    /// The start of a new play for the runners: the out list emptied, the dead runners gone, the others reset.
    void ResetRunnerOnePlay();
    /// Every current runner visible, or drawn on the hidden layer.
    void SetVisibleAllRunner(bool v);
    /// Brings every runner who started on a base out of his lead animation at once.
    void ForceEndSecondLead();
    /// Stands every runner who leads off from a base in his second lead as it stands `seconds` after its start,
    /// played from its start in fixed steps. The two clients of a real-time match each begin the lead at their own
    /// pitch start and meet the ball at their own moment, so at the contact they put the lead to one phase that
    /// both compute from the pitch alone. The runner's place and facing stay as they are.
    void AlignSecondLead(float seconds);
    /// Stands every runner who left his base's lead with the pitch (a steal, a hit-and-run, a squeeze or a forced
    /// start) in the phase of his run that a run begun with the pitch gives `seconds` after the pitch's start: the
    /// runners of a steal attempt begin `stealDelaySteps` fixed steps after it (0 when there is none), those of a
    /// squeeze or a forced start at it. Like the lead, the run began at each client's own pitch start; his place
    /// and facing stay as they are.
    void AlignRunWithPitch(float seconds, int stealDelaySteps);

    // Steals

    /// One row of the steal table: below this pitch speed, in km/h, the success rate is scaled by the factor.
    struct SuccessStealCheckRate {
        float checkBallSpeed = 0.0f;
        float ballSpeedrate = 0.0f;
    };

    /// The living runner, not on third, who started the play furthest along; the first of a tie.
    Ref<GameCharacterController> GetStealRunner() const;
    /// Percent chance of a steal attempt on the pitch, growing with each pitch of the steal mode.
    static int GetAttemptStealRate(int stealAttemptCount);
    /// Draws once from the steal stream when there is a runner.
    bool IsRunnerAttemptSteal(Ref<GameCharacterController> stealRunner, int stealAttemptCount);
    /// Percent chance that the runner beats the catcher's throw on the current pitch.
    int GetSuccessStealRate(Ref<GameCharacterController> stealRunner);
    /// Draws once from the steal stream when there is a runner.
    bool IsRunnerStealSuccess(Ref<GameCharacterController> stealRunner);
    void CreateStealCheckParam();
    /// Fixed steps by which the runner's start is delayed, so that the steal ends as drawn.
    int GetRunnerStealDelayFrame(Ref<GameCharacterController> stealRunner, bool isSuccess);

    // Replacements

    /// The staging of the scene after a run-scoring home run or a walk-off.
    NESTED_ENUM(HomeInRunnerType, int, None, Solo, Two, Three, Four, SayonaraHomerun, SayonaraHit)
    /// The match's id of a character: the fielders by position, then the runners by their place in the list.
    NESTED_ENUM(UniqueCharacterId, int, Pitcher, Catcher, First, Second, Third, Short, Left, Center, Right, Runner0,
                Runner1, Runner2, Runner3, Invalid = 2147483647)
    /// Normalised start time of the walk-off-hit animations.
    static constexpr float SAYONARA_HIT_ANIM_DELAY = 0.2f;
    /// How many of the following batters appear in each home-in scene.
    static constexpr std::array<int, 7> HOME_IN_RUNNER_NEXT_NUM = {0, 1, 2, 2, 3, 6, 2};

    void ReplacePitcher(Ref<PitcherControllerSkelton> newPitcher);
    /// For replays: the line-ups are left alone.
    void ReplacePitcherForreplay(Ref<PitcherControllerSkelton> newPitcher);
    void ReplaceFielder(Ref<DefenseControllerSkelton> inFielder, Ref<DefenseControllerSkelton> outFielder);
    /// The batting side's waiting pitcher.
    void ReplaceOffensePitcher(Ref<DefenseControllerSkelton> inPitcher, Ref<DefenseControllerSkelton> outPitcher);
    void ReplaceBatter(Ref<BatterControllerSkelton> inBatter);
    void ReplaceBatter(Ref<BatterControllerSkelton> inBatter, Ref<BatterControllerSkelton> outBatter);
    /// For replays: the line-ups are left alone.
    void ReplaceBatterForReplay(Ref<BatterControllerSkelton> inBatter);
    /// A pinch runner: he takes the outgoing runner's batting slot and base.
    void ReplaceRunner(Ref<BatterControllerSkelton> inBatter, Ref<BatterControllerSkelton> outBatter);
    /// Swaps two fielding slots; the answer is always false.
    bool SwapOrder(const OrderInfo& srcOrder, const OrderInfo& dstOrder);
    /// Puts a pitching machine on the mound in place of the pitcher.
    void LoadAndReplacePitchingMachine(Ref<PitcherControllerSkelton> pitcher);
    /// The builder of the pitching machine, kept once the machine is in.
    Korvex::MachineBuilder* GetMachineBuilder() const { return m_MachineBuilder.get(); }
    int GetSubBatterPower(int) const { return 0; }
    void MoveFly() {}
    Ref<GameCharacterController> LastChangeCharacter() const { return m_LastChangeCharacter; }
    Ref<GameCharacterController> CloseupTargetCharacter() const { return m_CloseupTargetCharacter; }
    void SetCloseupTargetCharacter(Ref<GameCharacterController> target) {
        m_CloseupTargetCharacter = std::move(target);
    }
    void SetCloseupTarget(Ref<GameCharacterController> target) { m_CloseupTargetCharacter = std::move(target); }

    // Lookups

    /// The current batter of that player, the last slot of a duplicate; none when none is.
    Ref<BatterControllerSkelton> FindBatter(uint64_t playerId) const;
    Ref<DefenseControllerSkelton> FindFielder(uint64_t playerId) const;
    std::shared_ptr<TeamInfo> GetTeamFromPlayer(uint64_t playerId) const;
    /// The current batter's batting slot, or the line-up's length when he holds none.
    int GetBatterCurrentIdx() const;
    Ref<GameCharacterController> GetCharacter(RoleType role) const;
    /// Fielders 0 to 8 by role, runners 9 to 12 by their place in the list.
    Ref<GameCharacterController> GetCharacter(int id) const;
    static int GetCharacterId(const Ref<GameCharacterController>& target);
    static int GetOffenseCharacterId(const Ref<GameCharacterController>& target);
    /// The runner of the batting side with this player id, on the field or already out of it.
    Ref<RunnerControllerSkelton> FindRunnerByPlayerId(uint64_t playerId) const;

    // Staging

    void SetHomeInRunner(HomeInRunnerType homeInRunner);
    void ResetHomeInRunner();
    /// Hides the infielders for the add-score scene.
    void SetAddScoreCharacter();
    void ResetAddScoreCharacter();
    /// The run forced home by a walk: the scorer, the next batter and the catcher stand at the plate.
    void SetForceInAnimation();
    void ResetForceInAnimation();
    /// The batter after the one at the plate, who waits at the plate in the forced-in run.
    Ref<BatterControllerSkelton> ForceInNextBatter() const;

    // Saving

    SaveDataPlayer SavePlayerStats(HomeAway homeOrAway) const;
    void LoadPlayerStats(HomeAway homeOrAway, const SaveDataPlayer* d);

    /// The shared stock of bats, gloves, caps and protectors.
    Ref<ShareLocker> Locker() const { return m_ShareLocker.get(); }

    // Set-up of characters

    /// Puts every character in view and in place.
    void Setup() override;
    void Shutdown() override {}
    void SetupDefenseAll();
    void SetupOffenseAll();
    /// Dresses one fielder, and records him when he is the pitcher or the catcher.
    void SetupDefense(Ref<DefenseControllerSkelton> def);
    void SetupOffense(Ref<BatterControllerSkelton> batter);
    /// Chooses and shows the base coaches of the side at bat.
    void SetupCoacher();
    /// Gives a batter his own animator controller, his batting side and his place in the box.
    void SetupBatter(Ref<BatterControllerSkelton> batter, BatterControllerType type);
    Ref<BatterControllerSkelton> SpawnBatter(int index, BatterControllerType type, bool destroyCurrentBatter);
    void DespawnBatter();
    void SpawnPitcher() {}
    void SetBatterBoxInHands();
    void CreateDictionaryPlayerToController();
    /// The change of sides.
    void SwapOffenseAndDefense();
    /// Returns every attachment to the locker and dresses both line-ups again.
    void SetupAllForReplay();
    void RefreshMyData();

    // Views and shifts

    void SetupBattingView(bool isInit);
    void EndBattingView() { m_isSetupedBattingView = false; }
    void SetupPitchingView(bool isInit);
    void EndPitchingView() { m_isSetupedPitchingView = false; }
    void ChangeShift(ShiftType type, int outCount, std::optional<DiamondCountData> diamondCount);
    void SetupBattingAndPitchingSceneEnter();
    void SetupAllDefenseAnimation();
    /// Batters and fielders only: umpires, coaches and runners are left as they are.
    void SetVisibleAllCharacter(bool v);

    // Resets between plays

    void ResetDefenseOnePlay();
    void ResetCoacherOnePlay();
    void ResetCharactersControlState();

    // Event animations

    /// Switches the character to the event controller and plays the state.
    void BeginEventAnimatorController(Ref<GameCharacterController> chara, EventState eventStateName);
    /// Gives the character his own controller back.
    void EndEventAnimatorController(Ref<GameCharacterController> chara);
    void ResetFaceAnim(Ref<GameCharacterAvatar> avatar);
    /// Ends every event animation of the field.
    void EndEventAllAnimator(Ref<BatterControllerSkelton> batter);

    // Heads and looks

    void SetAllBaseUmpireReadyAnimation();
    void SetAllBaseUmpireIdleAnimation();
    void SetCurrentLookAtTargetBall();
    void ResetCurrentLookAtTarget();
    void UmpireLookBall();
    void SetHomerunLookAtTargetBall(float waitTime);
    void ResetHomerunLookAtTargetBall();

    // The shared animation assets.

    std::shared_ptr<Engine::AnimatorController> DefAC() const { return m_DefAC; }
    std::shared_ptr<Engine::AnimatorController> DefAC_L() const { return m_DefAC_L; }
    std::shared_ptr<Engine::AnimatorController> CatcherAC() const { return m_CatcherAC; }
    std::shared_ptr<Engine::AnimatorController> CatcherAC_L() const { return m_CatcherAC_L; }
    std::shared_ptr<Engine::AnimatorController> EventAC() const { return m_EventAC; }
    std::shared_ptr<Engine::AnimatorController> CoacherAC() const { return m_CoacherAC; }
    std::shared_ptr<Engine::AnimatorController> FaceAC() const { return m_FaceAC; }
    std::shared_ptr<Engine::AnimatorController> EventFaceAC() const { return m_EventFaceAC; }
    /// One of the loaded controller assets by file name, such as "QuestResult.controller"; none when not loaded.
    std::shared_ptr<Engine::AnimatorController> GetAnimatorController(std::string_view aname) const;
    /// The bundle of a controller file under the controllers' root.
    static std::string GetAnimatorAssetBundleName(std::string_view assetName);

    /// Stands in for the loaded controllers where no bundle serves them.
    void SetSharedControllers(std::shared_ptr<Engine::AnimatorController> def,
                              std::shared_ptr<Engine::AnimatorController> defL,
                              std::shared_ptr<Engine::AnimatorController> catcher,
                              std::shared_ptr<Engine::AnimatorController> catcherL,
                              std::shared_ptr<Engine::AnimatorController> event,
                              std::shared_ptr<Engine::AnimatorController> eventFace);

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    Routine WaitHomerunLookAtTargetBall(float waitTime);
    Routine PreloadRoutine(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense);
    Routine LoadRoutine(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense);
    /// The side that bats first and the side that fields first.
    static std::pair<std::shared_ptr<TeamInfo>, std::shared_ptr<TeamInfo>> PickSides();
    void RebuildRunnersCache();
    /// Rents a glove from the locker for a fielder who holds none.
    void AttachGlove(Ref<DefenseControllerSkelton> def);

    bool m_IsLoaded = false;
    std::unique_ptr<TeamBuilder> m_Builder;
    std::unique_ptr<Korvex::MachineBuilder> m_MachineBuilder;
    Ref<BatterControllerSkelton> m_CurrentBatterController;
    Ref<PitcherControllerSkelton> m_PitcherController;
    Ref<CatcherControllerSkelton> m_CatcherController;
    Ref<UmpireControllerSkelton> m_UmpireController;
    std::vector<Ref<BaseUmpireControllerSkelton>> m_BaseUmpireControllers;
    Ref<CoacherControllerSkelton> m_FirstCoacherController;
    Ref<CoacherControllerSkelton> m_ThirdCoacherController;
    std::vector<Ref<RunnerControllerSkelton>> m_ListCurrentRunner;
    std::vector<Ref<RunnerControllerSkelton>> m_CurrentRunnersCache;
    Ref<GameCharacterController> m_LastChangeCharacter;
    std::vector<Ref<RunnerControllerSkelton>> m_ListOutRunner;
    std::vector<Ref<RunnerControllerSkelton>> m_HashSetDeadRunner;
    bool m_IsStartedPreload = false;
    bool m_IsDonePreload = false;
    Ref<RunnerControllerSkelton> m_LastSpawnRunner;
    std::unique_ptr<ShareLocker> m_ShareLocker;
    std::optional<GameParameterConfigData> m_ConfigMotionEndPos;
    uint32_t m_stadium = 0;
    bool m_isForceInEnable = false;
    bool m_isSetupedBattingView = false;
    bool m_isSetupedPitchingView = false;
    std::shared_ptr<Engine::AnimatorController> m_DefAC;
    std::shared_ptr<Engine::AnimatorController> m_DefAC_L;
    std::shared_ptr<Engine::AnimatorController> m_CatcherAC;
    std::shared_ptr<Engine::AnimatorController> m_CatcherAC_L;
    std::shared_ptr<Engine::AnimatorController> m_EventAC;
    std::shared_ptr<Engine::AnimatorController> m_CoacherAC;
    std::shared_ptr<Engine::AnimatorController> m_FaceAC;
    std::shared_ptr<Engine::AnimatorController> m_EventFaceAC;
    int m_LoadingUmpireNum = 0;
    std::array<GameParameterConfigData, 9> m_stealCheckParam;
    bool m_isCreatedStealCheckParam = false;
    Ref<RunnerControllerSkelton> m_TopRunner;
    Ref<RunnerControllerSkelton> m_LastHomeinRunner;
    Ref<GameCharacterController> m_CloseupTargetCharacter;
    RoutineHandle m_waitHomerunLookAtTargetBall;
    bool m_isAddScoreEnable = false;
    HomeInRunnerType m_homeInRunnerType = HomeInRunnerType::None;
    bool m_IsDestroying = false;

    REFLECT(InGameCharacterManager, Component)
};

}  // namespace Korvex
