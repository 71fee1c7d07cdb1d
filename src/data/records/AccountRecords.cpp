/*
 * Registers the account records for reflection, finds the grade a title has reached and builds one
 * fixed ticker notice.
 */
#include "src/data/records/AccountRecords.h"

#include "src/data/records/CardRecords.h"

namespace Korvex {

REGISTER(UserIncentiveModel)
REGISTER(ConfigModel)
REGISTER(LevelUpExperienceModel)
REGISTER(TeamMasterModel)
REGISTER(TeamConditionModel)
REGISTER(TitleMasterModel)
REGISTER(TitleProgressModel)
REGISTER(TitleRewardModel)
REGISTER(InformTextModel)
REGISTER(UserDeckModel)
REGISTER(UserClearedQuestModel)

int TitleProgressModel::GetWinCountUnder5() const {
    const std::array counts{v1Count, v2Count, v3Count, v4Count, v5Count};
    auto grade = static_cast<int>(counts.size());
    // Searches from the top grade down, so lower counts are not checked: with maxCount 10, v4Count
    // 7 and v3Count 12, it returns 3.
    while (grade > 0 && counts[grade - 1] < maxCount) {
        --grade;
    }
    return grade;
}

InformTextModel InformTextModel::CreateInformTextPvpEndingRoom() {
    return {.type = Type::PvpEndingRoom, .key = "INFORM_TEXT_PVP_ENDING_ROOM", .body = "", .rows = 1};
}

}  // namespace Korvex
