#include "src/net/api/account/TutorialMessages.h"

namespace Korvex {

REGISTER(UserInitTutorialResponse, UserInitTutorialRequest, UserTutorialStepResponse, UserTutorialStepRequest)

}  // namespace Korvex
