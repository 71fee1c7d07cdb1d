/*
 * Describes the calls for the quest map, for playing a stage and for story scenes. The map is read
 * from stadiums down to stages, and a stage is then played with target-deck, start and end. Start
 * returns the user's quest, which InGameQuestNetworkManager stores so that its token can go back
 * in the end report. The stadium list has two response types for one path, and the world asked for
 * decides which of them fits.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/ScenarioRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The quest map, playing a stage, and story scenes.
namespace Korvex {

struct QuestMasterResponse : Network::Response {
    std::shared_ptr<QuestMasterModel> master;

    REFLECT_RECORD(QuestMasterResponse, Network::Response, master)
};

struct QuestMasterRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/master"};
    using Reply = QuestMasterResponse;

    REFLECT_RECORD(QuestMasterRequest, Network::Api)
};

struct QuestStadiumListResponse : Network::Response {
    std::vector<QuestAreaModel> area;

    REFLECT_RECORD(QuestStadiumListResponse, Network::Response, area)
};

// Reply names the ordinary response even when worldId is 3. A caller asking for the event quests
// has to read the answer as EventQuestStadiumListResponse, whose area list has another element
// type.
struct QuestStadiumListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/stadium-list"};
    using Reply = QuestStadiumListResponse;

    uint8_t worldId = 0;  ///< 3 asks for the event quests

    REFLECT_RECORD(QuestStadiumListRequest, Network::Api, worldId)
};

/// How the stadium list reads when it was asked for the event quests.
struct EventQuestStadiumListResponse : Network::Response {
    std::vector<EventQuestAreaModel> area;
    // Null when the server picks out no event, and separate from the stadiums that GetStadiums
    // returns.
    std::shared_ptr<EventQuestStadiumModel> pickUpEvent;

    /// The stadiums of the first area.
    std::vector<EventQuestStadiumModel> GetStadiums() const;
    bool AnyNewEvent() const;

    REFLECT_RECORD(EventQuestStadiumListResponse, Network::Response, area, pickUpEvent)
};

struct QuestStageListResponse : Network::Response {
    CardList myDeck;
    std::vector<QuestPositionModel> position;
    // Keyed by text, so a numeric incentive id must be turned into a string before the lookup.
    Engine::OrderedMap<std::string, UserIncentiveModel> incentives;  ///< by incentive id

    REFLECT_RECORD(QuestStageListResponse, Network::Response, myDeck, position, incentives)
};

struct QuestStageListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/stage-list"};
    using Reply = QuestStageListResponse;

    // For one stadium set stadiumId to, say, 7 and leave stadiumIds empty; for several leave this
    // at 0 and set stadiumIds to 7 and 8. An optional without a value differs from one that holds
    // an empty list.
    uint32_t stadiumId = 0;  ///< 0 when stadiumIds is used
    std::optional<std::vector<uint32_t>> stadiumIds;

    REFLECT_RECORD(QuestStageListRequest, Network::Api, stadiumId, stadiumIds)
};

// A single stage, null until filled, whereas the stage list returns positions for whole stadiums.
struct QuestStageDataResponse : Network::Response {
    std::shared_ptr<QuestStageModel> stage;

    REFLECT_RECORD(QuestStageDataResponse, Network::Response, stage)
};

struct QuestStageDataRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/get-stage"};
    using Reply = QuestStageDataResponse;

    uint32_t stageId = 0;

    REFLECT_RECORD(QuestStageDataRequest, Network::Api, stageId)
};

// Keep userQuest until the stage is over, since the end report needs its token.
struct QuestStartResponse : Network::Response {
    std::shared_ptr<UserQuest> userQuest;

    REFLECT_RECORD(QuestStartResponse, Network::Response, userQuest)
};

struct QuestStartRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/start"};
    using Reply = QuestStartResponse;

    uint32_t stageId = 0;

    REFLECT_RECORD(QuestStartRequest, Network::Api, stageId)
};

// Several lists share an element type: userItems and dropItems, and the three incentive lists.
// Mixing them up compiles without an error, so match them by name. The opened stages and areas may
// be empty, in which case the map gains nothing.
struct QuestEndResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::vector<UserItemModel> userItems;
    std::shared_ptr<UserClearedQuestModel> userClearedQuest;
    std::vector<UserItemModel> dropItems;
    std::vector<UserIncentiveModel> stIncentives;  ///< for the stage
    std::vector<UserIncentiveModel> smIncentives;  ///< for the sub-missions
    std::vector<QuestStageModel> openedStages;
    std::vector<QuestAreaModel> openedAreas;
    std::vector<UserIncentiveModel> firstClearIncentives;
    std::vector<InformTextModel> informTexts;

    REFLECT_RECORD(QuestEndResponse, Network::Response, user, userItems, userClearedQuest, dropItems, stIncentives,
                   smIncentives, openedStages, openedAreas, firstClearIncentives, informTexts)
};

struct QuestEndRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/end"};
    using Reply = QuestEndResponse;

    uint32_t stageId = 0;
    uint8_t cl = 0;   ///< 1 when cleared
    uint8_t sb1 = 0;  ///< 1 for each complete sub-mission
    uint8_t sb2 = 0;
    uint8_t sb3 = 0;
    // Unsigned, so a negative score must not reach it: -1 would become 4294967295.
    uint32_t score = 0;
    // Left without a value when there is no rank to report, which keeps that case apart from rank
    // 0.
    std::optional<int> scoreRank;
    // The token from the play that RequestQuestStart stored. It has to belong to this play, so
    // take it from the latest start, not from an earlier one.
    std::string questToken;

    REFLECT_RECORD(QuestEndRequest, Network::Api, stageId, cl, sb1, sb2, sb3, score, scoreRank, questToken)
};

// InGameQuestNetworkManager stores these three fields before it runs the quest's setup hook, so a
// field that the setup needs has to be stored there too.
struct QuestTargetDeckResponse : Network::Response {
    CardList targetDeck;
    std::shared_ptr<TargetUserModel> targetUser;
    CardList myDeck;

    REFLECT_RECORD(QuestTargetDeckResponse, Network::Response, targetDeck, targetUser, myDeck)
};

struct QuestTargetDeckRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/target-deck"};
    using Reply = QuestTargetDeckResponse;

    // Signed here, while the start and end requests hold stageId as uint32_t. Keep the field
    // order, since RequestQuestTargetDeck fills the fields with designated initialisers.
    int stageId = 0;
    bool isCareer = false;
    int number = 0;  ///< the user's deck

    REFLECT_RECORD(QuestTargetDeckRequest, Network::Api, stageId, isCareer, number)
};

// Gives the scenes as a list with one setting for them all. The setting and managerData start
// null, so check both before use.
struct AdventureTopResponse : Network::Response {
    std::vector<ScenarioDataModel> scenarioDataList;
    std::shared_ptr<ScenarioSettingModel> scenarioSetting;
    CardPtr managerData;

    REFLECT_RECORD(AdventureTopResponse, Network::Response, scenarioDataList, scenarioSetting, managerData)
};

// The path ends in scenario, not in the type's name, so search for the path when tracing this
// call.
struct AdventureTopRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/quest/scenario"};
    using Reply = AdventureTopResponse;

    int scenarioSettingId = 0;
    bool isContinue = false;

    REFLECT_RECORD(AdventureTopRequest, Network::Api, scenarioSettingId, isContinue)
};

}  // namespace Korvex
