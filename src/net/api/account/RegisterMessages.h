#pragma once

#include "engine/base/DateTime.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Creating an account, binding it to a sign-in and moving it to another device.
namespace Korvex {

struct RegisterAcountModel {
    std::string state;

    REFLECT_RECORD(RegisterAcountModel, void, state)
};

struct UserMigrationResponsModel : RegisterAcountModel {
    std::string migrationNumber;
    std::string message;
    std::string expireAt;

    REFLECT_RECORD(UserMigrationResponsModel, RegisterAcountModel, migrationNumber, message, expireAt)
};

struct UserPlatformMigrationModel {
    int migrationNumber = 0;
    int userId = 0;
    Engine::DateTime expireAt;
    int fromOsType = 0;
    int toOsType = 0;
    std::string fromPlatformGameServiceId;
    std::string toPlatformGameServiceId;
    int migrated = 0;
    Engine::DateTime createdAt;
    Engine::DateTime updatedAt;
    std::vector<std::string> dataTypes;

    REFLECT_RECORD(UserPlatformMigrationModel, void, migrationNumber, userId, expireAt, fromOsType, toOsType,
                   fromPlatformGameServiceId, toPlatformGameServiceId, migrated, createdAt, updatedAt, dataTypes)
};

struct UserAcountResponsModel : UserMigrationResponsModel {
    std::string userName;
    uint16_t userLevel = 0;
    uint32_t advancedUserId = 0;
    std::string tokenOrigin;
    std::string userHash;
    std::string ptCookie;  ///< session token
    std::string migration;
    std::shared_ptr<UserPlatformMigrationModel> userPlatformMigration;

    REFLECT_RECORD(UserAcountResponsModel, UserMigrationResponsModel, userName, userLevel, advancedUserId, tokenOrigin,
                   userHash, ptCookie, migration, userPlatformMigration)
};

struct UserAcountModel {
    std::string state;
    std::string userName;
    std::string advancedUserId;
    std::string userLevel;

    REFLECT_RECORD(UserAcountModel, void, state, userName, advancedUserId, userLevel)
};

struct DeviceMigrationModel {
    std::string state;

    REFLECT_RECORD(DeviceMigrationModel, void, state)
};

/// Which sign-ins are bound to the user.
struct AdvancedUserModel {
    bool isAdvancedUser = false;
    bool isAdvancedUserGoogle = false;
    bool isSetGooglePassword = false;
    std::string advancedUserMail;

    REFLECT_RECORD(AdvancedUserModel, void, isAdvancedUser, isAdvancedUserGoogle, isSetGooglePassword, advancedUserMail)
};

struct RegisterPushNotificationModel {
    int code = 0;
    std::string name;

    REFLECT_RECORD(RegisterPushNotificationModel, void, code, name)
};

struct RegisterResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::string p;  ///< session token
    std::string h;  ///< user hash, the cipher key from now on

    REFLECT_RECORD(RegisterResponse, Network::Response, user, p, h)
};

struct RegisterRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/create"};
    using Reply = RegisterResponse;

    std::string name;
    std::string teamName;
    Baseball::Team teamId{};
    std::string d;  ///< device id
    std::optional<std::string> m;
    std::optional<std::string> c;  ///< referrer code
    std::optional<std::string> a;  ///< referrer affiliate
    std::optional<std::string> p;  ///< referrer parameter
    bool tutorialSkip = false;

    REFLECT_RECORD(RegisterRequest, Network::Api, name, teamName, teamId, d, m, c, a, p, tutorialSkip)
};

struct RegisterCheckAccountResponse : Network::Response {
    std::shared_ptr<AdvancedUserModel> au;

    REFLECT_RECORD(RegisterCheckAccountResponse, Network::Response, au)
};

struct RegisterCheckAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/check-account"};
    using Reply = RegisterCheckAccountResponse;

    REFLECT_RECORD(RegisterCheckAccountRequest, Network::Api)
};

struct RegisterCreateKorvexAccountResponse : Network::Response {
    std::shared_ptr<AdvancedUserModel> au;

    REFLECT_RECORD(RegisterCreateKorvexAccountResponse, Network::Response, au)
};

struct RegisterCreateKorvexAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/create-korvex-account"};
    using Reply = RegisterCreateKorvexAccountResponse;

    std::string email;
    std::string pw;   ///< password
    std::string cpw;  ///< password again
    std::string sqt;  ///< secret question type
    std::string sqa;  ///< secret question answer

    REFLECT_RECORD(RegisterCreateKorvexAccountRequest, Network::Api, email, pw, cpw, sqt, sqa)
};

struct RegisterAuthKorvexAccountResponse : Network::Response {
    std::shared_ptr<UserModel> user;
    std::string p;  ///< session token
    std::string h;  ///< user hash

    REFLECT_RECORD(RegisterAuthKorvexAccountResponse, Network::Response, user, p, h)
};

struct RegisterAuthKorvexAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/auth-korvex-account"};
    using Reply = RegisterAuthKorvexAccountResponse;

    std::string email;
    std::string pw;
    std::optional<std::string> d;

    REFLECT_RECORD(RegisterAuthKorvexAccountRequest, Network::Api, email, pw, d)
};

struct RegisterChangeKorvexAccountPasswordResponse : Network::Response {
    REFLECT_RECORD(RegisterChangeKorvexAccountPasswordResponse, Network::Response)
};

struct RegisterChangeKorvexAccountPasswordRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/change-korvex-account-password"};
    using Reply = RegisterChangeKorvexAccountPasswordResponse;

    std::string pw;    ///< current password
    std::string npw;   ///< new password
    std::string cnpw;  ///< new password again

    REFLECT_RECORD(RegisterChangeKorvexAccountPasswordRequest, Network::Api, pw, npw, cnpw)
};

struct RegisterChangeKorvexAccountSecretQuestionResponse : Network::Response {
    REFLECT_RECORD(RegisterChangeKorvexAccountSecretQuestionResponse, Network::Response)
};

struct RegisterChangeKorvexAccountSecretQuestionRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/change-secret-question"};
    using Reply = RegisterChangeKorvexAccountSecretQuestionResponse;

    std::string sqt;
    std::string sqa;

    REFLECT_RECORD(RegisterChangeKorvexAccountSecretQuestionRequest, Network::Api, sqt, sqa)
};

struct registerAccountResponse : Network::Response {
    std::shared_ptr<RegisterAcountModel> result;

    REFLECT_RECORD(registerAccountResponse, Network::Response, result)
};

struct RegisterAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/register-account"};
    using Reply = registerAccountResponse;

    std::string json;  ///< the game service's account description
    int64_t key = 0;   ///< Unix seconds

    REFLECT_RECORD(RegisterAccountRequest, Network::Api, json, key)
};

struct getAccountResponse : Network::Response {
    std::shared_ptr<UserAcountResponsModel> result;

    REFLECT_RECORD(getAccountResponse, Network::Response, result)
};

struct getAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/get-account"};
    using Reply = getAccountResponse;

    std::string json;
    int64_t key = 0;

    REFLECT_RECORD(getAccountRequest, Network::Api, json, key)
};

struct useAccountResponse : Network::Response {
    std::shared_ptr<UserAcountResponsModel> result;

    REFLECT_RECORD(useAccountResponse, Network::Response, result)
};

struct useAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/use-account"};
    using Reply = useAccountResponse;

    std::string json;
    int64_t key = 0;

    REFLECT_RECORD(useAccountRequest, Network::Api, json, key)
};

struct settingAdvancedAccountResponse : Network::Response {
    std::shared_ptr<UserAcountResponsModel> result;

    REFLECT_RECORD(settingAdvancedAccountResponse, Network::Response, result)
};

struct settingAdvancedAccountRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/setting-advanced-account"};
    using Reply = settingAdvancedAccountResponse;

    std::string json;
    std::optional<std::string> useAdvancedAccount;

    REFLECT_RECORD(settingAdvancedAccountRequest, Network::Api, json, useAdvancedAccount)
};

struct migrationNumberResponse : Network::Response {
    std::shared_ptr<UserMigrationResponsModel> result;

    REFLECT_RECORD(migrationNumberResponse, Network::Response, result)
};

struct getMigrationNumberRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/get-migration-number"};
    using Reply = migrationNumberResponse;

    REFLECT_RECORD(getMigrationNumberRequest, Network::Api)
};

struct createMigrationNumberRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/create-migration-number"};
    using Reply = migrationNumberResponse;

    std::string password;
    std::string confirmPassword;
    std::string json;

    REFLECT_RECORD(createMigrationNumberRequest, Network::Api, password, confirmPassword, json)
};

struct getUserByMigrationNumberResponse : Network::Response {
    std::shared_ptr<UserAcountResponsModel> result;

    REFLECT_RECORD(getUserByMigrationNumberResponse, Network::Response, result)
};

struct getUserByMigrationNumberRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/register/get-user-by-migration-number"};
    using Reply = getUserByMigrationNumberResponse;

    std::string migrationNumber;
    std::string password;
    std::string platformGameServiceJson;

    REFLECT_RECORD(getUserByMigrationNumberRequest, Network::Api, migrationNumber, password, platformGameServiceJson)
};

struct RegisterPushNotificationResponse : Network::Response {
    std::shared_ptr<RegisterPushNotificationModel> result;

    REFLECT_RECORD(RegisterPushNotificationResponse, Network::Response, result)
};

struct RegisterPushNotificationTokenRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"ajax/push-notification/device/post"};
    using Reply = RegisterPushNotificationResponse;

    std::string mainToken;  ///< session token
    int clientVer = 0;
    std::string deviceToken;

    REFLECT_RECORD(RegisterPushNotificationTokenRequest, Network::Api, mainToken, clientVer, deviceToken)
};

}  // namespace Korvex
