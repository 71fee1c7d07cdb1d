#include "src/net/api/account/RegisterMessages.h"

namespace Korvex {

REGISTER(RegisterAcountModel, UserMigrationResponsModel, UserPlatformMigrationModel, UserAcountResponsModel,
         UserAcountModel, DeviceMigrationModel, AdvancedUserModel, RegisterPushNotificationModel, RegisterResponse,
         RegisterRequest, RegisterCheckAccountResponse, RegisterCheckAccountRequest,
         RegisterCreateKorvexAccountResponse, RegisterCreateKorvexAccountRequest, RegisterAuthKorvexAccountResponse,
         RegisterAuthKorvexAccountRequest, RegisterChangeKorvexAccountPasswordResponse,
         RegisterChangeKorvexAccountPasswordRequest, RegisterChangeKorvexAccountSecretQuestionResponse,
         RegisterChangeKorvexAccountSecretQuestionRequest, registerAccountResponse, RegisterAccountRequest,
         getAccountResponse, getAccountRequest, useAccountResponse, useAccountRequest, settingAdvancedAccountResponse,
         settingAdvancedAccountRequest, migrationNumberResponse, getMigrationNumberRequest,
         createMigrationNumberRequest, getUserByMigrationNumberResponse, getUserByMigrationNumberRequest,
         RegisterPushNotificationResponse, RegisterPushNotificationTokenRequest)

}  // namespace Korvex
