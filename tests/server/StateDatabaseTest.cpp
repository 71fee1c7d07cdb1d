/*
 * Builds SQLite state databases in a temporary folder, migrates them and checks what they hold
 * afterwards. Some tests go through StateDatabase, which migrates as it opens a folder; the others
 * drive Migrations::Apply on a scratch file, with the registered steps or with small ones made
 * from plain SQL. Apply answers with the numbers of the steps that it ran this time and Applied
 * with those recorded so far, so the tests compare both with the lists they expect.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "server/state/Migrations.h"
#include "server/state/StateDatabase.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;

/// The database as the first build wrote it: no log, no bookkeeping, the accounts and sessions only.
constexpr const char* kFirstVersion = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        team_name TEXT NOT NULL,
        team_id INTEGER NOT NULL,
        region_id INTEGER NOT NULL,
        cipher_key TEXT NOT NULL,
        tutorial_id INTEGER NOT NULL DEFAULT 0,
        match_count INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        account_id INTEGER NOT NULL REFERENCES accounts (id));
    INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key, tutorial_id, match_count)
        VALUES ('古参', '古参軍', 3, 11, 'abcdefghijklmnopqrstuvwxyz012345', 160, 4);
    INSERT INTO sessions VALUES ('5e2bf57d3f40c4b6df69daf1936cb766f832374b4fc0259a7cbff06e2f70f269', 1);
)";

// Reads the first column of the first row as a number. The query must give a row, for execAndGet
// throws when there is none.
int64_t Count(SQLite::Database& database, const std::string& sql) {
    return database.execAndGet(sql).getInt64();
}

// Table names are unique within a database, so the count is 1 or 0.
bool HasTable(SQLite::Database& database, const std::string& name) {
    return Count(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'") == 1;
}

// Makes a migration from plain SQL. The text is moved into the closure, so the step owns it and
// can run after the caller's string is gone. The name, "step 2" for number 2, is what the test of
// a failing step looks for in the error.
Migration Step(int number, std::string sql) {
    return {number, "step " + std::to_string(number),
            [sql = std::move(sql)](SQLite::Database& database) { database.exec(sql); }};
}

class StateDatabaseTest : public Testing::EngineTest {
protected:
    // Only the path is given: a test creates the folder itself before it opens a StateDatabase
    // there.
    fs::path Folder() const { return TempDirectory() / "state"; }

    // A database file without a StateDatabase around it, so nothing migrates it until a test calls
    // Apply with steps of its own choice.
    SQLite::Database Scratch() const {
        return SQLite::Database((TempDirectory() / "scratch.sqlite").string(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    }
};

TEST_F(StateDatabaseTest, AStateFolderOfTheFirstVersionOpensAndMigratesKeepingItsAccounts) {
    fs::create_directories(Folder());
    {
        // The block closes this connection before StateDatabase opens the same file, so the old
        // content is complete on disk and no lock is left.
        SQLite::Database first((Folder() / StateDatabase::kFileName).string(),
                               SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        first.exec(kFirstVersion);
    }

    StateDatabase state(Folder());
    SQLite::Database& sql = state.Sql();
    // A new SQLite file starts with a rollback journal, so "wal" shows that opening the folder
    // switched it over.
    EXPECT_EQ(sql.execAndGet("PRAGMA journal_mode").getString(), "wal");
    EXPECT_EQ(sql.execAndGet("SELECT name || '/' || team_name || '/' || tutorial_id || '/' || match_count "
                             "FROM accounts WHERE id = 1")
                  .getString(),
              "古参/古参軍/160/4");
    EXPECT_EQ(Count(sql, "SELECT count(*) FROM sessions WHERE account_id = 1"), 1);
    // The last tutorial step that the account kept is carried over, and the club it chose first is its own.
    EXPECT_EQ(Count(sql, "SELECT tutorial_id FROM tutorial_steps WHERE user_id = 1"), 160);
    // The old table has no first_team_id; the 3 expected here is the team_id of the old row.
    EXPECT_EQ(Count(sql, "SELECT first_team_id FROM accounts WHERE id = 1"), 3);

    // Every registered step has run once and is recorded, and the schema's version is the newest of them.
    std::vector<int> registered;
    for (const Migration& step : Migrations::Registered()) {
        registered.push_back(step.number);
    }
    // Applied is expected in ascending order, while the registered list may come in another.
    // Sorting also makes back() the highest number, which the check of user_version needs.
    std::ranges::sort(registered);
    EXPECT_EQ(Migrations::Applied(sql), registered);
    EXPECT_EQ(Count(sql, "PRAGMA user_version"), registered.back());

    // New accounts go on from the old ones' ids.
    sql.exec(
        "INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key) VALUES ('新人', '新人軍', 1, 11, 'k')");
    // AUTOINCREMENT goes on from the highest id ever used: the one old account has 1, so the new
    // one gets 2.
    EXPECT_EQ(sql.getLastInsertRowid(), 2);
}

TEST_F(StateDatabaseTest, KeptAnswersAndQuestPlaysOfAnOlderBuildKeepTheLastOfEach) {
    // A database of the build that kept every answer and every play under way.
    std::vector<Migration> older;
    for (Migration& step : Migrations::Registered()) {
        // These three steps are held back so that rows can be written in the older layout first
        // and the steps then have something to reduce.
        if (step.number != 14 && step.number != 901 && step.number != 902) older.push_back(std::move(step));
    }
    SQLite::Database sql = Scratch();
    Migrations::Apply(sql, older);
    sql.exec(R"(
        INSERT INTO kept_answers (user_id, path, key, answer, kept_at) VALUES
            (1, '/ajax/deck/change-lock', 'a', x'01', 10), (1, '/ajax/deck/change-lock', 'b', x'02', 20),
            (1, '/ajax/shop/buy', 'c', x'03', 5), (2, '/ajax/deck/change-lock', 'd', x'04', 1),
            (1, '/ajax/deck/change-lock', 'e', x'05', 30);
        INSERT INTO quest_plays (user_id, stage_id, token, started_at) VALUES
            (1, 9001, 't1', 100), (1, 9002, 't2', 200), (1, 9001, 't3', 150), (2, 9003, 't4', 50);
    )");
    // The earlier steps are on record and do not run again, so only the three held back are
    // listed.
    EXPECT_EQ(Migrations::Apply(sql, Migrations::Registered()), (std::vector<int>{14, 901, 902}));
    const auto column = [&sql](const std::string& query) {
        std::vector<std::string> values;
        SQLite::Statement rows(sql, query);
        while (rows.executeStep()) values.push_back(rows.getColumn(0).getString());
        return values;
    };
    // One answer stays for each user and path. User 1 has a, b and e for change-lock, kept at 10,
    // 20 and 30, so e stays; c and d are the only ones of their user and path.
    EXPECT_EQ(column("SELECT key FROM kept_answers ORDER BY key"), (std::vector<std::string>{"c", "d", "e"}));
    // One play stays for each user, chosen by its start and not by the order of insertion: user 1
    // began at 100, 200 and 150, so t2 stays although t3 was written last.
    EXPECT_EQ(column("SELECT token FROM quest_plays ORDER BY token"), (std::vector<std::string>{"t2", "t4"}));
    // The stages of the dropped plays are still remembered, each once for a user: 9001 was begun
    // twice by user 1 and appears once.
    EXPECT_EQ(column("SELECT user_id || ':' || stage_id FROM quest_stages_started ORDER BY 1"),
              (std::vector<std::string>{"1:9001", "1:9002", "2:9003"}));
}

TEST_F(StateDatabaseTest, TheDatabaseAndItsLogAreTheOwnersAloneAndReopenWithoutMigrating) {
    {
        fs::create_directories(Folder());
        StateDatabase state(Folder());
        state.Transact([](SQLite::Database& sql) {
            sql.exec(
                "INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key) VALUES ('a', 'b', 1, 1, 'k')");
        });
        // This runs while `state` is still open, because SQLite normally deletes the -wal and -shm
        // files when the last connection closes. The insert before it makes sure that something
        // has been written.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = Folder() / (std::string(StateDatabase::kFileName) + suffix);
            ASSERT_TRUE(fs::exists(file)) << file;
            // The mask leaves the nine read, write and execute bits, and the equality wants
            // exactly 0600: a read bit for the group fails it as surely as a missing write bit for
            // the owner.
            EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
                << file;
        }
    }
    StateDatabase again(Folder());
    EXPECT_EQ(Count(again.Sql(), "SELECT count(*) FROM accounts"), 1);
    // An empty list means that opening the folder had left no step to run.
    EXPECT_TRUE(Migrations::Apply(again.Sql(), Migrations::Registered()).empty());
}

TEST_F(StateDatabaseTest, AFailedCallLeavesNothingBehind) {
    fs::create_directories(Folder());
    StateDatabase state(Folder());
    // The insert succeeds before the throw, so the count of 0 below shows that it was rolled back,
    // while the exception itself must still reach the caller.
    EXPECT_THROW(state.Transact([](SQLite::Database& sql) {
        sql.exec("INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key) VALUES ('a', 'b', 1, 1, 'k')");
        throw std::runtime_error("the handler gave up");
    }),
                 std::runtime_error);
    EXPECT_EQ(Count(state.Sql(), "SELECT count(*) FROM accounts"), 0);
}

TEST_F(StateDatabaseTest, StepsRunInAscendingOrderOnceEach) {
    SQLite::Database sql = Scratch();
    // Registered out of order: the second reads the table that the first makes.
    EXPECT_EQ(Migrations::Apply(sql, {Step(7, "INSERT INTO log VALUES (7)"), Step(2, "CREATE TABLE log (n INTEGER)")}),
              (std::vector<int>{2, 7}));
    // A step that lands later with a lower number than one already run still runs, and the old ones do not again.
    EXPECT_EQ(Migrations::Apply(sql, {Step(7, "INSERT INTO log VALUES (7)"), Step(2, "CREATE TABLE log (n INTEGER)"),
                                      Step(5, "INSERT INTO log VALUES (5)")}),
              (std::vector<int>{5}));
    // group_concat joins the rows into the text "75", which is read as the number 75: step 7 wrote
    // its row in the first call and step 5 in the second. Had step 7 run again, there would be a
    // third digit.
    EXPECT_EQ(Count(sql, "SELECT group_concat(n, '') FROM log"), 75);
    EXPECT_EQ(Migrations::Applied(sql), (std::vector<int>{2, 5, 7}));
    // The version is the highest number run, not the latest: step 5 ran last, yet it stays 7.
    EXPECT_EQ(Count(sql, "PRAGMA user_version"), 7);
}

TEST_F(StateDatabaseTest, AFailingStepIsRolledBackAndNamed) {
    SQLite::Database sql = Scratch();
    // A try block instead of EXPECT_THROW, because the message has to be looked into for the
    // number and name of the step.
    try {
        Migrations::Apply(sql, {Step(1, "CREATE TABLE a (n INTEGER)"),
                                Step(2, "CREATE TABLE b (n INTEGER); INSERT INTO nowhere VALUES (1)"),
                                Step(3, "CREATE TABLE c (n INTEGER)")});
        FAIL() << "the broken step was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("migration 2 (step 2)"), std::string::npos) << error.what();
    }
    // Step 1 was finished before step 2 began and keeps its table. Table b was made by the first
    // half of step 2 and must go when its second half fails, and step 3 is never reached.
    EXPECT_TRUE(HasTable(sql, "a"));
    EXPECT_FALSE(HasTable(sql, "b"));
    EXPECT_FALSE(HasTable(sql, "c"));
    EXPECT_EQ(Migrations::Applied(sql), (std::vector<int>{1}));
}

TEST_F(StateDatabaseTest, ClashingNumbersAndStatesOfANewerBuildAreRefused) {
    SQLite::Database sql = Scratch();
    // Two steps of one number are refused as a whole: not even the first of them may leave its
    // table behind.
    EXPECT_THROW(Migrations::Apply(sql, {Step(4, "CREATE TABLE a (n INTEGER)"), Step(4, "CREATE TABLE b (n INTEGER)")}),
                 std::logic_error);
    EXPECT_FALSE(HasTable(sql, "a"));

    Migrations::Apply(sql, {Step(1, "CREATE TABLE a (n INTEGER)"), Step(2, "CREATE TABLE b (n INTEGER)")});
    // The database has step 2 on record, but the list given knows only step 1, as when an older
    // build opens the state of a newer one. This is a runtime_error, for it depends on the file,
    // whereas clashing numbers are a logic_error in the list itself.
    EXPECT_THROW(Migrations::Apply(sql, {Step(1, "CREATE TABLE a (n INTEGER)")}), std::runtime_error);
}

}  // namespace
}  // namespace Korvex::Server
