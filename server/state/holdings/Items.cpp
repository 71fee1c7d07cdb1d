#include "server/state/holdings/Items.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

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

void RefuseNegative(int64_t count) {
    if (count < 0) {
        throw std::invalid_argument("a negative count of items: " + std::to_string(count));
    }
}

}  // namespace

Items::Items(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

int64_t Items::Count(int itemId) const {
    SQLite::Statement row =
        Sql::Query(m_Database, "SELECT count FROM items WHERE user_id = ? AND item_id = ?", m_UserId, itemId);
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

void Items::Add(int itemId, int64_t count) {
    RefuseNegative(count);
    const int64_t held = Count(itemId);
    if (count > std::numeric_limits<int64_t>::max() - held) {
        throw std::overflow_error("the item count would pass the 64-bit range");
    }
    Set(itemId, held + count);
}

bool Items::Spend(int itemId, int64_t count) {
    RefuseNegative(count);
    const int64_t held = Count(itemId);
    if (held < count) {
        return false;
    }
    Set(itemId, held - count);
    return true;
}

std::vector<UserItemModel> Items::Records() const {
    std::vector<UserItemModel> items;
    SQLite::Statement rows = Sql::Query(
        m_Database, "SELECT item_id, count FROM items WHERE user_id = ? AND count > 0 ORDER BY item_id", m_UserId);
    while (rows.executeStep()) {
        const int64_t count = rows.getColumn(1).getInt64();
        items.push_back({.id = rows.getColumn(0).getInt(),
                         .value = static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()))});
    }
    return items;
}

void Items::Set(int itemId, int64_t count) {
    Sql::Execute(m_Database,
                 "INSERT INTO items (user_id, item_id, count) VALUES (?, ?, ?) "
                 "ON CONFLICT (user_id, item_id) DO UPDATE SET count = excluded.count",
                 m_UserId, itemId, count);
}

}  // namespace Korvex::Server
