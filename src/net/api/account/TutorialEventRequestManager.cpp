#include "src/net/api/account/TutorialEventRequestManager.h"

#include "src/net/api/account/TutorialEventNetworkManager.h"

namespace Korvex {

REGISTER(TutorialEventNetworkManager, TutorialEventRequestManager)

void TutorialEventRequestManager::RequestInitTutorial(ResponseCallback<UserInitTutorialResponse> completeAction) {
    TutorialEventNetworkManager::I()->Request(UserInitTutorialRequest(), ResetAppOnError(std::move(completeAction)));
}

void TutorialEventRequestManager::RequestTutorialStep(uint32_t tutorialId,
                                                      ResponseCallback<UserTutorialStepResponse> completeAction) {
    TutorialEventNetworkManager::I()->Request(UserTutorialStepRequest{.clearedTutorialId = tutorialId},
                                              ResetAppOnError(std::move(completeAction)));
}

}  // namespace Korvex
