#include "src/outgame/common/UIGlobalFooter.h"

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {

constexpr int kTeamCount = 12;

}  // namespace

std::string UIGlobalFooter::GetHomeAssetBundleName() {
    const std::shared_ptr<UserModel>& user = GlobalDataManager::I()->User();
    const int team = user ? static_cast<int>(user->teamId) : 0;
    return team >= 1 && team <= kTeamCount ? Format("UI/GlobalFooter/{0:D2}", team) : std::string();
}

}  // namespace Korvex
