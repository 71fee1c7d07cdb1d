/*
 * Keeps a user's currencies as one row per user and currency, and leaves the checked arithmetic to
 * the Tally, which works through the SQL given here. Gold is the special case: it lies in two
 * balances that are added up for display and spent as one, given gold first.
 */
#include "server/state/holdings/Balances.h"

#include <limits>

#include "server/state/Migrations.h"

namespace Korvex::Server {
namespace {

const Migrations::Step kBalanceTable{3, "balances", R"(
    CREATE TABLE balances (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        currency INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (user_id, currency)) WITHOUT ROWID;
)"};

const TallyTable kBalances{
    .read = "SELECT amount FROM balances WHERE user_id = ? AND currency = ?",
    .write =
        "INSERT INTO balances (user_id, currency, amount) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, currency) DO UPDATE SET amount = excluded.amount",
    .quantity = "amount of currency",
    .sum = "the balance",
};

}  // namespace

Balances::Balances(SQLite::Database& database, uint32_t userId) : m_Tally(database, userId, kBalances) {}

int64_t Balances::Get(Currency currency) const {
    return m_Tally.Get(static_cast<int>(currency));
}

int64_t Balances::Gold() const {
    const int64_t given = Get(Currency::Gold);
    const int64_t paid = Get(Currency::PaidGold);
    // Compares before adding, since signed overflow is undefined: a sum past the 64-bit maximum
    // stops there.
    return paid > std::numeric_limits<int64_t>::max() - given ? std::numeric_limits<int64_t>::max() : given + paid;
}

void Balances::Add(Currency currency, int64_t amount) {
    m_Tally.Add(static_cast<int>(currency), amount);
}

bool Balances::Spend(Currency currency, int64_t amount) {
    return m_Tally.Spend(static_cast<int>(currency), amount);
}

bool Balances::SpendGold(int64_t amount) {
    // Without this an amount of -5 would pass the next comparison and add 5 gold.
    m_Tally.RefuseNegative(amount);
    const int64_t given = Get(Currency::Gold);
    const int64_t paid = Get(Currency::PaidGold);
    if (given >= amount) {
        Set(Currency::Gold, given - amount);
        return true;
    }
    // Decided before either write, so a refusal changes nothing. With 30 given and 50 paid, 100 is
    // refused (50 < 70), while 60 leaves 0 and 20.
    if (paid < amount - given) {
        return false;
    }
    Set(Currency::Gold, 0);
    Set(Currency::PaidGold, paid - (amount - given));
    return true;
}

void Balances::Set(Currency currency, int64_t amount) {
    m_Tally.Set(static_cast<int>(currency), amount);
}

}  // namespace Korvex::Server
