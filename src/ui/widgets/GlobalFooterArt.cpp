/*
 * Builds the footer's bundle and asset names from the team of the current user, read afresh on
 * each call and taken as 0 when there is no user.
 */
#include "src/ui/widgets/GlobalFooterArt.h"

#include <memory>

#include "src/Prelude.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {
namespace {

constexpr int kTeamCount = 12;

}  // namespace

std::string GlobalFooterArt::BundleName() {
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    const int team = user ? static_cast<int>(user->teamId) : 0;
    // Team 3 gives "UI/GlobalFooter/03", while 0 or 13 gives an empty name.
    return team >= 1 && team <= kTeamCount ? Format("UI/GlobalFooter/{0:D2}", team) : std::string();
}

std::string GlobalFooterArt::AssetName() {
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    return Format("UI/GlobalFooter/{0:D2}", user ? static_cast<int>(user->teamId) : 0);
}

}  // namespace Korvex
