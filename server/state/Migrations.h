#pragma once

#include <functional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace Korvex::Server {

/// One numbered change to the schema of the player state. Every migration that a database has not had yet runs at
/// start-up, in ascending order of number, each in its own transaction together with the row that records it, so that
/// a state folder made by an older build opens in a newer one and a failed step leaves the database as it was.
struct Migration {
    int number = 0;
    /// Says what the step adds; recorded beside its number.
    std::string name;
    std::function<void(SQLite::Database&)> apply;
};

/// The migrations that the program's .cpp files register, and the runner that applies them.
class Migrations {
public:
    /// Registers a step from a static initialiser, at namespace scope in any .cpp file:
    ///
    ///     const Migrations::Step kFriendTables{812, "friends and follows", R"(
    ///         CREATE TABLE follows (...);
    ///     )"};
    ///
    /// The SQL form may hold several statements. The function form is for steps that must read rows to write them.
    class Step {
    public:
        Step(int number, std::string name, std::string sql);
        Step(int number, std::string name, std::function<void(SQLite::Database&)> apply);
    };

    /// Every registered step, in the order of registration.
    static std::vector<Migration> Registered();

    /// Applies the steps of `steps` that `database` has not had, in ascending order, and returns their numbers.
    /// Throws std::runtime_error, naming the step, when one fails (that step is rolled back and the ones before it
    /// stay), and refuses a database that has had a step that `steps` does not know: a newer build made it. Throws
    /// std::logic_error, before applying any, when two steps share a number.
    static std::vector<int> Apply(SQLite::Database& database, std::vector<Migration> steps);
    /// The numbers of the steps that the database has had, in ascending order.
    static std::vector<int> Applied(SQLite::Database& database);
};

}  // namespace Korvex::Server
