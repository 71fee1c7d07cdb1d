#pragma once

#include <cstdint>
#include <vector>

#include "server/state/holdings/Tally.h"
#include "src/data/records/ItemRecords.h"

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// How many of each item a user holds, as 64-bit counts: boosts, gear, and the tickets 101 to 103. For use inside a
/// call's transaction.
class Items {
public:
    Items(SQLite::Database& database, uint32_t userId);

    int64_t Count(int itemId) const;
    /// Throws std::invalid_argument for a negative count and std::overflow_error past the 64-bit range.
    void Add(int itemId, int64_t count);
    /// Takes the count if the user holds that many, and says whether it did.
    [[nodiscard]] bool Spend(int itemId, int64_t count);
    /// The items held, by id, as the wire lists them (a count past the 32-bit range shows as its top).
    std::vector<UserItemModel> Records() const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
    Tally m_Tally;
};

}  // namespace Korvex::Server
