#pragma once

#include "engine/base/Reset.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

class RootBase;

/// The challenges, opened over the running scene (home) and closed back to it. It keeps the music and the bundles of
/// the scene below, and downloads the challenge lists on every opening.
class ChallengeScene final : public GameScene {
public:
    /// Opens the scene over the current one; `onClose`, if any, runs once when it has closed.
    static void AddScene(Action onClose = {});
    /// Closes the scene back to the one below.
    static void ReturnScene();

    GameSceneType GetSceneType() const override { return GameSceneType::Challenge; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Keep; }

protected:
    bool ReloadInitTutorial() const override { return false; }
    void OnAfterEnterGame() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;
    void OnExitGame() override;

private:
    Routine StartAfterAFrame();

    static inline Engine::Resettable<Action> m_onClose;
    Ref<RootBase> m_currentModeRoot;

    REFLECT(ChallengeScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
