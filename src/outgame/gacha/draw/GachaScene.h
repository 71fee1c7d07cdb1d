#pragma once

#include "src/game/scene/GameScene.h"

namespace Korvex {

/// The scene in which the player draws players for gold, one for 25 or a set of eleven for 250. It fetches the
/// players on show with the first draw token, loads its bundles, has the gacha UI manager build the screens and
/// starts the director, whose states run the rest.
class GachaScene final : public GameScene {
public:
    static constexpr int kTeamCount = 12;

    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::Gacha; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::OutGame; }

protected:
    void Initialize() override { GameScene::Initialize(); }
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnStageLoad() override { GameScene::OnStageLoad(); }
    void OnLoad() override;
    void OnSetup() override;
    void OnPreRun() override;
    void OnRun() override;
    void OnExitGame() override;

private:
    Routine Download();
    Routine Load();

    REFLECT(GachaScene, GameScene)
};

}  // namespace Korvex
