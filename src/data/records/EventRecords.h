#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/data/records/AccountRecords.h"

namespace Korvex {

/// An event.
struct EventQuestModel {
    uint32_t id = 0;
    uint32_t groupId = 0;
    uint8_t title = 0;
    int score = 0;  ///< the user's score in the event
    int64_t startAt = 0;
    int64_t endAt = 0;

    REFLECT_RECORD(EventQuestModel, void, id, groupId, title, score, startAt, endAt)
};

/// A stadium of an event.
struct EventQuestStadiumMasterModel {
    uint32_t id = 0;
    uint32_t worldId = 0;  ///< world of the stadium (3 for events)
    std::string name;
    std::string description;
    int difficulty = 0;
    uint32_t termId = 0;
    int stageCount = 0;
    uint32_t preStadiumId = 0;  ///< stadium to clear first; 0 for none
    uint32_t incentiveId = 0;
    uint32_t incentiveGroupId = 0;
    float mapPosX = 0.0f;
    float mapPosY = 0.0f;
    Engine::DateTime startAt;  ///< start of the event
    Engine::DateTime endAt;    ///< end of the event
    Engine::DateTime createdAt;
    Engine::DateTime updatedAt;

    bool IsEndEvent(const Engine::DateTime& time) const { return endAt < time; }
    /// False for an event that has no real end.
    bool IsValidEndAt() const;

    REFLECT_RECORD(EventQuestStadiumMasterModel, void, id, worldId, name, description, difficulty, termId, stageCount,
                   preStadiumId, incentiveId, incentiveGroupId, mapPosX, mapPosY, startAt, endAt, createdAt, updatedAt)
};

/// The user's state of an event stadium.
struct EventQuestStadiumModel {
    NESTED_ENUM(Clear, int, Lock = 0, Progress = 1, Clear = 2, New = 4)

    uint32_t id = 0;
    std::shared_ptr<EventQuestStadiumMasterModel> stadium;
    int clearStageCount = 0;
    Clear clearState{};
    float mapPosX = 0.0f;
    float mapPosY = 0.0f;
    int subMissionAchievementRate = 0;  ///< share of sub-missions achieved, in percent

    /// The path of the event's help page.
    std::string Url() const;
    bool IsEndEvent(const Engine::DateTime& time) const { return stadium && stadium->IsEndEvent(time); }

    REFLECT_RECORD(EventQuestStadiumModel, void, id, stadium, clearStageCount, clearState, mapPosX, mapPosY,
                   subMissionAchievementRate)
};

/// An area with event stadiums.
struct EventQuestAreaModel {
    uint32_t id = 0;
    uint32_t areaId = 0;
    std::vector<EventQuestStadiumModel> stadium;  ///< the area's event stadiums

    REFLECT_RECORD(EventQuestAreaModel, void, id, areaId, stadium)
};

/// The user's record of an event stage.
struct UserClearedEventQuestModel {
    uint32_t eventQuestId = 0;
    uint8_t eventQuestStageId = 0;  ///< the stage within the event
    int clearCount = 0;
    int subMission1ClearFlag = 0;  ///< first sub-mission cleared (non-zero)
    int subMission2ClearFlag = 0;
    int subMission3ClearFlag = 0;
    int score = 0;
    int scoreRank = 0;

    REFLECT_RECORD(UserClearedEventQuestModel, void, eventQuestId, eventQuestStageId, clearCount, subMission1ClearFlag,
                   subMission2ClearFlag, subMission3ClearFlag, score, scoreRank)
};

/// A challenge.
struct ChallengeModel {
    NESTED_ENUM(Type, int, Nomal = 1, Daily, Event, Tutorial)
    NESTED_ENUM(Category, int, GameMode = 1, Batting, Pitching, Daily = 8, Tutorial)
    NESTED_ENUM(Difficulty, int, EASY = 1, NORMAL, HARD)

    uint32_t id = 0;
    Type type{};
    Category category{};
    Difficulty difficulty{};
    std::string name;
    std::string description;
    uint32_t targetValue = 0;

    REFLECT_RECORD(ChallengeModel, void, id, type, category, difficulty, name, description, targetValue)
};

/// The user's progress on a challenge.
struct UserChallengeModel {
    NESTED_ENUM(Status, int, Hide = 0, New = 1, Challenging = 2, Cleared = 3, Accepted = 4, TimeOut = 7, Change = 8, ChallengingCancel = 9)

    uint64_t id = 0;  ///< user challenge id (the id the challenge requests name)
    Status status{};
    uint32_t currentValue = 0;
    std::vector<UserIncentiveModel> clearIncentives;
    int64_t startAt = 0;  ///< start of the period (time value)
    int64_t endAt = 0;    ///< end of the period (time value); shown for daily challenges

    REFLECT_RECORD(UserChallengeModel, void, id, status, currentValue, clearIncentives, startAt, endAt)
};

/// A challenge together with the user's progress on it.
struct UserChallengeDataModel {
    std::shared_ptr<ChallengeModel> c;
    std::shared_ptr<UserChallengeModel> uc;  ///< the user's progress on it

    REFLECT_RECORD(UserChallengeDataModel, void, c, uc)
};

/// A challenge that the user has cleared.
struct UserClearChallengeModel {
    std::shared_ptr<ChallengeModel> challenge;
    uint32_t clearCount = 0;

    REFLECT_RECORD(UserClearChallengeModel, void, challenge, clearCount)
};

}  // namespace Korvex
