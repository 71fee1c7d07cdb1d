#pragma once

#include <cstdint>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

struct Account;
class MasterData;

/// What every user starts with, and the constants of it.
struct StartingState {
    /// The money of a new user.
    static constexpr int64_t kMoney = 10'000;
    /// A player's first card pack is his club's: this plus the club's number.
    static constexpr int kClubPackBase = 200;

    /// Stores the starting cards, decks and money of the account's club, and marks the account started; an account
    /// that has them already is left as it is. The cards are the club's own deck of the master data, placed in the
    /// first deck, which plays league matches. A player (not a computer-run user) also gets
    /// his club's card pack, with the unlimited scout man on it.
    static void Give(SQLite::Database& database, const MasterData& master, Account& account, int64_t now);
};

}  // namespace Korvex::Server
