#include <algorithm>
#include <vector>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/progress/TutorialSteps.h"
#include "src/net/api/account/TutorialMessages.h"
#include "src/net/api/quest/QuestMessages.h"

// The tutorial scripts still ahead of a user, the steps that the user clears, and the story scenes.
//
// A step N clears every script of the same type (the same chain) with an id up to N; a step that no script lists has
// no chain, and clears the scripts of every chain up to it. Steps are stored as they are reported, and the rule is
// applied when the list is read, so that a repeated report does no harm and the steps of an earlier build keep their
// meaning.
namespace Korvex::Server {
namespace {

/// The scene of the scripts that run before an account exists.
constexpr const char* kRegistrationScene = "Register";

const TutorialModel* FindScript(const MasterData& master, uint32_t id) {
    const auto& scripts = master.Tables().tutorials;
    const auto found = std::ranges::find(scripts, id, &TutorialModel::id);
    return found == scripts.end() ? nullptr : &*found;
}

bool IsClearedBy(const MasterData& master, const TutorialModel& script, const std::vector<uint32_t>& steps) {
    return std::ranges::any_of(steps, [&](uint32_t step) {
        if (step < script.id) return false;
        if (step == script.id) return true;
        const TutorialModel* chain = FindScript(master, step);
        return !chain || chain->tutorialType == script.tutorialType;
    });
}

/// The scripts that `steps` leave uncleared, in the master's order; before registration only those of its scene.
template <class Reply>
Reply Describe(const CallContext& call, const std::vector<uint32_t>& steps) {
    Reply reply;
    for (const TutorialModel& script : call.master.Tables().tutorials) {
        if (!call.account && script.sceneName != kRegistrationScene) continue;
        if (!IsClearedBy(call.master, script, steps)) reply.nextTutorials.push_back(script);
    }
    const uint32_t last = steps.empty() ? 0 : *std::ranges::max_element(steps);
    const uint32_t userId = call.account ? call.account->id : 0;
    reply.userTutorials =
        std::make_shared<UserTutorialModel>(UserTutorialModel{.id = userId, .userId = userId, .tutorialId = last});
    return reply;
}

std::vector<uint32_t> StoredSteps(const CallContext& call) {
    return call.account ? TutorialSteps(call.db, call.account->id).Cleared() : std::vector<uint32_t>{};
}

UserInitTutorialResponse InitTutorial(CallContext& call, const UserInitTutorialRequest&) {
    return Describe<UserInitTutorialResponse>(call, StoredSteps(call));
}

/// Before registration nothing is stored: the answer is the list as the step leaves it.
UserTutorialStepResponse TutorialStep(CallContext& call, const UserTutorialStepRequest& request) {
    if (!call.account) return Describe<UserTutorialStepResponse>(call, {request.clearedTutorialId});
    ClearTutorialSteps(call, {request.clearedTutorialId});
    return Describe<UserTutorialStepResponse>(call, StoredSteps(call));
}

AdventureTopResponse Scenario(CallContext& call, const AdventureTopRequest& request) {
    const auto& scenarios = call.master.Tables().scenarios;
    const auto found = std::ranges::find(scenarios, request.scenarioSettingId, &MasterCatalog::ScenarioRow::id);
    if (found == scenarios.end()) throw Refusal{Network::ErrorCode::ERROR};
    AdventureTopResponse reply;
    reply.scenarioSetting = std::make_shared<ScenarioSettingModel>(found->setting);
    reply.scenarioDataList = found->rows;
    reply.managerData = call.master.ClubManager(static_cast<Baseball::Team>(call.account->teamId));
    return reply;
}

}  // namespace

void ClearTutorialSteps(CallContext& call, std::initializer_list<uint32_t> steps) {
    TutorialSteps cleared(call.db, call.account->id);
    for (const uint32_t step : steps) cleared.Clear(step);
}

void AddTutorialHandlers(Router& router) {
    router.Add(InitTutorial, Access::Anyone);
    router.Add(TutorialStep, Access::Anyone);
    router.Add(Scenario);
}

}  // namespace Korvex::Server
