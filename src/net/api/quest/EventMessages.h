/*
 * Describes the calls for event quests in the order they are used: list the events, list the
 * stages of one, start a stage and report its end. The stage list is asked for by eventQuestId,
 * while start and end go by stageId, so the two kinds of id must not be mixed. The start answer
 * declares no fields, and the end report therefore carries no token, unlike the one for ordinary
 * quests.
 */
#pragma once

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Event quests.
namespace Korvex {

struct EventListResponse : Network::Response {
    std::vector<EventQuestModel> eventQuests;

    REFLECT_RECORD(EventListResponse, Network::Response, eventQuests)
};

struct EventListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/event/list"};
    using Reply = EventListResponse;

    REFLECT_RECORD(EventListRequest, Network::Api)
};

// Brings the user's deck along with the stages, so one call supplies both.
struct EventStageListResponse : Network::Response {
    CardList myDeck;
    std::vector<QuestStageModel> questStages;

    REFLECT_RECORD(EventStageListResponse, Network::Response, myDeck, questStages)
};

struct EventStageListRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/event/stage-list"};
    using Reply = EventStageListResponse;

    uint32_t eventQuestId = 0;

    REFLECT_RECORD(EventStageListRequest, Network::Api, eventQuestId)
};

// Nothing has to be kept from this answer; the stage id for the end report comes from the caller.
struct EventStartResponse : Network::Response {
    REFLECT_RECORD(EventStartResponse, Network::Response)
};

struct EventStartRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/event/start"};
    using Reply = EventStartResponse;

    uint32_t stageId = 0;

    REFLECT_RECORD(EventStartRequest, Network::Api, stageId)
};

// Two lists hold UserItemModel and two hold UserIncentiveModel, so swapping a pair still compiles.
// Read them by name with care: userItems and dropItems are separate lists.
struct EventEndResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::vector<UserItemModel> userItems;
    std::shared_ptr<UserClearedEventQuestModel> userClearedEventQuest;
    std::vector<UserIncentiveModel> firstClearIncentives;
    std::vector<UserIncentiveModel> smIncentives;
    std::vector<UserItemModel> dropItems;

    REFLECT_RECORD(EventEndResponse, Network::Response, user, userItems, userClearedEventQuest, firstClearIncentives,
                   smIncentives, dropItems)
};

struct EventEndRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/event/end"};
    using Reply = EventEndResponse;

    uint32_t stageId = 0;
    uint8_t cl = 0;   ///< 1 when cleared
    // With the first and third sub-missions complete and the second not, the three flags are sent
    // as 1, 0 and 1.
    uint8_t sb1 = 0;  ///< 1 for each complete sub-mission
    uint8_t sb2 = 0;
    uint8_t sb3 = 0;
    // Signed here, while QuestEndRequest has an unsigned score.
    int score = 0;

    REFLECT_RECORD(EventEndRequest, Network::Api, stageId, cl, sb1, sb2, sb3, score)
};

}  // namespace Korvex
