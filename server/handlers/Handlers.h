#pragma once

#include <initializer_list>

#include "server/Router.h"

namespace Korvex {
struct RegisterRequest;
struct RegisterResponse;
struct TargetUserModel;
struct UserModel;
}  // namespace Korvex

namespace Korvex::Server {

// One function, and one file, for each group of endpoints.
void AddInfoHandlers(Router& router);
void AddRegisterHandlers(Router& router);
void AddTransferHandlers(Router& router);
void AddUserHandlers(Router& router);
void AddPackHandlers(Router& router);
void AddBattleHandlers(Router& router);
void AddTraceHandlers(Router& router);
void AddTutorialHandlers(Router& router);
void AddHomeHandlers(Router& router);
void AddPresentHandlers(Router& router);
void AddProfileHandlers(Router& router);
void AddDeckActionHandlers(Router& router);
void AddShopHandlers(Router& router);

RegisterResponse Register(CallContext& call, const RegisterRequest& request);
/// The user record of the caller's account.
std::shared_ptr<UserModel> UserOf(const CallContext& call);
/// The user record of any account, from its stored state.
std::shared_ptr<UserModel> UserOf(const CallContext& call, const Account& account);
/// Another user, a computer-run one or a player, as the caller sees him: profile, leader card and league status.
std::shared_ptr<TargetUserModel> TargetUserOf(const CallContext& call, const Account& account);
/// Records tutorial steps as cleared for the caller's account; a step cleared before is harmless.
void ClearTutorialSteps(CallContext& call, std::initializer_list<uint32_t> steps);
/// Writes the birthday, parental password, stopper and running boost of the caller into `user`.
void FillPurchaseState(const CallContext& call, UserModel& user);
/// The computer-run users of every club but the caller's.
std::vector<std::shared_ptr<TargetUserModel>> OpponentsOf(const CallContext& call);

}  // namespace Korvex::Server
