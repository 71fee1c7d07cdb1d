#include "src/data/records/EventRecords.h"

namespace Korvex {

namespace {
/// An end in this year or later stands for no end.
constexpr int kEndlessYear = 2050;
}  // namespace

REGISTER(EventQuestModel)
REGISTER(EventQuestStadiumMasterModel)
REGISTER(EventQuestStadiumModel)
REGISTER(EventQuestAreaModel)
REGISTER(UserClearedEventQuestModel)
REGISTER(ChallengeModel)
REGISTER(UserChallengeModel)
REGISTER(UserChallengeDataModel)
REGISTER(UserClearChallengeModel)

bool EventQuestStadiumMasterModel::IsValidEndAt() const {
    return endAt.Year() < kEndlessYear;
}

std::string EventQuestStadiumModel::Url() const {
    return "/help/event-" + std::to_string(id);
}

}  // namespace Korvex
