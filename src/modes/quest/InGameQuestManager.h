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

/// Runs a quest stage inside the match scene. Its stage logic is not built yet.
///
/// Its effect templates come from the scene's list; the map draws them at the depth of the match interface's effect
/// panel, which the result marks of the match interface share.
class InGameQuestManager : public SingletonComponent<InGameQuestManager> {
public:
    NESTED_ENUM(EffectType, int, MissionComplete = 0, MissionFailed = 1, BossAppear = 7, BossAppearBack = 8,
                MatchSituation = 9, ResultSuccess = 10, ResultMiss = 11, StruckTwoSuccess = 12,
                StruckThreeSuccess = 13, StruckFourSuccess = 14, BoardSingleH = 20, BoardDoubleH = 21,
                BoardTripleH = 22, BoardOut = 23, BoardDoublePlay = 24, FieldSituationChance = 38)

    using EffectTemplate = EffectObjectTemplate<EffectType>;
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    /// Prepares the selected stage's mission and builds the match data.
    void SetupQuest() { Engine::Unimplemented(); }

    /// The players whom the quest's line-ups build: the batting side's and the fielding side's, pitcher first.
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& /*team*/) {
        Engine::Unimplemented();
        return {};
    }
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildDefenseInfo(const std::shared_ptr<TeamInfo>& /*team*/) {
        Engine::Unimplemented();
        return {};
    }

    /// The bundles of the stage's pinball panels, sniper targets or struck-out board, requested with the scene's.
    void RequestLoadingAssetBundlePinball() { Engine::Unimplemented(); }
    void RequestLoadingAssetBundleSniper() { Engine::Unimplemented(); }
    void RequestLoadingAssetBundleStruck() { Engine::Unimplemented(); }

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

    Mapping& EffectMapping() { return *m_effectMapping; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    std::unique_ptr<QuestMissionRecorder> m_Recorder;
    bool m_IsEnabledQuest = false;
    std::shared_ptr<QuestMissionInfo> m_CurrentMissionInfo;
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
    Ref<SceneObject> m_LandingPointEffect;

    REFLECT(InGameQuestManager, Component, m_effectTemplates)
};

}  // namespace Korvex
