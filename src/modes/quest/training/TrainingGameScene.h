#pragma once

#include "src/game/director/RootBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/match/flow/states/NormalGameStateBase.h"

namespace Korvex {

/// The states of the fielding practice.
NAMED_ENUM(TrainingDefenseDirectorState, int, Init = 0, Idle = 1, Fly = 2)

/// A match scene reduced to one repeated play: a practice batter at the plate, the computer's fielders playing each
/// batted ball, and, three seconds after the play has ended, a clean field for the next ball. It pitches no ball,
/// keeps no score and calls no server.
class TrainingGameScene final : public InGameScene {
public:
    static constexpr const char* kSceneName = "Training";

    GameSceneType GetSceneType() const override { return GameSceneType::Training; }
    /// Both sides of the practice were set up before the jump, so players are built for the field.
    static bool HasPlayers();
    PostEffectManager::MaterialType GetPostEffectMaterialType() const override {
        return PostEffectManager::MaterialType::OffScreenShadow;
    }

protected:
    void Initialize() override;
    /// The match managers, then the practice's one mode root.
    void OnEnterGame() override;
    /// The stadium's bundles and those of the practice's players: the user's club on both sides.
    void OnAssetBundleLoad() override;
    /// The stadium, built by the stage manager, which ends the step once it stands.
    void OnStageLoad() override;
    /// The field and the players, then the characters' places, zones, stage, shots, field layout and screens.
    void OnLoad() override;
    /// The match cameras, which the practice's states switch between.
    void OnSetup() override;
    void OnPreRun() override;
    void OnRun() override;
    void OnExitGame() override;

private:
    Engine::Routine LoadPlayers();

    REFLECT(TrainingGameScene, InGameScene)
};

/// The practice's mode root: the fielding phase for the whole scene, and the director from its first state.
class TrainingDefenseRoot final : public RootBase {
public:
    void Initialize() override;
    void LoadScene() override {}
    void Run() override;
    void Reset() override {}

    REFLECT(TrainingDefenseRoot, RootBase)
};

class TrainingDefenseDirector final : public TypedDirector<TrainingDefenseDirectorState> {
public:
    using State = TrainingDefenseDirectorState;

    void Initialize() override;
    /// Init leads to Idle; Idle, once finished, to Fly; Fly back to Idle.
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(TrainingDefenseDirector, DirectorBase)
};

/// Base of the practice's states.
class TrainingModeCommonState : public NormalModeCommonState {
public:
    explicit TrainingModeCommonState(Ref<TrainingDefenseDirector> director) : m_Director(std::move(director)) {}

    void RequestNext(TrainingDefenseDirectorState next);
    /// Asks for `next`, then finishes.
    virtual void Finish(TrainingDefenseDirectorState next);
    using NormalModeCommonState::Finish;

protected:
    Ref<TrainingDefenseDirector> m_Director;
};

/// Puts the practice batter at the plate and hands every fielder to the computer, once the players stand on the field.
class TrainingDefenseStateInit final : public TrainingModeCommonState {
public:
    using TrainingModeCommonState::TrainingModeCommonState;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override {}

private:
    void Start();
};

/// Clears the field for the next ball: the batter ready, the batter's camera, no ball, the fielders back in place.
class TrainingDefenseStateIdle final : public TrainingModeCommonState {
public:
    using TrainingModeCommonState::TrainingModeCommonState;
    void OnEnter() override;
    void OnExit() override {}
};

/// Follows the ball until the play has ended, and then for more than three seconds before the next ball; the umpire
/// may ask to watch on within those seconds.
class TrainingDefenseStateFly final : public TrainingModeCommonState {
public:
    static constexpr float WaitTime = 3.0f;

    using TrainingModeCommonState::TrainingModeCommonState;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override {}

    bool IsRequestNext() const { return m_ReqNext; }
    float RequestTimer() const { return m_ReqTimer; }

private:
    bool m_ReqNext = false;
    float m_ReqTimer = 0;
};

}  // namespace Korvex
