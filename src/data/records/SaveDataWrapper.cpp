/*
 * Stores the career record and derives the match player from its card once.
 */
#include "src/data/records/SaveDataWrapper.h"

#include "src/data/records/CareerRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"

namespace Korvex::Career {

void SaveDataWrapper::SetSaveData(std::shared_ptr<UserCareerModel> career) {
    m_Save = std::move(career);
    // The record is replaced before this test, so later calls, even with null, change the record
    // but leave an existing player as it was. A record without a card leaves the player open for a
    // later call.
    if (m_PlayerInfo || !m_Save || !m_Save->userChara) return;
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    m_PlayerInfo = user ? std::make_shared<PlayerInfo>(m_Save->userChara, user, user->teamId)
                        : std::make_shared<PlayerInfo>(m_Save->userChara);
}

}  // namespace Korvex::Career
