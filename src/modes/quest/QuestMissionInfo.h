#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/records/QuestRecords.h"

namespace Korvex {

class PlayerInfo;

/// How a quest mission restricts the computer pitcher.
NAMED_ENUM(QuestMissionPitcherControlMode, int, None, StraightCenterOnly)

/// The mission of a quest stage and the player who plays it, answering the rule values the quest code asks for.
class QuestMissionInfo {
public:
    QuestMissionInfo(std::shared_ptr<QuestStageModel> stage, std::shared_ptr<PlayerInfo> player)
        : m_UsePlayer(std::move(player)), m_Data(std::move(stage)) {}

    const std::shared_ptr<PlayerInfo>& UsePlayer() const { return m_UsePlayer; }
    std::string Title() const { return m_Data ? m_Data->title : std::string(); }
    /// The mini-game of the mission; none without a mission row.
    std::optional<QuestModeType> ModeType() const {
        if (!m_Data || !m_Data->mission) return std::nullopt;
        return m_Data->mission->modeType;
    }
    /// No stage restricts the computer pitcher.
    QuestMissionPitcherControlMode PitcherControlMode() const { return QuestMissionPitcherControlMode::None; }

private:
    std::shared_ptr<PlayerInfo> m_UsePlayer;
    std::shared_ptr<QuestStageModel> m_Data;
};

}  // namespace Korvex
