#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

/// The accounts and their sessions, in SQLite. Session tokens are stored only as hashes.
class Accounts {
public:
    /// Throws std::runtime_error.
    explicit Accounts(const std::filesystem::path& file);
    ~Accounts();

    /// Runs `work` alone and as one transaction, which an exception rolls back. The other members are for use
    /// inside it.
    void Transact(const std::function<void()>& work);

    /// Gives the account its id and cipher key.
    Account Create(Account account);
    void Update(const Account& account);
    /// Returns the new session's token.
    std::string OpenSession(uint32_t accountId);
    std::optional<Account> FindBySession(const std::string& token) const;

private:
    std::unique_ptr<SQLite::Database> m_Database;
    std::mutex m_Mutex;
};

}  // namespace Korvex::Server
