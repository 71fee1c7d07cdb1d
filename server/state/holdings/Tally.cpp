/*
 * Does the checked arithmetic on one user's sums for whichever table its statements name. `Add`
 * and `Spend` read the sum, test it and write the new total, so both count on the surrounding
 * transaction to keep the sum unchanged between read and write.
 */
#include "server/state/holdings/Tally.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "server/state/Sql.h"

namespace Korvex::Server {

Tally::Tally(SQLite::Database& database, uint32_t userId, const TallyTable& table)
    : m_Database(database), m_UserId(userId), m_Table(table) {}

int64_t Tally::Get(int key) const {
    SQLite::Statement row = Sql::Query(m_Database, m_Table.read, m_UserId, key);
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

void Tally::Add(int key, int64_t amount) {
    RefuseNegative(amount);
    const int64_t held = Get(key);
    // Compares with the room left because `held + amount` could itself overflow: 5 below the
    // maximum, an amount of 5 fits and 6 throws.
    if (amount > std::numeric_limits<int64_t>::max() - held) {
        throw std::overflow_error(std::string(m_Table.sum) + " would pass the 64-bit range");
    }
    Set(key, held + amount);
}

bool Tally::Spend(int key, int64_t amount) {
    RefuseNegative(amount);
    const int64_t held = Get(key);
    // An amount equal to the sum passes and leaves a row of 0.
    if (held < amount) {
        return false;
    }
    Set(key, held - amount);
    return true;
}

void Tally::Set(int key, int64_t amount) {
    Sql::Execute(m_Database, m_Table.write, m_UserId, key, amount);
}

void Tally::RefuseNegative(int64_t amount) const {
    if (amount < 0) {
        throw std::invalid_argument(std::string("a negative ") + m_Table.quantity + ": " + std::to_string(amount));
    }
}

}  // namespace Korvex::Server
