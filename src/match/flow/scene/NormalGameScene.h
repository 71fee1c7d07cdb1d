#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/data/GameModes.h"
#include "src/game/scene/NormalGameSceneParam.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/ui/widgets/bundles/AssetLoader.h"

namespace Korvex {

class InGameSettings;
struct BattleDeckResponse;
struct TrainingStartResponse;
struct TutorialDeckResponse;

/// The scene of a match. It fills the match settings from the stored preferences and the jump parameter, fetches
/// both decks, loads the mode's bundles, the stadium and the characters, sets the match managers up in order and
/// runs the mode root of its game mode.
class NormalGameScene final : public InGameScene {
public:
    using PvpMode = Korvex::PvpMode;
    /// Each value is the index of its mode root.
    NESTED_ENUM(GameMode, int, Normal = 0, Tutorial = 1, Quest3D = 2, QuestBatting = 3, QuestBattingPinball = 4,
                QuestBattingMeet = 6, QuestBattingPowerful = 7, QuestBattingStruck = 8, QuestBattingSniper = 11,
                QuestBattingPerfectPitch = 12, QuestBattingWeakPoint = 13, TutorialBatting = 14, TutorialPitching = 15)

    using SetupParameter = NormalGameSceneParam;

    /// Retries a failed bundle load after the user's confirmation when the failure allows it.
    class NormalGameSceneAssetLoader final : public AssetLoader {
    public:
        void Load(std::vector<std::string> paths);
        bool IsRequested() const { return m_request; }

    protected:
        void OnFrame() override;
        void OnFailed(Network::ErrorCode errorCode) override;
        void OnDestroyed() override;

    private:
        std::vector<std::string> m_loadPaths;
        bool m_request = false;

        REFLECT(NormalGameSceneAssetLoader, AssetLoader)
    };

    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::InGameNormal; }
    SoundId::BGM GetSceneBgmId() const override;
    MixerSnapshot GetSceneMixerSnapshot() const override;
    FieldType GetLoadStageFieldType() const override;
    SkyType GetLoadStageSkyType() const override;
    InGamePlayMode GetInGamePlayMode() const override;

    Korvex::StartMode StartMode() const;
    Korvex::InGameMode InGameMode() const;
    Korvex::MainGameMode MainGameMode() const;
    bool IsPvp() const { return MainGameMode() == MainGameMode::Pvp; }
    bool IsEndPostSetup() const { return m_EndPostSetup; }

    /// Loads in the background more gently once the match is about to begin.
    static void PostSetup();
    /// Runs the mode root of `mode`; Tutorial and unknown values are logged and change nothing.
    void ChangeGameMode(GameMode mode);
    /// Fills the match settings from the stored preferences and the jump parameter.
    void InitializeSettings();

    // Answers of the deck requests of the download step. Each stores both sides' decks, combinations and the opponent
    // into the app state, builds the match data and runs `onComplete`. An error answer stores nothing, so that no
    // match is built on it, and leaves the match for the home league scene instead.

    /// The deck or friend-deck answer.
    static void ResponseBattleDeck(const BattleDeckResponse& response, const std::function<void()>& onComplete);
    static void ResponseTrainingStart(const TrainingStartResponse& response, const std::function<void()>& onComplete);
    static void ResponseTutorialDeck(const TutorialDeckResponse& response, const std::function<void()>& onComplete);

protected:
    void Initialize() override;
    bool ReloadInitTutorial() const override;
    void OnEnterGame() override;
    void OnAfterEnterGame() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnStageLoad() override;
    void OnLoad() override;
    PostEffectManager::MaterialType GetPostEffectMaterialType() const override {
        return PostEffectManager::MaterialType::OffScreenShadow;
    }
    void OnSetup() override;
    void OnPreRun() override;
    void OnRun() override;
    void OnBeforeJumpScene(GameSceneType jumpScene) override;

private:
    Routine Download();
    /// Fetches both decks by the first case that fits; ends the download step when they are in place.
    void FetchDecks();
    void LoadQuestAssetBundle(int modeType);
    Routine PostLoad();
    Routine Setup();
    /// Readies the pictures that the set-up queued, one a frame.
    Routine ReadyPictures();

    bool m_EndPostSetup = false;
    std::shared_ptr<InGameSettings> m_Settings;

    REFLECT(NormalGameScene, InGameScene)
};

}  // namespace Korvex
