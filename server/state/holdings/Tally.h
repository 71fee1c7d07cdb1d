#pragma once

#include <cstdint>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// What sets one tally table apart: its two statements and the words of its errors. The statements bind the user id,
/// the key and (for `write`) the sum, in that order.
struct TallyTable {
    /// Reads the sum of one key of a user: one row of one column, or none.
    const char* read;
    /// Writes the sum of one key of a user, adding the row where there is none.
    const char* write;
    /// What a change is a quantity of, as a negative one's error names it: "amount of currency".
    const char* quantity;
    /// What would pass the 64-bit range, as the overflow error names it: "the balance".
    const char* sum;
};

/// A user's non-negative 64-bit sums in one table, keyed by a number: the currencies, the items. For use inside a
/// call's transaction, where each change commits together with the answer that reports it.
class Tally {
public:
    Tally(SQLite::Database& database, uint32_t userId, const TallyTable& table);

    /// 0 for a key that the user never had.
    int64_t Get(int key) const;
    /// Adds a positive amount. Throws std::invalid_argument for a negative one and std::overflow_error past the
    /// 64-bit range.
    void Add(int key, int64_t amount);
    /// Takes the amount if the user has that much, and says whether it did; the sum is unchanged otherwise. Throws
    /// std::invalid_argument for a negative amount.
    [[nodiscard]] bool Spend(int key, int64_t amount);
    /// Stores the sum as it is given; the table refuses a negative one.
    void Set(int key, int64_t amount);
    /// Throws std::invalid_argument for a negative amount, naming the table's quantity.
    void RefuseNegative(int64_t amount) const;

private:
    SQLite::Database& m_Database;
    uint32_t m_UserId;
    TallyTable m_Table;
};

}  // namespace Korvex::Server
