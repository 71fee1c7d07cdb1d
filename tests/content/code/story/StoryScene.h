#pragma once

#include "src/game/scene/GameScene.h"

namespace Engine {
class Label;
}

namespace Testing {

/// Plays one story scene from the server, as a scene that shows story scenes does: the scenario is fetched in the
/// download step, the characters' bundles come with the scene's, their models are built before it runs and the window
/// starts with the run. A probe line under the window tells a script who speaks, how near that slot stands and which
/// face the speaker shows.
class StoryScene final : public Korvex::GameScene {
public:
    static constexpr int kScenarioId = 1;

    void OnFrame() override;

protected:
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;

private:
    Engine::Ref<Engine::Label> m_Probe;
    bool m_Started = false;

    REFLECT(StoryScene, GameScene, m_Probe)
};

}  // namespace Testing
