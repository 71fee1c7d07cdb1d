/*
 * Brings a database's schema up to the steps it is given. Step objects append themselves to one
 * shared list during static initialisation, and Registered hands out a copy of it. Apply sorts its
 * steps, checks them against the numbers recorded in schema_migrations and runs those not
 * recorded, writing each record together with the step's own work. Both checks are done before any
 * step runs.
 */
#include "server/state/Migrations.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace Korvex::Server {
namespace {

/// Which steps the database has had. Made outside the steps: it is what they are counted by.
constexpr const char* kBookkeeping = R"(
    CREATE TABLE IF NOT EXISTS schema_migrations (
        number INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        applied_at INTEGER NOT NULL);
)";

// A local static is built on the first call, so a Step in any .cpp file can register whichever
// file is initialised first. A vector at namespace scope might not be constructed yet.
std::vector<Migration>& Registry() {
    static std::vector<Migration> steps;
    return steps;
}

bool ByNumber(const Migration& one, const Migration& other) {
    return one.number < other.number;
}

}  // namespace

Migrations::Step::Step(int number, std::string name, std::string sql) {
    Registry().push_back(
        {number, std::move(name), [sql = std::move(sql)](SQLite::Database& database) { database.exec(sql); }});
}

Migrations::Step::Step(int number, std::string name, std::function<void(SQLite::Database&)> apply) {
    Registry().push_back({number, std::move(name), std::move(apply)});
}

std::vector<Migration> Migrations::Registered() {
    return Registry();
}

std::vector<int> Migrations::Applied(SQLite::Database& database) {
    // Creates the table when it is absent, so even this query may write to a new database.
    database.exec(kBookkeeping);
    std::vector<int> numbers;
    SQLite::Statement rows(database, "SELECT number FROM schema_migrations ORDER BY number");
    while (rows.executeStep()) {
        numbers.push_back(rows.getColumn(0).getInt());
    }
    return numbers;
}

std::vector<int> Migrations::Apply(SQLite::Database& database, std::vector<Migration> steps) {
    // The search for twins and the binary searches below rely on this order; registration order
    // depends on how the files are initialised.
    std::ranges::stable_sort(steps, ByNumber);
    const auto twin =
        std::ranges::adjacent_find(steps, [](const auto& a, const auto& b) { return a.number == b.number; });
    if (twin != steps.end()) {
        throw std::logic_error("two migrations have the number " + std::to_string(twin->number) + ": \"" + twin->name +
                               "\" and \"" + std::next(twin)->name + "\"; give the newer one the next free number");
    }
    const std::vector<int> applied = Applied(database);
    for (const int number : applied) {
        if (!std::ranges::binary_search(steps, number, {}, &Migration::number)) {
            throw std::runtime_error("the state was written by a newer build: it has migration " +
                                     std::to_string(number) + ", which this one does not know");
        }
    }
    // `applied` is ascending, so its last number is the highest. Gaps are allowed: with 1, 2 and 5
    // applied and step 3 new, step 3 runs and user_version stays 5.
    int highest = applied.empty() ? 0 : applied.back();
    std::vector<int> done;
    // With nothing to do, it returns before the IMMEDIATE transaction would take the write lock.
    if (std::ranges::all_of(steps,
                            [&](const Migration& step) { return std::ranges::binary_search(applied, step.number); })) {
        return done;
    }
    // One transaction, so that a new state pays for one commit to the disk and not one a step; each step in a
    // savepoint of its own, so that a step that fails is undone alone and those before it are kept, as if each had
    // been committed on its own.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    for (const Migration& step : steps) {
        if (std::ranges::binary_search(applied, step.number)) {
            continue;
        }
        try {
            // The step runs inside the open transaction, so it must not begin or commit one of its
            // own.
            database.exec("SAVEPOINT migration");
            step.apply(database);
            SQLite::Statement record(database,
                                     "INSERT INTO schema_migrations (number, name, applied_at) VALUES (?, ?, ?)");
            record.bind(1, step.number);
            record.bind(2, step.name);
            record.bind(3, static_cast<int64_t>(std::time(nullptr)));
            record.exec();
            // The schema's version is that of its newest step.
            database.exec("PRAGMA user_version = " + std::to_string(std::max(highest, step.number)));
            database.exec("RELEASE migration");
        } catch (const std::exception& error) {
            const std::string failure =
                "migration " + std::to_string(step.number) + " (" + step.name + ") failed: " + error.what();
            try {
                // ROLLBACK TO undoes the step but leaves the savepoint open, hence the RELEASE.
                // The commit then keeps the earlier steps: if 1 and 2 succeed and 3 fails, the
                // next run begins at 3.
                database.exec("ROLLBACK TO migration");
                database.exec("RELEASE migration");
                transaction.commit();
            } catch (const std::exception& undoing) {
                // Leaving without a commit makes the transaction's destructor roll back the
                // earlier steps too.
                throw std::runtime_error(failure + "; and undoing it failed: " + undoing.what());
            }
            throw std::runtime_error(failure);
        }
        highest = std::max(highest, step.number);
        done.push_back(step.number);
    }
    transaction.commit();
    return done;
}

}  // namespace Korvex::Server
