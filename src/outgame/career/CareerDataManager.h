#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

class CareerSceneData;
class PlayerInfo;
struct CareerScheduleModel;
struct CareerPlayResponse;
struct CareerEndCareerResponse;

/// Holds the career's data while a career scene runs and makes the career's server calls. Each call runs its
/// completion only on success; an error answer shows the career error and goes back to the career menu.
class CareerDataManager final : public SingletonComponent<CareerDataManager> {
public:
    using Done = std::function<void()>;

    const std::shared_ptr<CareerSceneData>& SceneData() const;
    const std::vector<CareerScheduleModel>& ScheduleList() const;
    Baseball::Team TeamId() const;
    Career::Condition Condition() const;
    uint64_t PlayerId() const;
    std::shared_ptr<PlayerInfo> Player() const;
    /// Whether the career player can pitch.
    bool IsPitcher() const;
    /// The current day, and the one before it; both clamped to the calendar.
    const CareerScheduleModel& CurrentScheduleModel() const;
    const CareerScheduleModel& PreScheduleModel() const;
    const std::shared_ptr<CareerPlayResponse>& CurrentPlayResponse() const;

    const std::vector<int>& LevelCap() const { return m_LevelCap; }
    const std::vector<int>& CriterionSoulList() const { return m_CriterionSoulList; }
    const std::shared_ptr<CareerEndCareerResponse>& CareerResultResponse() const { return m_CareerResultResponse; }

    void RequestCareerStatus(Done onComplete);
    void RequestNewGame(uint64_t playerId, Career::Difficulty mode, Done onComplete);
    void RequestPlay(Done onComplete);
    void RequestEnd(Done onComplete);
    /// Abandons the career on the server.
    void RequestRetire(Done onComplete);

    /// Takes the calendar, club, condition, end flag and results of a career record into the scene data.
    void Setup(const UserCareerModel& model);

private:
    std::vector<int> m_LevelCap;
    std::vector<int> m_CriterionSoulList;
    std::shared_ptr<CareerEndCareerResponse> m_CareerResultResponse;

    REFLECT(CareerDataManager, Component)
};

}  // namespace Korvex
