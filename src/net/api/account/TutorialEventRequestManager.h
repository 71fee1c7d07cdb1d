#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/account/TutorialMessages.h"

namespace Korvex {

/// Reports the tutorial's progress. An error resets the app, and the callback does not run.
class TutorialEventRequestManager : public SingletonComponent<TutorialEventRequestManager> {
public:
    void RequestInitTutorial(ResponseCallback<UserInitTutorialResponse> completeAction);
    void RequestTutorialStep(uint32_t tutorialId, ResponseCallback<UserTutorialStepResponse> completeAction);

    REFLECT(TutorialEventRequestManager, Component)
};

}  // namespace Korvex
