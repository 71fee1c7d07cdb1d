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

void InGamePvpResultManager::ClearCacheData() {
    Cache() = Data();
    m_oldKeyCount = 0;
    m_oldExperience = 0;
    m_oldExperienceRate = 0;
    m_oldMoney = 0;
    m_oldLevel = 0;
}

}  // namespace Korvex
