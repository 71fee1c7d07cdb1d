#include "server/Accounts.h"

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/ServerKeys.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

constexpr size_t kCipherKeyLength = 32;
constexpr size_t kTokenLength = 48;

/// The first version of the state, which held only the accounts and their sessions. It is kept as that version
/// wrote it, so that a state folder of then migrates from here.
const Migrations::Step kAccountTables{1, "accounts and sessions", R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        team_name TEXT NOT NULL,
        team_id INTEGER NOT NULL,
        region_id INTEGER NOT NULL,
        cipher_key TEXT NOT NULL,
        tutorial_id INTEGER NOT NULL DEFAULT 0,
        match_count INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS sessions (
        token_hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts (id));
)"};

// What the user record shows of the account, and whether the account has been given its starting cards and money
// (the first version made them afresh on every call, so its accounts are given them at the next start).
// Computer-run users are accounts too, with no session.
const Migrations::Step kProfileColumns{2, "the user's profile", R"(
    ALTER TABLE accounts ADD COLUMN first_team_id INTEGER NOT NULL DEFAULT 0;
    UPDATE accounts SET first_team_id = team_id;
    ALTER TABLE accounts ADD COLUMN level INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE accounts ADD COLUMN experience INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN appeal_comment TEXT NOT NULL DEFAULT '';
    ALTER TABLE accounts ADD COLUMN max_capacity INTEGER NOT NULL DEFAULT 300;
    ALTER TABLE accounts ADD COLUMN pack_max_num INTEGER NOT NULL DEFAULT 20;
    ALTER TABLE accounts ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN computer INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN started INTEGER NOT NULL DEFAULT 0;
)"};

// The installs that registered, by a hash of their device id, so that a registration repeated after a lost answer
// finds the account that it made.
const Migrations::Step kRegistrationTable{10, "registrations by install", R"(
    CREATE TABLE registrations (
        device_hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts (id)) WITHOUT ROWID;
)"};

// When each account last called, for the last sign-in that the friend lists show; before this, only the creation
// time was kept.
const Migrations::Step kSeenColumn{1010, "when each account last called", R"(
    ALTER TABLE accounts ADD COLUMN seen_at INTEGER NOT NULL DEFAULT 0;
    UPDATE accounts SET seen_at = created_at;
)"};

/// Calls closer together than this leave the last-seen time as it is, so that a session's calls seldom write it.
constexpr int64_t kSeenStepSeconds = 60;

Account ReadAccount(SQLite::Statement& row) {
    return Account{.id = row.getColumn("id").getUInt(),
                   .name = row.getColumn("name").getString(),
                   .teamName = row.getColumn("team_name").getString(),
                   .teamId = row.getColumn("team_id").getInt(),
                   .regionId = row.getColumn("region_id").getInt(),
                   .cipherKey = row.getColumn("cipher_key").getString(),
                   .tutorialId = row.getColumn("tutorial_id").getUInt(),
                   .matchCount = row.getColumn("match_count").getInt(),
                   .firstTeamId = row.getColumn("first_team_id").getInt(),
                   .level = row.getColumn("level").getInt(),
                   .experience = row.getColumn("experience").getInt64(),
                   .appealComment = row.getColumn("appeal_comment").getString(),
                   .maxCapacity = row.getColumn("max_capacity").getInt(),
                   .packMaxNum = row.getColumn("pack_max_num").getInt(),
                   .createdAt = row.getColumn("created_at").getInt64(),
                   .seenAt = row.getColumn("seen_at").getInt64(),
                   .computer = row.getColumn("computer").getInt() != 0,
                   .started = row.getColumn("started").getInt() != 0};
}

std::string HashOf(const std::string& token) {
    return Engine::Text::ToHex(Engine::Crypto::Sha256(Engine::AsBytes(token)));
}

}  // namespace

Accounts::Accounts(SQLite::Database& database) : m_Database(database) {}

Account Accounts::Create(Account account) {
    account.cipherKey = RandomText(kCipherKeyLength);
    if (account.firstTeamId == 0) {
        account.firstTeamId = account.teamId;
    }
    Sql::Execute(m_Database,
                 "INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key, first_team_id, created_at, "
                 "seen_at, computer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 account.name, account.teamName, account.teamId, account.regionId, account.cipherKey,
                 account.firstTeamId, account.createdAt, account.createdAt, account.computer ? 1 : 0);
    account.id = static_cast<uint32_t>(m_Database.getLastInsertRowid());
    Update(account);
    return Find(account.id).value();
}

void Accounts::Update(const Account& account) {
    Sql::Execute(m_Database,
                 "UPDATE accounts SET name = ?, team_name = ?, team_id = ?, region_id = ?, tutorial_id = ?, "
                 "match_count = ?, first_team_id = ?, level = ?, experience = ?, appeal_comment = ?, "
                 "max_capacity = ?, pack_max_num = ?, started = ? WHERE id = ?",
                 account.name, account.teamName, account.teamId, account.regionId, account.tutorialId,
                 account.matchCount, account.firstTeamId, account.level, account.experience, account.appealComment,
                 account.maxCapacity, account.packMaxNum, account.started ? 1 : 0, account.id);
}

void Accounts::Seen(uint32_t accountId, int64_t now) {
    Sql::Execute(m_Database, "UPDATE accounts SET seen_at = ? WHERE id = ? AND seen_at <= ?", now, accountId,
                 now - kSeenStepSeconds);
}

std::string Accounts::OpenSession(uint32_t accountId) {
    std::string token = RandomText(kTokenLength);
    Sql::Execute(m_Database, "INSERT INTO sessions (token_hash, account_id) VALUES (?, ?)", HashOf(token), accountId);
    return token;
}

std::optional<Account> Accounts::FindBySession(const std::string& token) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT accounts.* FROM accounts JOIN sessions ON account_id = id WHERE token_hash = ?",
                   HashOf(token));
    return row.executeStep() ? std::optional(ReadAccount(row)) : std::nullopt;
}

std::optional<Account> Accounts::Find(uint32_t id) const {
    // Asked for each computer-run user that the seeding makes: prepared once for all of them.
    return Sql::First(m_Database, "SELECT * FROM accounts WHERE id = ?", &ReadAccount, id);
}

std::vector<Account> Accounts::Unstarted() const {
    SQLite::Statement rows = Sql::Query(m_Database, "SELECT * FROM accounts WHERE started = 0 ORDER BY id");
    std::vector<Account> accounts;
    while (rows.executeStep()) {
        accounts.push_back(ReadAccount(rows));
    }
    return accounts;
}

std::optional<Account> Accounts::FindByDevice(const std::string& deviceId) const {
    if (deviceId.empty()) {
        return std::nullopt;
    }
    SQLite::Statement row = Sql::Query(
        m_Database, "SELECT accounts.* FROM accounts JOIN registrations ON account_id = id WHERE device_hash = ?",
        HashOf(deviceId));
    return row.executeStep() ? std::optional(ReadAccount(row)) : std::nullopt;
}

void Accounts::BindDevice(const std::string& deviceId, uint32_t accountId) {
    if (!deviceId.empty()) {
        Sql::Execute(m_Database, "INSERT OR REPLACE INTO registrations (device_hash, account_id) VALUES (?, ?)",
                     HashOf(deviceId), accountId);
    }
}

}  // namespace Korvex::Server
