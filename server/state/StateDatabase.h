#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

namespace SQLite {
class Database;
}

// The player state: one SQLite database in the state folder, in WAL mode, readable by its owner only. Master data is
// never copied into it; it stays in the packed content.
//
// Each kind of thing has tables of its own (accounts, cards, decks, balances...), with a user id column where the rows
// are a user's. To add a table:
//  1. Write a migration in the .cpp file of your area, at namespace scope (see Migrations.h):
//         const Migrations::Step kFriendTables{812, "friends and follows", R"(CREATE TABLE ... ;)"};
//     Numbers run in blocks by area, so that two areas never pick the same one: 1-99 the shared tables of this folder,
//     100 title and registration, 200 tutorial, 300 home, leagues and titles, 400 common screens, shops and presents,
//     500 cards and decks, 600 card packs and draws, 700 real-time matches, 800 friends, events and challenges, 900
//     quests and career. Take the next free number of your block; a clash is refused at start-up.
//  2. Never edit a migration that has landed: a state folder may already have had it. Change a table with a new step
//     (ALTER TABLE, or a new table and a copy of the rows in the function form).
//  3. Store 64-bit values as INTEGER, money and counts included; times as Unix seconds.
//  4. A column of the accounts table is also a field of `Account`, read in ReadAccount and written in
//     Accounts::Update (server/Accounts.cpp). State that a test script starts from goes in PreparedAccount
//     (server/PreparedAccounts.h).
//
// Every call runs inside one transaction (`Transact`), so what a handler writes commits together with its answer or
// not at all; a handler reaches the database as `CallContext::db`. The shared tables have helpers here, each made
// from the database and a user id; use them rather than writing to their tables yourself:
//   holdings/Balances.h       money, coin, given and paid gold: Get, Add, Spend, SpendGold
//   holdings/Items.h          items by master id, the tickets 101 to 103 among them: Count, Add, Spend, Records
//   holdings/Cards.h          owned cards (Cards: Add, Find, Update, SetLeader, Remove, Records) and decks (Decks:
//                             Put, InPlay, Places, Place, Clear)
//   holdings/Presents.h       the present box: Add, Page, Take (a present is accepted once)
//   holdings/Grants.h         gives a present's or reward's thing of any kind; an area registers the kinds of its
//                             tables
//   holdings/StartingState.h  what registration gives a new user
//   progress/TutorialSteps.h  the steps cleared
//   AppliedIds.h              FirstTime(kind, id): a purchase, draw, present or reward id is applied once
//   ComputerUsers.h           the computer-run users seeded from master data on the first start (accounts with
//                             `computer` set; handlers/Handlers.h has TargetUserOf to show one, and CallContext::random
//                             draws)
//   Secrets.h                 passwords and sign-in ids, hashed
// Sql.h has the binding helpers: values are always bound, never spliced into the SQL.
namespace Korvex::Server {

class StateDatabase {
public:
    /// The name of the first version, when the database held only the accounts.
    static constexpr const char* kFileName = "accounts.sqlite";

    /// Opens or makes the database in `stateDir` and applies the registered migrations that it lacks. Throws
    /// std::runtime_error.
    explicit StateDatabase(const std::filesystem::path& stateDir);
    ~StateDatabase();

    /// Runs `work` alone and as one transaction, which an exception rolls back and rethrows.
    void Transact(const std::function<void(SQLite::Database&)>& work);

    /// For start-up and tests, outside any call.
    SQLite::Database& Sql() { return *m_Database; }

private:
    std::unique_ptr<SQLite::Database> m_Database;
    std::mutex m_Mutex;
};

}  // namespace Korvex::Server
