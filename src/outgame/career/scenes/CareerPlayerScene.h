#pragma once

#include <cstdint>
#include <memory>

#include "src/data/baseball/MatchEnums.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

class RootBase;
class StageBuilder;

/// The career calendar: the career player stands in his club's stadium while the calendar states play one day after
/// the other. It prepares the story machinery for the manager's talks, loads the stadium and the figures, builds the
/// stage, the player and the rig, declares the calendar's screens and starts the career director at its player load.
/// It always enters without the scene fade, which the first talk of a training day's return waits for.
class CareerPlayerScene final : public GameScene {
public:
    /// The story setting requested at download so that the story machinery is ready for the calendar.
    static constexpr int SetupDummyScenarioId = 19999;

    GameSceneType GetSceneType() const override { return GameSceneType::CareerPlayer; }
    SoundId::BGM GetSceneBgmId() const override;
    MixerSnapshot GetSceneMixerSnapshot() const override { return MixerSnapshot::OutGameCarreer; }
    Ref<Component> SceneUI() const override;

    /// How many of the figures' loads have called back, and how many the calendar waits for.
    int LoadedCount() const { return m_LoadedCount; }
    int LoadTarget() const { return m_LoadTarget; }
    bool IsLoaded() const { return m_Loaded; }

protected:
    void OnAfterEnterGame() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnStageLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnPreRun() override;
    void OnRun() override;
    void OnExitGame() override;
    PostEffectManager::MaterialType GetPostEffectMaterialType() const override {
        return PostEffectManager::MaterialType::OffScreenShadow;
    }

private:
    Routine Load();
    Routine PreRun();
    void OnCharaLoaded();
    void OnStageBuilt(Ref<SceneObject> stage);

    Ref<RootBase> m_currentModeRoot;
    uint32_t m_StadiumId = 0;
    FieldType m_FieldType = FieldType::Unknown;
    std::shared_ptr<StageBuilder> m_StageBuilder;
    int m_LoadedCount = 0;
    int m_LoadTarget = 0;
    bool m_Loaded = false;

    REFLECT(CareerPlayerScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
