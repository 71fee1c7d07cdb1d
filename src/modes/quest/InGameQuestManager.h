#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/core/registry/SceneObjectMapping.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/modes/quest/QuestMissionInfo.h"
#include "src/modes/quest/QuestMissionRecord.h"

namespace Korvex {

class PlayerInfo;
class TeamInfo;

/// Runs a quest stage inside the match scene: the selected point and stage, the mission and its recorder, the teams of
/// the mode, the mini-game objects and the quest effects.
///
/// Its effect templates come from the scene's list; the map draws them at the depth of the match interface's effect
/// panel, which the result marks of the match interface share.
class InGameQuestManager : public SingletonComponent<InGameQuestManager> {
public:
    NESTED_ENUM(EffectType, int, MissionComplete = 0, MissionFailed = 1, BossAppear = 7, BossAppearBack = 8,
                MatchSituation = 9, ResultSuccess = 10, ResultMiss = 11, StruckTwoSuccess = 12,
                StruckThreeSuccess = 13, StruckFourSuccess = 14, BoardSingleH = 20, BoardDoubleH = 21,
                BoardTripleH = 22, BoardOut = 23, BoardDoublePlay = 24, FieldSituationChance = 38,
                TitleStruck = 39, TitlePowerful = 40, TitlePinball = 41, TitleSniper = 42, TitleMeet = 47,
                TitlePerfectPitch = 48, TitleWeakPoint = 49, TitleBunt = 50)

    using EffectTemplate = EffectObjectTemplate<EffectType>;
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    /// Prepares the selected stage's mission, which side bats, and builds the match data with the user at home.
    void SetupQuest();
    /// A new mission and recorder for the selected point and stage; nothing of the previous mission is kept.
    void SetupSelectMission();
    void SetupSelectMission(std::shared_ptr<QuestPositionModel> position, std::shared_ptr<QuestStageModel> stage);
    const std::shared_ptr<QuestPositionModel>& GetSelectPosition() const { return m_SelectPositionInfo; }
    const std::shared_ptr<QuestStageModel>& GetSelectStage() const { return m_SelectStageInfo; }
    /// "point-stage", as 3-2.
    std::string GetPositionStageName() const;
    /// Clears nothing of the mission; the norma dialog is asked for again.
    void Reset() { RequestShowNormaDialog = true; }

    /// The players whom the quest's line-ups build: the batting side's one batter, and the fielding side's pitcher
    /// and catcher. A mode outside the eight builds nobody.
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& team);
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildDefenseInfo(const std::shared_ptr<TeamInfo>& team);
    static std::shared_ptr<PlayerInfo> CreateDummyBatterInfo(const std::shared_ptr<TeamInfo>& team);
    static std::shared_ptr<PlayerInfo> CreateDummyPitcherInfo(const std::shared_ptr<TeamInfo>& team);
    /// The first member within the nine who catches; none when nobody does.
    static std::shared_ptr<PlayerInfo> CreateDummyCatcherInfo(const std::shared_ptr<TeamInfo>& team);
    /// The player the user picked for the quest, else the dummy.
    static std::shared_ptr<PlayerInfo> CreateSelectBatterInfo(const std::shared_ptr<TeamInfo>& team);
    static std::shared_ptr<PlayerInfo> CreateSelectPitcherInfo(const std::shared_ptr<TeamInfo>& team);

    /// The bundles of the stage's pinball panels, sniper targets or struck-out board, requested with the scene's.
    void RequestLoadingAssetBundlePinball();
    void RequestLoadingAssetBundleSniper();
    void RequestLoadingAssetBundleStruck();
    /// The bundles of a stage's pinball panels and sniper targets, one for each shape in the order first seen, and of
    /// its struck-out board.
    static std::vector<std::string> PinballBundleNames(const QuestStageModel& stage);
    static std::vector<std::string> SniperBundleNames(const QuestStageModel& stage);
    static std::string StruckBundleName(const QuestStageModel& stage);

    /// Stops the powerful mode's collision flash at once, without its completion.
    void StopCollisionEffect() { Engine::Unimplemented(); }

    /// The resume record's quest part: the selected stage and its map point.
    SaveDataQuestCommonBackup SaveQuestCommon() const;
    /// Takes the stage and map point of a resumed quest back; the part is used once.
    void LoadQuestCommon(SaveDataQuestCommonBackup& data) const;

    /// Whether the quest logic runs in this match.
    bool IsEnabledQuest() const { return m_IsEnabledQuest; }
    void SetIsEnabledQuest(bool value) { m_IsEnabledQuest = value; }
    /// The mission of the running quest; none before the quest is set up.
    const std::shared_ptr<QuestMissionInfo>& CurrentMissionInfo() const { return m_CurrentMissionInfo; }
    /// The marker of the driving contest's landing point while it is shown, else none.
    Ref<SceneObject> LandingPointEffect() const { return m_LandingPointEffect; }
    void SetCurrentMissionInfo(std::shared_ptr<QuestMissionInfo> mission) { m_CurrentMissionInfo = std::move(mission); }

    /// The recorder of the running mission; none before a mission is selected.
    QuestMissionRecorder* Recorder() const { return m_Recorder.get(); }
    QuestMissionRecord* CurrentMissionRecord() const { return m_Recorder ? &m_Recorder->Record() : nullptr; }

    bool RequestShowNormaDialog = false;

    Mapping& EffectMapping() { return *m_effectMapping; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    std::unique_ptr<QuestMissionRecorder> m_Recorder;
    bool m_IsEnabledQuest = false;
    std::shared_ptr<QuestPositionModel> m_SelectPositionInfo;
    std::shared_ptr<QuestStageModel> m_SelectStageInfo;
    std::shared_ptr<QuestMissionInfo> m_CurrentMissionInfo;
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
    Ref<SceneObject> m_LandingPointEffect;

    REFLECT(InGameQuestManager, Component, m_effectTemplates)
};

}  // namespace Korvex
