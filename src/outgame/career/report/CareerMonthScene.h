#pragma once

#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

/// The end report of a finished career: it closes the career on the server, puts the player and the reporter on the
/// studio set and runs the report's director from the intro to the return to the career menu.
class CareerMonthScene final : public GameScene {
public:
    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::CareerMonth; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::CareerNews; }

protected:
    void OnAssetBundleLoad() override;
    void OnStageLoad() override;
    void OnLoad() override;
    void OnPreRun() override;
    void OnRun() override;

private:
    Routine PreRun();

    Ref<RootBase> m_currentModeRoot;

    REFLECT(CareerMonthScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
