// Moving an account to another installation: through the game-service account that it is linked to, through a
// transfer number and its password, or through a house account (a mail address, a password and a secret question).
// Every secret that can open an account is stored hashed (state/Secrets.h): the player id for look-up, the passwords
// and the answer under salts of their own.
#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/reflect/Encoding.h"
#include "server/handlers/Handlers.h"
#include "server/state/Migrations.h"
#include "server/state/Secrets.h"
#include "server/state/Sql.h"
#include "src/net/api/account/RegisterMessages.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

// Each table has user_id as its primary key, so an account holds at most one link, one transfer
// number and one house account. The UNIQUE columns (player_hash, number, mail) serve the opposite
// direction: what a new installation sends leads to at most one account. A plain INSERT fails on
// either key, so the handlers that write here delete or look up conflicting rows first.
const Migrations::Step kTransferTables{101, "game-service links, transfer numbers and house accounts", R"(
    CREATE TABLE game_service_links (
        user_id INTEGER PRIMARY KEY,
        player_hash TEXT NOT NULL UNIQUE
    );
    CREATE TABLE transfer_numbers (
        user_id INTEGER PRIMARY KEY,
        number TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        expires_at INTEGER NOT NULL,
        tries_left INTEGER NOT NULL
    );
    CREATE TABLE house_accounts (
        user_id INTEGER PRIMARY KEY,
        mail TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        question INTEGER NOT NULL,
        answer_hash TEXT NOT NULL
    );
)"};

/// A transfer number is good for a week and for five wrong passwords; it opens its account once.
constexpr int64_t kNumberSeconds = 7 * 24 * 60 * 60;
// Copied into tries_left when a number is issued, so a change here reaches new numbers and not
// those already stored.
constexpr int kNumberTries = 5;
constexpr int kNumberDigits = 16;
// Both limits are inclusive and hold for the transfer password and the house account's password
// alike: 8 and 32 characters pass, 7 and 33 do not.
constexpr int kPasswordShortest = 8;
constexpr int kPasswordLongest = 32;
// Mail lengths are measured after MailKey has trimmed the address, so surrounding blanks do not
// help a short one to pass.
constexpr int kMailShortest = 6;
constexpr int kMailLongest = 100;
constexpr int kAnswerLongest = 40;
// Questions are numbered from 1, so 1 to 4 are valid; the server keeps just the number, not the
// wording.
constexpr int kQuestionCount = 4;
/// The expiry as the client shows it.
constexpr const char* kExpiryPattern = "yyyy/MM/dd HH:mm";

/// The player id of a payload the game builds from the host's game-service sign-in; empty when there is none.
std::string PlayerIdOf(const std::string& json, const char* member) {
    // No payload, broken JSON, a missing member and a member that is not a string all end as an
    // empty id. Callers therefore have one case to handle, and a numeric id counts as no sign-in.
    if (json.empty()) return {};
    try {
        const Engine::Value payload = Engine::DecodeJson(json);
        const Engine::Value* id = payload.Find(member);
        return id && id->IsString() ? id->ToText() : std::string();
    } catch (const std::exception&) {
        // A payload that does not decode is treated like a missing one instead of failing the
        // call.
        return {};
    }
}

// The table holds a hash and not the player id, so the id is hashed the same way before the
// comparison. This needs a hash that comes out equal for equal ids, unlike the salted one used for
// passwords. An empty id stops here and is not looked up.
std::optional<uint32_t> LinkedUser(CallContext& call, const std::string& playerId) {
    if (playerId.empty()) return std::nullopt;
    SQLite::Statement row = Sql::Query(call.db, "SELECT user_id FROM game_service_links WHERE player_hash = ?",
                                       Secrets::HashForLookup(call.db, playerId));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getUInt();
}

/// The reply that hands an account over: its user hash and a new session.
std::shared_ptr<UserAcountResponsModel> TakeOver(CallContext& call, const Account& account, const char* state) {
    // Callers must have proved the right to the account before they come here, since nothing is
    // checked again. The installation receives the key the account already has, while the session
    // is opened anew on each call.
    auto result = std::make_shared<UserAcountResponsModel>();
    result->state = state;
    result->userName = account.name;
    result->userHash = account.cipherKey;
    result->ptCookie = call.accounts.OpenSession(account.id);
    return result;
}

// A reply with a state and no account data, for the outcomes that hand nothing over.
std::shared_ptr<UserAcountResponsModel> Word(const char* state) {
    auto result = std::make_shared<UserAcountResponsModel>();
    result->state = state;
    return result;
}

// Each random byte gives one digit by its remainder: 137 becomes '7', 40 becomes '0'. The number
// is text, so leading zeros survive and the length stays at kNumberDigits. Uniqueness is left to
// the caller.
std::string NewNumber() {
    std::string number;
    for (const uint8_t byte : Engine::Crypto::RandomBytes(kNumberDigits)) number += static_cast<char>('0' + byte % 10);
    return number;
}

// The empty test is needed because all_of is true for an empty range. Full-width digits fail, as
// their bytes lie outside '0' to '9'.
bool IsDigits(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The game-service account.

getAccountResponse GetAccount(CallContext& call, const getAccountRequest& request) {
    // This merely reports whether a link exists; no session is opened and no account loaded, which
    // is left to UseAccount.
    const std::optional<uint32_t> user = LinkedUser(call, PlayerIdOf(request.json, "playerId"));
    return {.result = Word(user ? "registered" : "no_register")};
}

useAccountResponse UseAccount(CallContext& call, const useAccountRequest& request) {
    const std::optional<uint32_t> user = LinkedUser(call, PlayerIdOf(request.json, "playerId"));
    const std::optional<Account> account = user ? call.accounts.Find(*user) : std::nullopt;
    // A link whose account can't be found gets the same answer as no link at all.
    if (!account) return {.result = Word("no_register")};
    return {.result = TakeOver(call, *account, "migration")};
}

registerAccountResponse RegisterAccount(CallContext& call, const RegisterAccountRequest& request) {
    auto result = std::make_shared<RegisterAcountModel>();
    const std::string playerId = PlayerIdOf(request.json, "playerId");
    if (playerId.empty()) {
        result->state = "error";
        return {.result = result};
    }
    const std::optional<uint32_t> linked = LinkedUser(call, playerId);
    // An empty optional is unequal to any id, so an unlinked player goes on to the registration
    // below. An account already linked to this player keeps its row untouched.
    if (linked == call.account->id) {
        result->state = "registered";
        return {.result = result};
    }
    // The game-service account names one game account: a link made from another one moves here.
    const std::string hash = Secrets::HashForLookup(call.db, playerId);
    // Both conditions are needed, because the insert would break on either key. Say account 7 is
    // linked to player A and account 9 to player B: when 7 registers B, both rows go and (7, B) is
    // written, which leaves 9 without a link.
    Sql::Execute(call.db, "DELETE FROM game_service_links WHERE player_hash = ? OR user_id = ?", hash,
                 call.account->id);
    Sql::Execute(call.db, "INSERT INTO game_service_links (user_id, player_hash) VALUES (?, ?)", call.account->id,
                 hash);
    result->state = "registration";
    return {.result = result};
}

// The transfer number.

migrationNumberResponse GetMigrationNumber(CallContext& call, const getMigrationNumberRequest&) {
    auto result = std::make_shared<UserMigrationResponsModel>();
    // An expired number is filtered out in the query and reads as not_found. The row itself stays
    // until a new number replaces it or someone tries to use it.
    SQLite::Statement row =
        Sql::Query(call.db, "SELECT number, expires_at FROM transfer_numbers WHERE user_id = ? AND expires_at > ?",
                   call.account->id, call.now);
    if (row.executeStep()) {
        result->state = "found";
        result->migrationNumber = row.getColumn(0).getString();
        result->expireAt = Engine::DateTime::FromUnixSeconds(row.getColumn(1).getInt64()).ToString(kExpiryPattern);
    } else {
        result->state = "not_found";
    }
    return {.result = result};
}

migrationNumberResponse CreateMigrationNumber(CallContext& call, const createMigrationNumberRequest& request) {
    auto result = std::make_shared<UserMigrationResponsModel>();
    // Unlike the house account's checks, which throw a Refusal, a bad entry here is an ordinary
    // reply with the state "error" and a text for the player. CheckPassword is not used, so its
    // limit on characters does not apply to this password.
    const int length = Engine::Text::Length(request.password);
    if (length < kPasswordShortest || length > kPasswordLongest) {
        result->state = "error";
        result->message = Engine::Format("パスワードは{0}文字以上{1}文字以内で入力してください。", kPasswordShortest,
                                         kPasswordLongest);
        return {.result = result};
    }
    if (request.password != request.confirmPassword) {
        result->state = "error";
        result->message = "確認用のパスワードが一致しません。";
        return {.result = result};
    }
    std::string number = NewNumber();
    // The draw is repeated until the number is free. This must come before the write: OR REPLACE
    // removes whatever row conflicts, so a number already in use would delete another user's row
    // instead of failing.
    while (Sql::Query(call.db, "SELECT 1 FROM transfer_numbers WHERE number = ?", number).executeStep()) {
        number = NewNumber();
    }
    const int64_t expiresAt = call.now + kNumberSeconds;
    // The user's earlier row is replaced as a whole, so his old number and password stop working
    // at once and the new number starts with a full set of tries.
    Sql::Execute(call.db,
                 "INSERT OR REPLACE INTO transfer_numbers (user_id, number, password_hash, expires_at, tries_left) "
                 "VALUES (?, ?, ?, ?, ?)",
                 call.account->id, number, Secrets::Hash(request.password), expiresAt, kNumberTries);
    // The number goes back in this reply and can be asked for again through GetMigrationNumber;
    // the password is kept as a hash alone, so it can't be shown later.
    result->state = "success";
    result->migrationNumber = number;
    result->expireAt = Engine::DateTime::FromUnixSeconds(expiresAt).ToString(kExpiryPattern);
    return {.result = result};
}

getUserByMigrationNumberResponse GetUserByMigrationNumber(CallContext& call,
                                                          const getUserByMigrationNumberRequest& request) {
    // Text that is not a number is turned away before the query. The length is not tested, since a
    // number of the wrong length simply matches no row.
    if (!IsDigits(request.migrationNumber)) return {.result = Word("no_register")};
    SQLite::Statement row = Sql::Query(
        call.db, "SELECT user_id, password_hash, expires_at, tries_left FROM transfer_numbers WHERE number = ?",
        request.migrationNumber);
    if (!row.executeStep()) return {.result = Word("no_register")};
    const uint32_t userId = row.getColumn(0).getUInt();
    const std::string passwordHash = row.getColumn(1).getString();
    const int64_t expiresAt = row.getColumn(2).getInt64();
    const int triesLeft = row.getColumn(3).getInt();
    // The row is checked before the password, so a right password does not revive a spent number.
    // With five tries, the fifth wrong password brings tries_left to 0, and the sixth call ends
    // here whatever it sends. A number also ends in the very second of expires_at, in line with
    // the "expires_at > ?" of GetMigrationNumber.
    if (expiresAt <= call.now || triesLeft <= 0) {
        // Spent: it opens nothing any more, and its owner issues a new one.
        Sql::Execute(call.db, "DELETE FROM transfer_numbers WHERE user_id = ?", userId);
        return {.result = Word("error")};
    }
    if (!Secrets::Matches(request.password, passwordHash)) {
        // The count is lowered in the table itself, so it holds across calls and sessions. A
        // correct password never reaches this line.
        Sql::Execute(call.db, "UPDATE transfer_numbers SET tries_left = tries_left - 1 WHERE user_id = ?", userId);
        return {.result = Word("error")};
    }
    const std::optional<Account> account = call.accounts.Find(userId);
    if (!account) return {.result = Word("no_register")};
    // Deleting the row before the account is handed over is what makes the number work once. If
    // the account was not found above, the row is left in place.
    Sql::Execute(call.db, "DELETE FROM transfer_numbers WHERE user_id = ?", userId);
    return {.result = TakeOver(call, *account, "migration")};
}

// The house account.

std::shared_ptr<AdvancedUserModel> AdvancedUserOf(CallContext& call) {
    // The two flags are independent: an account may have a house account, a game-service link,
    // both or neither. The mail shown is the stored form, trimmed and in lower case.
    auto user = std::make_shared<AdvancedUserModel>();
    SQLite::Statement house =
        Sql::Query(call.db, "SELECT mail FROM house_accounts WHERE user_id = ?", call.account->id);
    if (house.executeStep()) {
        user->isAdvancedUser = true;
        user->advancedUserMail = house.getColumn(0).getString();
    }
    user->isAdvancedUserGoogle =
        Sql::Query(call.db, "SELECT 1 FROM game_service_links WHERE user_id = ?", call.account->id).executeStep();
    return user;
}

// The error codes are parameters because creating an account and changing its password report the
// same faults under different codes. The first failed check decides the answer: length, then
// characters, then the repeated entry.
void CheckPassword(const std::string& password, const std::string& again, ErrorCode tooShort, ErrorCode tooLong,
                   ErrorCode different) {
    const int length = Engine::Text::Length(password);
    if (length < kPasswordShortest) throw Refusal{tooShort};
    if (length > kPasswordLongest) throw Refusal{tooLong};
    // The range from '!' to '~' is printable ASCII without the space. "pass word" is long enough
    // with 9 characters but is refused for its space, as is any letter outside ASCII.
    if (std::ranges::any_of(Engine::Text::ToCodePoints(password), [](char32_t c) { return c < U'!' || c > U'~'; })) {
        throw Refusal{ErrorCode::USER_PASSWORD_INVALID_CHARA};
    }
    if (password != again) throw Refusal{different};
}

// The question arrives as text and is returned as the number to store. With four questions, "4"
// passes, while "0", "5" and text that does not parse are refused. The answer is checked as sent,
// without trimming.
int CheckQuestion(const std::string& question, const std::string& answer) {
    const std::optional<int> number = Engine::Text::ParseInt(question);
    if (!number || *number < 1 || *number > kQuestionCount) throw Refusal{ErrorCode::USER_SECRET_QUESTION_SELECT};
    if (answer.empty()) throw Refusal{ErrorCode::USER_SECRET_QUESTION_ANSWER_INPUT};
    if (Engine::Text::Length(answer) > kAnswerLongest) throw Refusal{ErrorCode::USER_SECRET_QUESTION_ANSWER_LONG};
    return *number;
}

/// Mail addresses are compared without regard to case.
std::string MailKey(const std::string& mail) {
    return Engine::Text::ToLower(Engine::Text::Trim(mail));
}

RegisterCheckAccountResponse CheckAccount(CallContext& call, const RegisterCheckAccountRequest&) {
    return {.au = AdvancedUserOf(call)};
}

RegisterCreateKorvexAccountResponse CreateHouseAccount(CallContext& call,
                                                       const RegisterCreateKorvexAccountRequest& request) {
    // From here on the normalised address is used, for the checks, the search and the insert. The
    // UNIQUE column compares exact text, so storing the raw address would let two spellings of it
    // become two accounts.
    const std::string mail = MailKey(request.email);
    if (mail.empty()) throw Refusal{ErrorCode::USER_EMAIL_INPUT};
    if (Engine::Text::Length(mail) < kMailShortest || mail.find('@') == std::string::npos) {
        throw Refusal{ErrorCode::USER_EMAIL_SHORT};
    }
    if (Engine::Text::Length(mail) > kMailLongest) throw Refusal{ErrorCode::USER_EMAIL_LONG};
    CheckPassword(request.pw, request.cpw, ErrorCode::USER_PASSWORD_SHORT, ErrorCode::USER_PASSWORD_LONG,
                  ErrorCode::USER_PASSWORD_DIFFERENT);
    const int question = CheckQuestion(request.sqt, request.sqa);
    // One refusal covers two cases: the caller has a house account already, or another user holds
    // the address. Either would make the insert fail on a key of the table.
    if (Sql::Query(call.db, "SELECT 1 FROM house_accounts WHERE user_id = ? OR mail = ?", call.account->id, mail)
            .executeStep()) {
        throw Refusal{ErrorCode::USER_ACCOUNT_ALREADY_SET};
    }
    Sql::Execute(
        call.db,
        "INSERT INTO house_accounts (user_id, mail, password_hash, question, answer_hash) VALUES (?, ?, ?, ?, ?)",
        call.account->id, mail, Secrets::Hash(request.pw), question, Secrets::Hash(request.sqa));
    // Read back after the insert, so the reply already shows the new house account.
    return {.au = AdvancedUserOf(call)};
}

RegisterAuthKorvexAccountResponse AuthHouseAccount(CallContext& call, const RegisterAuthKorvexAccountRequest& request) {
    if (MailKey(request.email).empty()) throw Refusal{ErrorCode::USER_EMAIL_INPUT};
    if (request.pw.empty()) throw Refusal{ErrorCode::USER_PASSWORD_INPUT};
    SQLite::Statement row =
        Sql::Query(call.db, "SELECT user_id, password_hash FROM house_accounts WHERE mail = ?", MailKey(request.email));
    // An unknown address and a wrong password get the same answer, so that neither can be told from the other.
    const bool found = row.executeStep();
    // Columns may be read only when the step found a row, hence the empty string otherwise; the
    // test on the next line stops at !found before it would compare against it.
    const std::string stored = found ? row.getColumn(1).getString() : std::string();
    if (!found || !Secrets::Matches(request.pw, stored)) throw Refusal{ErrorCode::USER_PASSWORD_NOT_VERIFY};
    const std::optional<Account> account = call.accounts.Find(row.getColumn(0).getUInt());
    if (!account) throw Refusal{ErrorCode::USER_PASSWORD_NOT_VERIFY};
    // This call is open to anyone and need not come with an account. UserOf is given just the
    // call, so the account found must be put there before the reply is built.
    call.account = account;
    return {.user = UserOf(call), .p = call.accounts.OpenSession(account->id), .h = account->cipherKey};
}

RegisterChangeKorvexAccountPasswordResponse ChangeHousePassword(
    CallContext& call, const RegisterChangeKorvexAccountPasswordRequest& request) {
    SQLite::Statement row =
        Sql::Query(call.db, "SELECT password_hash FROM house_accounts WHERE user_id = ?", call.account->id);
    // The order matters to the player: without a house account there is no password to compare,
    // and the current password must match before the new one is examined.
    if (!row.executeStep()) throw Refusal{ErrorCode::USER_ACCOUNT_SET};
    if (request.pw.empty()) throw Refusal{ErrorCode::USER_PASSWORD_INPUT};
    if (!Secrets::Matches(request.pw, row.getColumn(0).getString())) throw Refusal{ErrorCode::USER_PASSWORD_NOT_VERIFY};
    // The NEW variants of the codes let the client tell a fault in the new password from one in
    // the current password.
    CheckPassword(request.npw, request.cnpw, ErrorCode::USER_NEW_PASSWORD_SHORT, ErrorCode::USER_NEW_PASSWORD_LONG,
                  ErrorCode::USER_NEW_PASSWORD_DIFFERENT);
    Sql::Execute(call.db, "UPDATE house_accounts SET password_hash = ? WHERE user_id = ?", Secrets::Hash(request.npw),
                 call.account->id);
    return {};
}

RegisterChangeKorvexAccountSecretQuestionResponse ChangeHouseQuestion(
    CallContext& call, const RegisterChangeKorvexAccountSecretQuestionRequest& request) {
    if (!Sql::Query(call.db, "SELECT 1 FROM house_accounts WHERE user_id = ?", call.account->id).executeStep()) {
        throw Refusal{ErrorCode::USER_ACCOUNT_SET};
    }
    // Checked before anything is written, so a refusal leaves the old question and answer as they
    // were.
    const int question = CheckQuestion(request.sqt, request.sqa);
    // Question and answer change in one statement, because the stored hash has meaning only for
    // the question it was given to.
    Sql::Execute(call.db, "UPDATE house_accounts SET question = ?, answer_hash = ? WHERE user_id = ?", question,
                 Secrets::Hash(request.sqa), call.account->id);
    return {};
}

}  // namespace

void AddTransferHandlers(Router& router) {
    // A new installation has no session of its own yet: these find the account by what they are sent.
    router.Add(GetAccount, Access::Anyone);
    router.Add(UseAccount, Access::Anyone);
    router.Add(GetUserByMigrationNumber, Access::Anyone);
    router.Add(AuthHouseAccount, Access::Anyone);
    // From here on the handlers use call.account without testing it, so they must stay registered
    // without Access::Anyone.
    router.Add(RegisterAccount);
    router.Add(GetMigrationNumber);
    router.Add(CreateMigrationNumber);
    router.Add(CheckAccount);
    router.Add(CreateHouseAccount);
    router.Add(ChangeHousePassword);
    router.Add(ChangeHouseQuestion);
}

}  // namespace Korvex::Server
