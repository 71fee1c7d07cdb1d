#include "server/state/StateDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/state/Migrations.h"

namespace Korvex::Server {
namespace {

/// How long a statement waits for a lock that another connection holds, such as an inspecting sqlite3 shell.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

StateDatabase::StateDatabase(const std::filesystem::path& stateDir) {
    using std::filesystem::perms;
    const std::filesystem::path file = stateDir / kFileName;
    try {
        m_Database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                        kBusyTimeoutMs);
        // Before the log and index files exist: SQLite gives them the database's permissions.
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
        if (m_Database->execAndGet("PRAGMA journal_mode = WAL").getString() != "wal") {
            throw std::runtime_error("the database cannot keep a write-ahead log here");
        }
        // A commit reaches the disk before the answer leaves, so an answered call survives a power cut too.
        m_Database->exec("PRAGMA synchronous = FULL");
        m_Database->exec("PRAGMA foreign_keys = ON");
        Migrations::Apply(*m_Database, Migrations::Registered());
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

StateDatabase::~StateDatabase() = default;

void StateDatabase::Transact(const std::function<void(SQLite::Database&)>& work) {
    const std::scoped_lock lock(m_Mutex);
    SQLite::Transaction transaction(*m_Database, SQLite::TransactionBehavior::IMMEDIATE);
    work(*m_Database);
    transaction.commit();
}

}  // namespace Korvex::Server
