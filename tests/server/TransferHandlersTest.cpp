/*
 * Sends the account transfer requests to a local server and checks what each reply hands out. An
 * owner signs up first; requests of his own carry his login, while those of the new installation
 * carry none. A takeover is proved by asking for the user with the credential it returned and
 * comparing the id with the owner's. Some tests also move the server's clock, edit its stopped
 * database or search its files for secrets.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/storage/Files.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "tests/server/ServerFixture.h"

// Taking an account over onto another installation: by a transfer number and its password, by the game-service
// account it is linked to, and by a house account.
namespace Korvex::Server {
namespace {

using Network::ErrorCode;

// The helpers expect NO_ERROR even where a transfer is refused, because a refusal comes in the
// result's state and not as an error code. Requests whose error code is itself under test are sent
// directly with Send.
class TransferHandlersTest : public Testing::ServerTest {
protected:
    // The account starts on the given device without a login, and the two values of the reply form
    // the login that the later requests of the owner carry.
    LocalServer::Login SignUp(const std::string& name, const std::string& device) {
        const RegisterResponse reply = Send(
            RegisterRequest{.name = name, .teamName = name + "軍", .teamId = Baseball::Team::OWLS, .d = device}, {});
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return {reply.p, reply.h};
    }

    // Gives 0 where the reply has no user. Two logins with the same id open the same account, even
    // where their cookies differ.
    uint32_t UserId(const LocalServer::Login& login) {
        const UserResponse reply = Send(UserRequest{}, login);
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return reply.user ? reply.user->id : 0;
    }

    // The password is sent as its own confirmation, so a mismatch has to be tested with a request
    // built by hand.
    std::shared_ptr<UserMigrationResponsModel> Issue(const LocalServer::Login& login, const std::string& password) {
        const migrationNumberResponse reply =
            Send(createMigrationNumberRequest{.password = password, .confirmPassword = password, .json = "{}"}, login);
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return reply.result;
    }

    // Sent without a login, since the installation that takes an account over has none yet: the
    // number and the password are all it can show.
    std::shared_ptr<UserAcountResponsModel> Take(const std::string& number, const std::string& password) {
        const getUserByMigrationNumberResponse reply =
            Send(getUserByMigrationNumberRequest{.migrationNumber = number, .password = password}, std::nullopt);
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return reply.result;
    }

    /// Everything the server keeps on disk, its database's log included, as one text.
    std::string StateBytes() const {
        // A recent write can still be in the log beside the database file, so a search of the
        // database alone could miss a secret. An entry that yields no text adds nothing.
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(StateDirectory())) {
            all += Engine::Files::ReadText(entry.path()).value_or("");
        }
        return all;
    }

    /// The database as the stopped server left it.
    void Edit(const char* sql) {
        // The server is down while the statement runs, so it reads the changed rows afresh when it
        // starts.
        StopServer();
        // Without the create flag a missing file makes the constructor throw, so a wrong path
        // cannot pass as an edit of a new, empty database.
        SQLite::Database database((StateDirectory() / StateDatabase::kFileName).string(), SQLite::OPEN_READWRITE);
        database.exec(sql);
        StartServer();
    }
};

// Follows one number from its issue to its use: not found, issued, found again unchanged, refused
// for a wrong password, taken, and then spent. The wrong try comes before the right one, which
// shows that a single mistake does not use the number up.
TEST_F(TransferHandlersTest, ATransferNumberTakesItsAccountOverOnceWithItsPassword) {
    const LocalServer::Login owner = SignUp("引継元", "old-device");
    EXPECT_EQ(Send(getMigrationNumberRequest{}, owner).result->state, "not_found");

    const std::shared_ptr<UserMigrationResponsModel> issued = Issue(owner, "password123");
    ASSERT_EQ(issued->state, "success");
    EXPECT_EQ(issued->migrationNumber.size(), 16U);
    EXPECT_FALSE(issued->expireAt.empty());
    // Asking for the number returns the one already issued and does not make another.
    const migrationNumberResponse again = Send(getMigrationNumberRequest{}, owner);
    EXPECT_EQ(again.result->state, "found");
    EXPECT_EQ(again.result->migrationNumber, issued->migrationNumber);

    // A wrong password opens nothing and hands out no credential.
    const std::shared_ptr<UserAcountResponsModel> wrong = Take(issued->migrationNumber, "password124");
    EXPECT_EQ(wrong->state, "error");
    EXPECT_TRUE(wrong->userHash.empty() && wrong->ptCookie.empty());

    const std::shared_ptr<UserAcountResponsModel> taken = Take(issued->migrationNumber, "password123");
    ASSERT_EQ(taken->state, "migration");
    // The takeover hands out the hash the owner already has. The cookie is not compared; the next
    // check shows that the pair opens his account.
    EXPECT_EQ(taken->userHash, owner.hash);
    EXPECT_EQ(UserId({taken->ptCookie, taken->userHash}), UserId(owner));
    // Spent: the same number and password open nothing a second time.
    EXPECT_EQ(Take(issued->migrationNumber, "password123")->state, "no_register");

    // No password is kept in the clear.
    const std::string state = StateBytes();
    EXPECT_EQ(state.find("password123"), std::string::npos);
}

// Covers two separate ends of a number: too many wrong passwords, and its expiry.
TEST_F(TransferHandlersTest, ANumberRefusesAfterAFewWrongPasswordsAndOnceItHasExpired) {
    const LocalServer::Login owner = SignUp("引継元", "old-device");
    const std::string number = Issue(owner, "password123")->migrationNumber;
    // The five guesses, guess0xyz to guess4xyz, use up the tries, so the sixth request is refused
    // although its password is right.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Take(number, "guess" + std::to_string(i) + "xyz")->state, "error");
    EXPECT_EQ(Take(number, "password123")->state, "error") << "the right password after the tries are used up";

    // A number can be issued again after the first was locked. This one has not been tried and
    // gets its right password below, so its expiry is what refuses it.
    const std::string renewed = Issue(owner, "password456")->migrationNumber;
    // The statement has no condition and changes every row; the value 1 lies far behind the
    // server's clock.
    Edit("UPDATE transfer_numbers SET expires_at = 1");
    EXPECT_EQ(Take(renewed, "password456")->state, "error");
    EXPECT_EQ(Send(getMigrationNumberRequest{}, owner).result->state, "not_found");
}

TEST_F(TransferHandlersTest, ANumberLastsAWeekOnTheServersClock) {
    const LocalServer::Login owner = SignUp("引継元", "old-device");
    const std::string number = Issue(owner, "password123")->migrationNumber;
    // A week is 604800 seconds, so this stops at 604740, with a minute left for the request to be
    // answered.
    Server().MoveClock(7 * 24 * 60 * 60 - 60);
    EXPECT_EQ(Send(getMigrationNumberRequest{}, owner).result->state, "found") << "a minute before it expires";

    // The moves add up: 604740 and 60 make the full week, at which the number is already gone.
    Server().MoveClock(60);
    EXPECT_EQ(Send(getMigrationNumberRequest{}, owner).result->state, "not_found");
    const std::shared_ptr<UserAcountResponsModel> late = Take(number, "password123");
    EXPECT_EQ(late->state, "error");
    EXPECT_TRUE(late->userHash.empty() && late->ptCookie.empty());
    // A new number may be issued once the old one has run out.
    EXPECT_EQ(Issue(owner, "password456")->state, "success");
}

TEST_F(TransferHandlersTest, ANumberIsIssuedOnlyForAPasswordThatKeepsTheRule) {
    const LocalServer::Login owner = SignUp("引継元", "old-device");
    struct Case {
        std::string password;
        std::string confirm;
    };
    // The first password has seven characters and a matching confirmation, so its length alone is
    // wrong. The second is long enough but differs from its confirmation in the last character.
    for (const Case& bad : {Case{"short7c", "short7c"}, Case{"password123", "password124"}}) {
        const migrationNumberResponse reply =
            Send(createMigrationNumberRequest{.password = bad.password, .confirmPassword = bad.confirm}, owner);
        EXPECT_EQ(reply.result->state, "error") << bad.password;
        EXPECT_FALSE(reply.result->message.empty());
    }
    // Neither refused request left a number behind.
    EXPECT_EQ(Send(getMigrationNumberRequest{}, owner).result->state, "not_found");
}

// The first link answers "registration" and a repeat of it "registered", so linking the same
// player twice does no harm. The lookup with getAccountRequest reports the link, and
// useAccountRequest then returns the credential.
TEST_F(TransferHandlersTest, ALinkedGameServiceAccountTakesItsAccountOver) {
    const LocalServer::Login owner = SignUp("連携者", "old-device");
    const std::string json = R"({"playerId":"7f3a9c0e5b1d2f4a6c8e0b2d4f6a8c0e","key":"1767052800"})";
    EXPECT_EQ(Send(getAccountRequest{.json = json}, std::nullopt).result->state, "no_register");
    EXPECT_EQ(Send(RegisterAccountRequest{.json = json}, owner).result->state, "registration");
    EXPECT_EQ(Send(RegisterAccountRequest{.json = json}, owner).result->state, "registered");
    EXPECT_TRUE(Send(RegisterCheckAccountRequest{}, owner).au->isAdvancedUserGoogle);

    EXPECT_EQ(Send(getAccountRequest{.json = json}, std::nullopt).result->state, "registered");
    const useAccountResponse used = Send(useAccountRequest{.json = json}, std::nullopt);
    ASSERT_EQ(used.result->state, "migration");
    EXPECT_EQ(UserId({used.result->ptCookie, used.result->userHash}), UserId(owner));
    // Another player, or none, finds nothing.
    EXPECT_EQ(Send(useAccountRequest{.json = R"({"playerId":"other"})"}, std::nullopt).result->state, "no_register");
    // Text that does not parse is answered like an unknown player.
    EXPECT_EQ(Send(useAccountRequest{.json = "not json"}, std::nullopt).result->state, "no_register");

    const std::string state = StateBytes();
    EXPECT_EQ(state.find("7f3a9c0e5b1d2f4a6c8e0b2d4f6a8c0e"), std::string::npos) << "the player id is kept hashed";
}

TEST_F(TransferHandlersTest, AHouseAccountIsMadeChangedAndLoggedInTo) {
    const LocalServer::Login owner = SignUp("本登録", "old-device");
    // The capitals in the address matter: the reply must show it in lower case, and the later
    // log-ins write it in other ways.
    const RegisterCreateKorvexAccountRequest create{
        .email = "Player@Example.com", .pw = "secret123", .cpw = "secret123", .sqt = "2", .sqa = "十八"};
    struct Case {
        RegisterCreateKorvexAccountRequest request;
        ErrorCode code;
    };
    // Copies the valid request and changes it, so a case differs from an accepted one just in what
    // its lambda sets.
    auto with = [&](auto change) {
        RegisterCreateKorvexAccountRequest request = create;
        change(request);
        return request;
    };
    // Where the password itself is at fault, both fields are set alike so that the mismatch check
    // does not answer first. The full-width password has eight characters, 24 bytes in UTF-8, so
    // it is refused for its characters and not for its length.
    const Case refused[] = {
        {with([](auto& r) { r.email = ""; }), ErrorCode::USER_EMAIL_INPUT},
        {with([](auto& r) { r.email = "nomark"; }), ErrorCode::USER_EMAIL_SHORT},
        {with([](auto& r) { r.pw = r.cpw = "short"; }), ErrorCode::USER_PASSWORD_SHORT},
        {with([](auto& r) { r.cpw = "secret124"; }), ErrorCode::USER_PASSWORD_DIFFERENT},
        {with([](auto& r) { r.pw = r.cpw = "全角のパスワード"; }), ErrorCode::USER_PASSWORD_INVALID_CHARA},
        {with([](auto& r) { r.sqt = "5"; }), ErrorCode::USER_SECRET_QUESTION_SELECT},
        {with([](auto& r) { r.sqa = ""; }), ErrorCode::USER_SECRET_QUESTION_ANSWER_INPUT},
    };
    // The refusals come before the account is made, since a later request would meet
    // USER_ACCOUNT_ALREADY_SET.
    for (const Case& bad : refused) {
        SCOPED_TRACE(static_cast<int>(bad.code));
        EXPECT_EQ(Send(bad.request, owner).Error, bad.code);
    }
    // This succeeds after all the refusals, which shows that none of them stored an account.
    const RegisterCreateKorvexAccountResponse made = Send(create, owner);
    ASSERT_EQ(made.Error, ErrorCode::NO_ERROR);
    EXPECT_TRUE(made.au->isAdvancedUser);
    EXPECT_EQ(made.au->advancedUserMail, "player@example.com");
    EXPECT_EQ(Send(create, owner).Error, ErrorCode::USER_ACCOUNT_ALREADY_SET);

    // The log-in finds the account by its address in any case; a wrong password or address are told apart from
    // nothing.
    const RegisterAuthKorvexAccountResponse wrong =
        Send(RegisterAuthKorvexAccountRequest{.email = "player@example.com", .pw = "secret124"}, std::nullopt);
    EXPECT_EQ(wrong.Error, ErrorCode::USER_PASSWORD_NOT_VERIFY);
    EXPECT_TRUE(wrong.p.empty());
    // An unknown address gives the same code as a wrong password, so the reply does not reveal
    // which addresses have an account.
    EXPECT_EQ(
        Send(RegisterAuthKorvexAccountRequest{.email = "nobody@example.com", .pw = "secret123"}, std::nullopt).Error,
        ErrorCode::USER_PASSWORD_NOT_VERIFY);
    const RegisterAuthKorvexAccountResponse logged =
        Send(RegisterAuthKorvexAccountRequest{.email = "PLAYER@example.com", .pw = "secret123"}, std::nullopt);
    ASSERT_EQ(logged.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(UserId({logged.p, logged.h}), UserId(owner));

    // The password is changed only with the current one, and the old one opens nothing afterwards.
    EXPECT_EQ(
        Send(RegisterChangeKorvexAccountPasswordRequest{.pw = "secret124", .npw = "newpass99", .cnpw = "newpass99"},
             owner)
            .Error,
        ErrorCode::USER_PASSWORD_NOT_VERIFY);
    // Differs from the refused request before it in the current password alone.
    EXPECT_EQ(
        Send(RegisterChangeKorvexAccountPasswordRequest{.pw = "secret123", .npw = "newpass99", .cnpw = "newpass99"},
             owner)
            .Error,
        ErrorCode::NO_ERROR);
    EXPECT_EQ(
        Send(RegisterAuthKorvexAccountRequest{.email = "player@example.com", .pw = "secret123"}, std::nullopt).Error,
        ErrorCode::USER_PASSWORD_NOT_VERIFY);
    // The secret question is changed with the login alone, without the password.
    EXPECT_EQ(Send(RegisterChangeKorvexAccountSecretQuestionRequest{.sqt = "3", .sqa = "港町"}, owner).Error,
              ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(RegisterChangeKorvexAccountSecretQuestionRequest{.sqt = "0", .sqa = "港町"}, owner).Error,
              ErrorCode::USER_SECRET_QUESTION_SELECT);

    const std::string state = StateBytes();
    // Both the replaced password and the new one are looked for, as well as the answer to the
    // secret question.
    for (const char* secret : {"secret123", "newpass99", "港町"}) {
        EXPECT_EQ(state.find(secret), std::string::npos) << secret << " is kept in the clear";
    }
}

}  // namespace
}  // namespace Korvex::Server
