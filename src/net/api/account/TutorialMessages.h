#pragma once

#include "src/data/records/MasterRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// The tutorial's progress.
namespace Korvex {

struct UserInitTutorialResponse : Network::Response {
    std::shared_ptr<UserTutorialModel> userTutorials;
    std::vector<TutorialModel> nextTutorials;

    REFLECT_RECORD(UserInitTutorialResponse, Network::Response, userTutorials, nextTutorials)
};

struct UserInitTutorialRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/init-tutorial"};
    using Reply = UserInitTutorialResponse;

    REFLECT_RECORD(UserInitTutorialRequest, Network::Api)
};

struct UserTutorialStepResponse : Network::Response {
    std::shared_ptr<UserTutorialModel> userTutorials;
    std::vector<TutorialModel> nextTutorials;

    REFLECT_RECORD(UserTutorialStepResponse, Network::Response, userTutorials, nextTutorials)
};

struct UserTutorialStepRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/user/tutorial-step"};
    using Reply = UserTutorialStepResponse;

    uint32_t clearedTutorialId = 0;

    REFLECT_RECORD(UserTutorialStepRequest, Network::Api, clearedTutorialId)
};

}  // namespace Korvex
