/*
 * Registers the stadium, tip and tutorial records and resolves a place's stadium and logo from its
 * club and stadium ids. Only the stadium look-up needs GlobalDataManager.
 */
#include "src/data/records/MasterRecords.h"

#include "src/data/baseball/Baseball.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(StadiumModel)
REGISTER(TipsModel)
REGISTER(TutorialEventModel)
REGISTER(TutorialModel)
REGISTER(UserTutorialModel)

int MasterDataUtil::GetSafeStadiumId(int teamId, int stadiumId) {
    if (!GlobalDataManager::IsValid()) {
        return -1;
    }
    // Team 0 means no club, so it skips the look-up and falls back to stadiumId.
    const TeamMasterModel* team =
        teamId != 0 ? GlobalDataManager::I()->GetTeamMasterModel(static_cast<Baseball::Team>(teamId)) : nullptr;
    return team ? team->stadiumId : stadiumId;
}

int MasterDataUtil::GetStadiumLogoId(int teamId, int stadiumId) {
    if (teamId >= 1) {
        return teamId;
    }
    // Stadium ids up to MAX_TEAM double as team ids.
    if (stadiumId <= Baseball::MAX_TEAM) {
        return stadiumId;
    }
    const auto field = static_cast<FieldType>(stadiumId);
    // The range test depends on the order of FieldType's values.
    if ((field >= FieldType::PrefecturalStadium && field <= FieldType::MunicipalStadium2) ||
        field == FieldType::LocalStudium2) {
        return static_cast<int>(Baseball::Team::MUNICIPAL);
    }
    // Here teamId is 0 or less, since positive ids returned above.
    return field == FieldType::RegionalStadium ? static_cast<int>(Baseball::Team::FIRM) : teamId;
}

}  // namespace Korvex
