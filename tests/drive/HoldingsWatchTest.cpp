#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/storage/TemporaryFolder.h"
#include "server/state/StateDatabase.h"
#include "tests/support/drive/SurviveRunner.h"

namespace Testing::Drive {
namespace {

using Korvex::Server::StateDatabase;

// The watch is read at every frame of the clean road, and the kills are judged against what it saw there: it must see
// each commit of the server, and only the players' holdings.
TEST(HoldingsWatchTest, SeesEachCommitOfTheServerAndAgreesWithAFreshRead) {
    Engine::TemporaryFolder folder;
    HoldingsWatch watch(folder.Path());
    EXPECT_EQ(watch.Read(), Holdings{}) << "no database yet";

    StateDatabase server(folder.Path());
    SQLite::Database& sql = server.Sql();
    sql.exec(
        "INSERT INTO accounts (id, name, team_name, team_id, region_id, cipher_key, computer) VALUES "
        "(1, 'a', 'A', 1, 1, 'k', 0), (2, 'b', 'B', 1, 1, 'k', 1)");
    sql.exec("INSERT INTO balances (user_id, currency, amount) VALUES (1, 3, 100), (2, 3, 999)");
    const Holdings first = watch.Read();
    EXPECT_EQ(first.counts, (std::map<std::string, int64_t>{{"currency 1/3", 100}})) << "the computer's are left out";
    EXPECT_EQ(first, ReadHoldings(folder.Path()));

    sql.exec("UPDATE balances SET amount = 40 WHERE user_id = 1");
    EXPECT_EQ(watch.Read().counts.at("currency 1/3"), 40);
    EXPECT_EQ(watch.Read(), ReadHoldings(folder.Path())) << "a second read with no commit between";

    // A commit of several changes is seen whole.
    server.Transact([](SQLite::Database& database) {
        database.exec("UPDATE balances SET amount = 70 WHERE user_id = 1");
        database.exec("INSERT INTO balances (user_id, currency, amount) VALUES (1, 4, 5)");
    });
    EXPECT_EQ(watch.Read().counts, (std::map<std::string, int64_t>{{"currency 1/3", 70}, {"currency 1/4", 5}}));
    EXPECT_EQ(watch.Read(), ReadHoldings(folder.Path()));
}

}  // namespace
}  // namespace Testing::Drive
