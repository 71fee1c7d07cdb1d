#include "src/modes/tutorial/TutorialGameDirector.h"

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/InGameExtension.h"

namespace Korvex {

FieldType TutorialGameDirector::GetTutorialStadium() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserModel>& user = global ? global->User() : nullptr;
    return InGameExtension::TeamToStadium(user ? user->teamId : Baseball::Team::NONE);
}

}  // namespace Korvex
