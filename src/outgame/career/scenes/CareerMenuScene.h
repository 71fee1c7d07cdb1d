#pragma once

#include "src/game/scene/OutGameScene.h"

namespace Korvex {

class RootBase;

/// The career menu: resume or delete the saved career, or start a new one with a position, a card and a difficulty,
/// then on to the boot scene. It asks for the career's status while it downloads, and a career that has ended goes
/// straight to its end report.
class CareerMenuScene final : public OutGameScene {
public:
    GameSceneType GetSceneType() const override { return GameSceneType::CareerMenu; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::CareerMain; }
    Ref<Component> SceneUI() const override;

    /// Whether the career's last tutorial is cleared; false without a tutorial manager.
    static bool IsTutorialEnd();

    /// Set by the new-game screen: the position select opens the footer's exchange and clears it.
    bool IsShowExchangerFlag = false;

protected:
    void OnAfterEnterGame() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnSetup() override;
    void OnPreRun() override;
    void OnRun() override;

private:
    Routine Setup();
    void EndPreRun();

    Ref<RootBase> m_currentModeRoot;

    REFLECT(CareerMenuScene, OutGameScene, m_currentModeRoot)
};

}  // namespace Korvex
