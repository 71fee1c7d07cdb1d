#pragma once

#include <memory>

#include "src/match/ai/runner/StateRunnerCommon.h"

namespace Korvex::AI {

/// The tree of one runner who stands on a base when a pitch begins: the root layer ends his play (out, scored, foul,
/// home run, change of sides); below it the runner layer leads, steals or waits, and the running core layer
/// advances, returns and stands on a base. States switch by the runner's decision record.
class StateRunner final : public StateCharacterRoot<RunnerControllerSkelton> {
public:
    NESTED_ENUM(LayerRoot, int, Default, Out, HomeIn, Foul, Homerun, Change, Num)
    NESTED_ENUM(LayerRunner, int, Idle, Lead, WaitAndSee, Steal, LayerRunning, Num)
    NESTED_ENUM(LayerCore, int, MoveUp, Return, OnBase, Num)

    /// Starts the running core layer in the advance state when he is advancing, else in the return state.
    class LayerRunnerPlugin final : public IStateLayerPlugin {
    public:
        int GetFirstState() override;

        Ref<RunnerControllerSkelton> Owner;
    };

    StateRunner();

    void Setup(Ref<GameCharacterController> owner) override;
    void Initialize() override;

    /// A new running core layer of three new states; the caller attaches a plug-in of its own. The batter's tree uses
    /// it too.
    static std::unique_ptr<StateLayerCharacter> MakeRunningCoreLayer();

private:
    void SetupLayer();
    std::unique_ptr<StateLayerCharacter> MakeRunnerLayer();
    RunnerThinking* Thinking() const;
    bool CheckCategory(RunnerThinking::ThinkCategory category) const;
    bool CheckToLayerRunning() const;

    std::unique_ptr<LayerRunnerPlugin> m_Plugin;
};

/// The root layer's own state: turns the play's messages into the runner's play-end category or a new run.
class StateRunnerRootOwnState final : public StateRunnerBase {
public:
    bool OnMessage(const Message& message) override;
};

}  // namespace Korvex::AI
