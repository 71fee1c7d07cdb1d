#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/users/NameCheck.h"
#include "server/state/holdings/StartingState.h"
#include "src/data/records/TutorialId.h"
#include "src/net/api/account/RegisterMessages.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

constexpr NameRule kUserName{
    UserModel::USER_NAME_MIN_LENGTH, UserModel::USER_NAME_MAX_LENGTH,        ErrorCode::USER_NAME_SHORT,
    ErrorCode::USER_NAME_LONG,       ErrorCode::USER_NAME_INVALID_CHARACTER, ErrorCode::USER_NAME_NGWORD};
constexpr NameRule kTeamName{UserModel::USER_TEAM_NAME_MIN_LENGTH,
                             UserModel::USER_TEAM_NAME_MAX_LENGTH,
                             ErrorCode::USER_TEAM_NAME_SHORT,
                             ErrorCode::USER_TEAM_NAME_LONG,
                             ErrorCode::USER_TEAM_NAME_INVALID_CHARACTER,
                             ErrorCode::USER_TEAM_NAME_NGWORD};

}  // namespace

RegisterResponse Register(CallContext& call, const RegisterRequest& request) {
    CheckName(request.name, kUserName, call.master.Tables());
    CheckName(request.teamName, kTeamName, call.master.Tables());
    if (!MasterData::IsClub(request.teamId)) {
        throw Refusal{ErrorCode::USER_NO_TEAM};
    }
    // A registration sent again after its answer was lost gets the account that the first one made.
    call.account = call.accounts.FindByDevice(request.d);
    if (!call.account) {
        const RegionId firstRegion = call.master.MakeUser(0, request.name, request.teamId)->pvp->regionId;
        call.account = call.accounts.Create({.name = request.name,
                                             .teamName = request.teamName,
                                             .teamId = static_cast<int>(request.teamId),
                                             .regionId = static_cast<int>(firstRegion),
                                             .createdAt = call.now});
        StartingState::Give(call.db, call.master, *call.account, call.now);
        call.accounts.BindDevice(request.d, call.account->id);
        // The club choice and the completion talk are behind the user once the account exists; a user made to skip
        // the onboarding is past the step that ends it, which clears every step before it.
        ClearTutorialSteps(
            call, {static_cast<uint32_t>(TutorialId::SelectTeam), static_cast<uint32_t>(TutorialId::EntryComplete)});
        if (request.tutorialSkip) ClearTutorialSteps(call, {static_cast<uint32_t>(TutorialId::TutorialEnd)});
    }
    return {.user = UserOf(call), .p = call.accounts.OpenSession(call.account->id), .h = call.account->cipherKey};
}

void AddRegisterHandlers(Router& router) {
    router.Add(Register, Access::Anyone);
}

}  // namespace Korvex::Server
