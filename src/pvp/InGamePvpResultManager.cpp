/*
 * Keeps the response of a real-time match in a shared cache, together with the user's values as
 * they stood when it was stored. Readers take the card packs from there until the cache is
 * cleared.
 */
#include "src/pvp/InGamePvpResultManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/battle/BattleResultMessages.h"

namespace Korvex {

void InGamePvpResultManager::SetResult(std::shared_ptr<BattlePvpResultBaseResponse> response) {
    Data& data = Cache();
    data.result = std::move(response);
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        data.prevUser = global->User();
        data.oldBestWinStreak = global->GetBestWinStreak();
        data.oldGroupWinRegionCount = global->GetGroupWinRegionCount();
    }
}

// The match result wins over the friend result when both are cached; nullopt comes back when
// neither is.
std::optional<std::vector<UserCardPackModel>> InGamePvpResultManager::GetNewUserCardPacks() {
    if (Cache().result) return Cache().result->newUserCardPacks;
    if (Cache().friendResult) return Cache().friendResult->newUserCardPacks;
    return std::nullopt;
}

// The old key, experience, money and level values live outside the cache, so replacing it alone
// would leave them behind.
void InGamePvpResultManager::ClearCacheData() {
    Cache() = Data();
    m_oldKeyCount = 0;
    m_oldExperience = 0;
    m_oldExperienceRate = 0;
    m_oldMoney = 0;
    m_oldLevel = 0;
}

}  // namespace Korvex
