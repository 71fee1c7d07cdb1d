/*
 * Sets up the state of a running career and finds its match player on demand.
 */
#include "src/data/records/CareerSceneData.h"

#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

CareerSceneData::CareerSceneData(uint64_t playerId, Career::Difficulty difficulty)
    : PlayerId(playerId),
      Mode(Career::CareerMode::Idle),
      Difficulty(difficulty),
      Condition(Career::Condition::Normal) {}

// The position has no effect on the result. Mode moves on from the constructor's Idle to Playing.
std::shared_ptr<CareerSceneData> CareerSceneData::CreateCareerSceneData(uint64_t playerId,
                                                                        Career::Difficulty difficulty,
                                                                        Career::CareerPosition) {
    auto data = std::make_shared<CareerSceneData>(playerId, difficulty);
    data->Mode = Career::CareerMode::Playing;
    return data;
}

const std::shared_ptr<PlayerInfo>& CareerSceneData::Player() {
    // A null result is looked up again on the next call. Once found, the player stays, even if
    // PlayerId changes.
    if (!m_Player && GlobalDataManager::IsValid()) m_Player = GlobalDataManager::I()->GetPlayerData(PlayerId);
    return m_Player;
}

}  // namespace Korvex
