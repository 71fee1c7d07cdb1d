/*
 * Keeps a user's item counts in one table, leaving the arithmetic and the refusals to a `Tally`
 * that is given this table's statements. Only the listing for the wire reads the table directly.
 */
#include "server/state/holdings/Items.h"

#include <algorithm>
#include <limits>

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

const Migrations::Step kItemTable{4, "items", R"(
    CREATE TABLE items (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        item_id INTEGER NOT NULL,
        count INTEGER NOT NULL CHECK (count >= 0),
        PRIMARY KEY (user_id, item_id)) WITHOUT ROWID;
)"};

// The write stores a finished total, not an increment, since `Tally` does the sum first: with 5
// held, adding 3 writes 8 over the 5.
const TallyTable kItems{
    .read = "SELECT count FROM items WHERE user_id = ? AND item_id = ?",
    .write =
        "INSERT INTO items (user_id, item_id, count) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, item_id) DO UPDATE SET count = excluded.count",
    .quantity = "count of items",
    .sum = "the item count",
};

}  // namespace

Items::Items(SQLite::Database& database, uint32_t userId)
    : m_Database(database), m_UserId(userId), m_Tally(database, userId, kItems) {}

int64_t Items::Count(int itemId) const {
    return m_Tally.Get(itemId);
}

void Items::Add(int itemId, int64_t count) {
    m_Tally.Add(itemId, count);
}

bool Items::Spend(int itemId, int64_t count) {
    return m_Tally.Spend(itemId, count);
}

std::vector<UserItemModel> Items::Records() const {
    std::vector<UserItemModel> items;
    // Spending the last of an item leaves its row with a count of 0, so the listing has to filter
    // such rows out.
    SQLite::Statement rows = Sql::Query(
        m_Database, "SELECT item_id, count FROM items WHERE user_id = ? AND count > 0 ORDER BY item_id", m_UserId);
    while (rows.executeStep()) {
        const int64_t count = rows.getColumn(1).getInt64();
        // The cap comes before the cast, which would otherwise mangle a large count: 3,000,000,000
        // is shown as 2,147,483,647, while the stored count stays whole.
        items.push_back({.id = rows.getColumn(0).getInt(),
                         .value = static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()))});
    }
    return items;
}

}  // namespace Korvex::Server
