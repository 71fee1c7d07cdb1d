#pragma once

#include <cstdint>
#include <vector>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

class MasterData;
class ServerRandom;

/// The computer-run users: accounts that never sign in, made from the master data's computer-user rows on the
/// state's first start, each with his club's deck stored as a registered user's is.
class ComputerUsers {
public:
    /// Makes the users of the master rows, once for a state: returns how many were made, 0 when they were made before.
    /// In a new state the staff's account, from which notices and messages of the game come, takes the first id
    /// before them.
    static int Seed(SQLite::Database& database, const MasterData& master, ServerRandom& random, int64_t now);
    /// Their ids, in ascending order.
    static std::vector<uint32_t> Ids(SQLite::Database& database);
};

}  // namespace Korvex::Server
