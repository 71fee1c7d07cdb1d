/*
 * Keeps the tutorial steps a user has cleared as rows of tutorial_steps, one for each user and
 * step, and answers from those rows without caching them in the object. The table comes with
 * migration step 8, which has to have run before these methods are used. Rows carried over by it
 * have 0 as cleared_at.
 */
#include "server/state/progress/TutorialSteps.h"

#include <ctime>

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

// The accounts kept only the last step cleared: that step is carried over.
const Migrations::Step kTutorialTable{8, "tutorial steps cleared", R"(
    CREATE TABLE tutorial_steps (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        tutorial_id INTEGER NOT NULL,
        cleared_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, tutorial_id)) WITHOUT ROWID;
    INSERT INTO tutorial_steps (user_id, tutorial_id, cleared_at)
        SELECT id, tutorial_id, 0 FROM accounts WHERE tutorial_id > 0;
)"};

}  // namespace

TutorialSteps::TutorialSteps(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

void TutorialSteps::Clear(uint32_t tutorialId) {
    // The primary key makes a second insert a conflict, which is ignored, so cleared_at stays that
    // of the first clearing.
    Sql::Execute(m_Database, "INSERT OR IGNORE INTO tutorial_steps (user_id, tutorial_id, cleared_at) VALUES (?, ?, ?)",
                 m_UserId, tutorialId, static_cast<int64_t>(std::time(nullptr)));
}

bool TutorialSteps::IsCleared(uint32_t tutorialId) const {
    SQLite::Statement row = Sql::Query(m_Database, "SELECT 1 FROM tutorial_steps WHERE user_id = ? AND tutorial_id = ?",
                                       m_UserId, tutorialId);
    // The key allows one matching row at most, so a single step decides.
    return row.executeStep();
}

std::vector<uint32_t> TutorialSteps::Cleared() const {
    std::vector<uint32_t> steps;
    SQLite::Statement rows = Sql::Query(
        m_Database, "SELECT tutorial_id FROM tutorial_steps WHERE user_id = ? ORDER BY tutorial_id", m_UserId);
    while (rows.executeStep()) {
        steps.push_back(rows.getColumn(0).getUInt());
    }
    return steps;
}

}  // namespace Korvex::Server
