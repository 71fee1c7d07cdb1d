#pragma once

#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

/// The news studio's introduction that the match scene adds over itself before the first tutorial movie: the
/// reporter bows, three comments are read with their voices, a stadium monitor lights up, and the scene returns to the
/// match below with a cross-fade from a picture of it. It loads the movies' bundles for the tutorial match as well.
class OpeningStartScene final : public GameScene {
public:
    static constexpr const char* kStudioBundle = "Career/Models/LogBo";

    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::OpeningStart; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Keep; }
    MixerSnapshot GetSceneMixerSnapshot() const override { return MixerSnapshot::Keep; }

protected:
    bool ReloadInitTutorial() const override { return false; }
    void Initialize() override;
    void OnAssetBundleLoad() override;
    void OnStageLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;
    void OnExitGame() override;

private:
    Ref<RootBase> m_currentModeRoot;

    REFLECT(OpeningStartScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
