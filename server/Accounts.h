#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

struct Account {
    uint32_t id = 0;
    std::string name;
    std::string teamName;
    int teamId = 0;
    int regionId = 0;
    /// The user hash: the key of this account's message bodies.
    std::string cipherKey;
    /// The last tutorial cleared.
    uint32_t tutorialId = 0;
    /// How many opponents the account has been dealt, so that the next is another club.
    int matchCount = 0;
};

/// The accounts and their sessions, in the state database. Session tokens are stored only as hashes. For use inside
/// a call's transaction (StateDatabase::Transact).
class Accounts {
public:
    explicit Accounts(SQLite::Database& database);

    /// Gives the account its id and cipher key.
    Account Create(Account account);
    void Update(const Account& account);
    /// Returns the new session's token.
    std::string OpenSession(uint32_t accountId);
    std::optional<Account> FindBySession(const std::string& token) const;

private:
    SQLite::Database& m_Database;
};

}  // namespace Korvex::Server
