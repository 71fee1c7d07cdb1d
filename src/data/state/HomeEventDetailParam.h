#pragma once

#include <memory>

#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/QuestRecords.h"

namespace Korvex {

/// Brings the player back from an event's quest to the same event's stage list, with the event, position and stage
/// that he chose.
struct HomeEventDetailParam : HomeSceneParam {
    std::shared_ptr<EventQuestStadiumModel> SelectEqsm;
    std::shared_ptr<QuestPositionModel> SelectQpm;
    std::shared_ptr<QuestStageModel> SelectQsm;
};

}  // namespace Korvex
