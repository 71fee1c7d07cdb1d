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

std::string HashOf(const std::string& token) {
    return Engine::Text::ToHex(Engine::Crypto::Sha256(Engine::AsBytes(token)));
}

}  // namespace

Accounts::Accounts(SQLite::Database& database) : m_Database(database) {}

Account Accounts::Create(Account account) {
    account.cipherKey = RandomText(kCipherKeyLength);
    Sql::Execute(m_Database,
                 "INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key) VALUES (?, ?, ?, ?, ?)",
                 account.name, account.teamName, account.teamId, account.regionId, account.cipherKey);
    account.id = static_cast<uint32_t>(m_Database.getLastInsertRowid());
    return account;
}

void Accounts::Update(const Account& account) {
    Sql::Execute(
        m_Database,
        "UPDATE accounts SET name = ?, team_name = ?, team_id = ?, region_id = ?, tutorial_id = ?, match_count = ? "
        "WHERE id = ?",
        account.name, account.teamName, account.teamId, account.regionId, account.tutorialId, account.matchCount,
        account.id);
}

std::string Accounts::OpenSession(uint32_t accountId) {
    std::string token = RandomText(kTokenLength);
    Sql::Execute(m_Database, "INSERT INTO sessions (token_hash, account_id) VALUES (?, ?)", HashOf(token), accountId);
    return token;
}

std::optional<Account> Accounts::FindBySession(const std::string& token) const {
    SQLite::Statement row(m_Database,
                          "SELECT accounts.* FROM accounts JOIN sessions ON account_id = id WHERE token_hash = ?");
    row.bind(1, HashOf(token));
    if (!row.executeStep()) {
        return std::nullopt;
    }
    return Account{.id = row.getColumn("id").getUInt(),
                   .name = row.getColumn("name").getString(),
                   .teamName = row.getColumn("team_name").getString(),
                   .teamId = row.getColumn("team_id").getInt(),
                   .regionId = row.getColumn("region_id").getInt(),
                   .cipherKey = row.getColumn("cipher_key").getString(),
                   .tutorialId = row.getColumn("tutorial_id").getUInt(),
                   .matchCount = row.getColumn("match_count").getInt()};
}

}  // namespace Korvex::Server
