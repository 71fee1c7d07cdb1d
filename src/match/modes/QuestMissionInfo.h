#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/records/QuestRecords.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

class PlayerInfo;

/// How a quest mission restricts the computer pitcher.
NAMED_ENUM(QuestMissionPitcherControlMode, int, None, StraightCenterOnly)
/// Which pitches a pitching mission counts.
NAMED_ENUM(QuestMissionParameter, int, Pitching_Everything = 0, Pitching_Straight = 1, Pitching_Breaking = 2)

/// The mission of a quest stage and the player who plays it, answering the rule values the quest code asks for.
/// A stage without a mission row answers zeros and empty texts.
class QuestMissionInfo {
public:
    QuestMissionInfo(std::shared_ptr<QuestStageModel> stage, std::shared_ptr<PlayerInfo> player)
        : m_UsePlayer(std::move(player)), m_Data(std::move(stage)) {}

    const std::shared_ptr<PlayerInfo>& UsePlayer() const { return m_UsePlayer; }
    const std::shared_ptr<QuestStageModel>& Stage() const { return m_Data; }
    std::string Title() const { return m_Data ? m_Data->title : std::string(); }
    /// The mini-game of the mission; none without a mission row.
    std::optional<QuestModeType> ModeType() const {
        if (!m_Data || !m_Data->mission) return std::nullopt;
        return m_Data->mission->modeType;
    }
    QuestMissionType MissionType() const { return Mission().missionType; }
    int TryMax() const { return Mission().tryMax; }
    int Achievement() const { return Mission().achievement; }
    int StartOutCount() const { return Mission().startOutCount; }
    bool StartFirstRunner() const { return Mission().startFirstRunner; }
    bool StartSecondRunner() const { return Mission().startSecondRunner; }
    bool StartThirdRunner() const { return Mission().startThirdRunner; }
    int StartInning() const { return Mission().startInning; }
    int EndInning() const { return Mission().endInning; }
    bool StartBottom() const { return Mission().startBottom; }
    bool EndBottom() const { return Mission().endBottom; }
    int StartMyScore() const { return Mission().startMyScore; }
    int StartOpponentScore() const { return Mission().startOpponentScore; }
    int Run() const { return Mission().run; }
    int RunsAllowed() const { return Mission().runsAllowed; }
    const std::string& MissionName() const { return Mission().missionName; }
    const std::string& ShortName() const { return Mission().shortName; }
    const std::string& RuleText1() const { return Mission().ruleText1; }
    const std::string& RuleText2() const { return Mission().ruleText2; }
    const std::string& RuleText3() const { return Mission().ruleText3; }
    /// The master row counts batting orders from 1, the match from 0.
    int StartBattingOrder() const { return Mission().startBattingOrder - 1; }
    int StartOpponentBattingOrder() const { return Mission().startTargetBattingOrder - 1; }
    std::vector<QuestSubMissionModel> SubMission() const {
        return m_Data ? m_Data->subMission : std::vector<QuestSubMissionModel>();
    }
    /// No stage restricts the computer pitcher.
    QuestMissionPitcherControlMode PitcherControlMode() const { return QuestMissionPitcherControlMode::None; }

    // The stage's packed computer levels, two decimal digits each: 0 stands for the default, and each is held to
    // its level range.
    BattingCpuLevel BatterCpuLevel() const;
    PitchingCourseCpuLevel PitcherCourseCpuLevel() const;
    PitchingTypeCpuLevel PitcherTypeCpuLevel() const;

private:
    const QuestMissionModel& Mission() const;

    std::shared_ptr<PlayerInfo> m_UsePlayer;
    std::shared_ptr<QuestStageModel> m_Data;
};

}  // namespace Korvex
