#pragma once

#include <cstdint>

#include "server/state/holdings/Tally.h"

namespace Korvex::Server {

/// The kinds of currency that a user holds, as stored. Tickets are items (ids 101 to 103), in Items.
enum class Currency : int {
    /// In-game money, earned in matches and spent in the exchange shop.
    Money = 1,
    Coin = 2,
    /// Gold that was given: rewards, presents, the debug grants.
    Gold = 3,
    /// Gold that was bought in the store. The user sees it together with the given gold.
    PaidGold = 4,
};

/// A user's currencies, as 64-bit sums that never go below zero. For use inside a call's transaction, where each
/// change commits together with the answer that reports it.
class Balances {
public:
    Balances(SQLite::Database& database, uint32_t userId);

    /// 0 for a currency that the user never had.
    int64_t Get(Currency currency) const;
    /// Given and paid gold together, as the user record shows it.
    int64_t Gold() const;

    /// Adds a positive amount. Throws std::invalid_argument for a negative one and std::overflow_error past the
    /// 64-bit range.
    void Add(Currency currency, int64_t amount);
    /// Takes the amount if the user has that much, and says whether it did; the balance is unchanged otherwise.
    /// Throws std::invalid_argument for a negative amount.
    [[nodiscard]] bool Spend(Currency currency, int64_t amount);
    /// Spends given gold first and paid gold for the rest, all or nothing.
    [[nodiscard]] bool SpendGold(int64_t amount);

private:
    void Set(Currency currency, int64_t amount);

    Tally m_Tally;
};

}  // namespace Korvex::Server
