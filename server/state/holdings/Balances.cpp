#include "server/state/holdings/Balances.h"

#include <limits>
#include <stdexcept>

#include "server/state/Migrations.h"
#include "server/state/Sql.h"

namespace Korvex::Server {
namespace {

const Migrations::Step kBalanceTable{3, "balances", R"(
    CREATE TABLE balances (
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        currency INTEGER NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (user_id, currency)) WITHOUT ROWID;
)"};

void RefuseNegative(int64_t amount) {
    if (amount < 0) {
        throw std::invalid_argument("a negative amount of currency: " + std::to_string(amount));
    }
}

}  // namespace

Balances::Balances(SQLite::Database& database, uint32_t userId) : m_Database(database), m_UserId(userId) {}

int64_t Balances::Get(Currency currency) const {
    SQLite::Statement row = Sql::Query(m_Database, "SELECT amount FROM balances WHERE user_id = ? AND currency = ?",
                                       m_UserId, static_cast<int>(currency));
    return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

int64_t Balances::Gold() const {
    const int64_t given = Get(Currency::Gold);
    const int64_t paid = Get(Currency::PaidGold);
    return paid > std::numeric_limits<int64_t>::max() - given ? std::numeric_limits<int64_t>::max() : given + paid;
}

void Balances::Add(Currency currency, int64_t amount) {
    RefuseNegative(amount);
    const int64_t held = Get(currency);
    if (amount > std::numeric_limits<int64_t>::max() - held) {
        throw std::overflow_error("the balance would pass the 64-bit range");
    }
    Set(currency, held + amount);
}

bool Balances::Spend(Currency currency, int64_t amount) {
    RefuseNegative(amount);
    const int64_t held = Get(currency);
    if (held < amount) {
        return false;
    }
    Set(currency, held - amount);
    return true;
}

bool Balances::SpendGold(int64_t amount) {
    RefuseNegative(amount);
    const int64_t given = Get(Currency::Gold);
    const int64_t paid = Get(Currency::PaidGold);
    if (given >= amount) {
        Set(Currency::Gold, given - amount);
        return true;
    }
    if (paid < amount - given) {
        return false;
    }
    Set(Currency::Gold, 0);
    Set(Currency::PaidGold, paid - (amount - given));
    return true;
}

void Balances::Set(Currency currency, int64_t amount) {
    Sql::Execute(m_Database,
                 "INSERT INTO balances (user_id, currency, amount) VALUES (?, ?, ?) "
                 "ON CONFLICT (user_id, currency) DO UPDATE SET amount = excluded.amount",
                 m_UserId, static_cast<int>(currency), amount);
}

}  // namespace Korvex::Server
