/*
 * Registers the user records and computes what the signed-in user's record holds only in raw form:
 * age, level progress, trial-league state and the packs received last.
 */
#include "src/data/records/UserRecords.h"

#include "engine/base/Text.h"
#include "src/data/AppClock.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(UserBadgeModel)
REGISTER(UserAbstract)
REGISTER(TargetUserModel)
REGISTER(FriendUserModel)
REGISTER(UserModel)

int UserModel::Age() const {
    if (!isRegistedBirthday()) {
        return 0;
    }
    const Engine::CalendarTime now = AppClock::Now().Local();
    const Engine::CalendarTime birth = Engine::DateTime::FromUnixSeconds(birthday).Local();
    // The birth month itself still subtracts a year: for a birth in May 2010 the age is 9
    // throughout May 2020 and 10 from June.
    return now.year - birth.year - (now.month <= birth.month ? 1 : 0);
}

float UserModel::experienceRate() const {
    // The highest level requires 0 experience, so the check also prevents a division by zero
    // there.
    return levelExperience > 0 && levelRequiredExperience > 0
               ? static_cast<float>(levelExperience) / static_cast<float>(levelRequiredExperience)
               : 0.0f;
}

bool UserModel::IsTrialLeague() const {
    return pvp && pvp->leagueMode != LeagueMode::REGION && pvp->regionId == RegionId::Tutorial;
}

std::vector<CardPackModel> UserModel::LastGotPacks() const {
    namespace Text = Engine::Text;
    std::vector<CardPackModel> packs;
    for (const std::string& entry : Text::Split(lastGotPackId, ',', true)) {
        const std::vector<std::string> parts = Text::Split(entry, ':');
        const std::optional<int> packId = Text::ParseInt(parts.front());
        const std::optional<int> getType = parts.size() > 1 ? Text::ParseInt(parts[1]) : std::nullopt;
        // Both numbers must parse before the lookup. The type is then set on the copy in the list,
        // so the master row stays unchanged.
        if (const CardPackModel* master = packId && getType ? GlobalDataManager::I()->GetPackModel(*packId) : nullptr) {
            packs.emplace_back(*master).getType = static_cast<CardPackModel::GetPackType>(*getType);
        }
    }
    return packs;
}

}  // namespace Korvex
