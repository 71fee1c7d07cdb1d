#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    /// The club chosen at registration.
    int firstTeamId = 0;
    int level = 1;
    int64_t experience = 0;
    std::string appealComment;
    /// How many cards the user may hold.
    int maxCapacity = 300;
    /// How many unopened card packs the user may hold.
    int packMaxNum = 20;
    int64_t createdAt = 0;
    /// When the account last called the server (its creation, before its first call), to the minute: the last
    /// sign-in that others see.
    int64_t seenAt = 0;
    /// A computer-run user, who never signs in.
    bool computer = false;
    /// Has been given the cards and money that a new user starts with.
    bool started = false;
};

/// The accounts and their sessions, in the state database. Session tokens are stored only as hashes. For use inside
/// a call's transaction (StateDatabase::Transact).
class Accounts {
public:
    explicit Accounts(SQLite::Database& database);

    /// Gives the account its id and cipher key.
    Account Create(Account account);
    /// Writes every field but the id, the cipher key, the creation and last-seen times and the computer flag.
    void Update(const Account& account);
    /// Notes a call of the account at `now`, unless it called within the minute before.
    void Seen(uint32_t accountId, int64_t now);
    /// Returns the new session's token.
    std::string OpenSession(uint32_t accountId);
    std::optional<Account> FindBySession(const std::string& token) const;
    std::optional<Account> Find(uint32_t id) const;
    /// The accounts that have not been given their starting cards and money, by id.
    std::vector<Account> Unstarted() const;

    /// The account that the install of `deviceId` registered; none for an empty id. Ids are stored as hashes.
    std::optional<Account> FindByDevice(const std::string& deviceId) const;
    void BindDevice(const std::string& deviceId, uint32_t accountId);

private:
    SQLite::Database& m_Database;
};

}  // namespace Korvex::Server
