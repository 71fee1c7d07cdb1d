#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

struct CharaResultModel;
struct CareerScheduleModel;
class PlayerInfo;

/// The state of a running career: its calendar, the current day, the condition and the player's results.
class CareerSceneData {
public:
    CareerSceneData() = default;
    CareerSceneData(uint64_t playerId, Career::Difficulty difficulty);
    /// A new career that starts playing; the position is chosen again by the server.
    static std::shared_ptr<CareerSceneData> CreateCareerSceneData(uint64_t playerId, Career::Difficulty difficulty,
                                                                  Career::CareerPosition position);

    uint64_t PlayerId = 0;
    Career::CareerMode Mode{};
    Career::Difficulty Difficulty{};
    Career::Condition Condition{};
    /// The id of the current day, from 1.
    int CurrentScheduleId = 0;
    /// The day that the server's last answer made current, which the next play call names.
    int ServerScheduleId = 0;
    bool IsCareerEnd = false;
    Baseball::Team TeamId{};
    CardPtr Chara;
    std::vector<CareerScheduleModel> ScheduleList;
    /// The career player's accumulated results.
    std::shared_ptr<CharaResultModel> CharaResult;
    /// The results before the latest play call.
    std::shared_ptr<CharaResultModel> PreCharaResult;

    int RealScheduleId() const { return CurrentScheduleId; }
    void SetRealScheduleId(int id) { CurrentScheduleId = id; }
    /// The current day's id, and the next day becomes current.
    int NextDay() { return CurrentScheduleId++; }
    /// Set when a training match ends.
    void UpdateCondition(Career::Condition condition) { Condition = condition; }
    /// The career player as a match player, looked up once.
    const std::shared_ptr<PlayerInfo>& Player();

private:
    std::shared_ptr<PlayerInfo> m_Player;
};

}  // namespace Korvex
