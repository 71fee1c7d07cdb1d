/*
 * Registers the quest records and reads the event stadiums out of the event form of the stadium
 * list.
 */
#include "src/net/api/quest/QuestMessages.h"

#include <algorithm>

namespace Korvex {

REGISTER(QuestMasterResponse, QuestMasterRequest, QuestStadiumListResponse, QuestStadiumListRequest,
         EventQuestStadiumListResponse, QuestStageListResponse, QuestStageListRequest, QuestStageDataResponse,
         QuestStageDataRequest, QuestStartResponse, QuestStartRequest, QuestEndResponse, QuestEndRequest,
         QuestTargetDeckResponse, QuestTargetDeckRequest, AdventureTopResponse, AdventureTopRequest)

std::vector<EventQuestStadiumModel> EventQuestStadiumListResponse::GetStadiums() const {
    // The check comes first because front() on an empty vector is undefined.
    return area.empty() ? std::vector<EventQuestStadiumModel>() : area.front().stadium;
}

// Looks at the first area only, as GetStadiums does, and gives false when there is none;
// pickUpEvent is not considered.
bool EventQuestStadiumListResponse::AnyNewEvent() const {
    return std::ranges::any_of(GetStadiums(), [](const EventQuestStadiumModel& stadium) {
        return stadium.clearState == EventQuestStadiumModel::Clear::New;
    });
}

}  // namespace Korvex
