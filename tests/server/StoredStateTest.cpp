/*
 * Registers users over the server's calls, then asks for their decks and user data, often again
 * after StopServer and StartServer, so that an equal answer must come from the stored state and
 * not from memory. LoginOf turns the reply to a registration into the login that later calls are
 * sent with. Other tests put an old database in place while the server is stopped, lose an answer
 * on purpose, or start from accounts prepared by name.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/assets/PackedContent.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "tests/server/ServerFixture.h"

// What the server keeps of a user between calls and restarts, seen through the wire.
namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
using Network::ErrorCode;

class StoredStateTest : public Testing::ServerTest {
protected:
    // The team's name is made from the user's: 保存太郎 gets 保存太郎軍. Tests that need separate accounts
    // must pass different devices, since a repeated one is how a retry is played out below.
    RegisterResponse Register(const std::string& device, const std::string& name = "保存太郎",
                              Baseball::Team team = Baseball::Team::OWLS) {
        return Send(RegisterRequest{.name = name, .teamName = name + "軍", .teamId = team, .d = device}, {});
    }

    static LocalServer::Login LoginOf(const RegisterResponse& reply) { return {reply.p, reply.h}; }

    // Keeps the order of the list, so comparing two results checks the order of the deck as well
    // as its cards.
    static std::vector<uint64_t> Ids(const CardList& cards) {
        std::vector<uint64_t> ids;
        for (const CardPtr& card : cards) {
            ids.push_back(card->id);
        }
        return ids;
    }
};

TEST_F(StoredStateTest, ANewUsersDeckIsStoredAndComesBackAfterARestart) {
    const RegisterResponse registered = Register("install-1");
    ASSERT_EQ(registered.Error, ErrorCode::NO_ERROR);
    // ASSERT ends the test here, before the lines below follow these pointers; EXPECT would go on
    // with a null one.
    ASSERT_TRUE(registered.user && registered.user->leader);
    EXPECT_EQ(registered.user->money, 10'000);

    const MyDeckResponse deck = Send(MyDeckRequest{}, LoginOf(registered));
    ASSERT_EQ(deck.myDeck.size(), 25U);
    std::set<uint64_t> ids;
    for (const CardPtr& card : deck.myDeck) {
        // The smallest id accepted is 4,294,967,296, one past the 32-bit range, so an id cut to 32
        // bits anywhere on its way would fail this check.
        EXPECT_GT(card->id, uint64_t{std::numeric_limits<uint32_t>::max()});
        ASSERT_FALSE(card->d.empty());
        EXPECT_EQ(card->d.front().deck, Baseball::Deck::Default1);
        ids.insert(card->id);
    }
    // The set drops repeated ids, so 25 entries for 25 cards mean that each card has its own.
    EXPECT_EQ(ids.size(), 25U);
    EXPECT_TRUE(ids.contains(registered.user->leader->id));
    EXPECT_TRUE(Send(MyDeckRequest{.deck = 2}, LoginOf(registered)).myDeck.empty()) << "the second deck is empty";

    StopServer();
    StartServer();
    // The login from before the restart is used again, so the session must have been stored along
    // with the deck.
    EXPECT_EQ(Ids(Send(MyDeckRequest{}, LoginOf(registered)).myDeck), Ids(deck.myDeck));
    EXPECT_EQ(Ids(Send(BattleDeckRequest{}, LoginOf(registered)).myDeck), Ids(deck.myDeck));
    const UserResponse download = Send(UserRequest{}, LoginOf(registered));
    ASSERT_TRUE(download.user && download.user->leader);
    EXPECT_EQ(download.user->leader->id, registered.user->leader->id);
}

TEST_F(StoredStateTest, ARegistrationRetriedAfterALostAnswerGetsTheAccountItMade) {
    // The first answer is lost on the way back, after the server has made the account.
    Server().InjectFault(RegisterRequest::EntryPoint.partialUrl, {.corrupt = [](Engine::HttpResponse& answer) {
                             answer.outcome = Engine::HttpOutcome::Aborted;
                         }});
    // Call takes the packed message and gives back an optional, so an answer that never arrives
    // can be checked for; the tests use Send where they expect a reply.
    const auto lost =
        Call(RegisterRequest::EntryPoint.partialUrl,
             Network::Message::Pack(RegisterRequest{
                 .name = "再送太郎", .teamName = "再送軍", .teamId = Baseball::Team::OWLS, .d = "install-2"}),
             std::nullopt);
    EXPECT_FALSE(lost);

    // The retry has the name, team and device of the lost request but not its team name, which
    // Register makes 再送太郎軍 where the first had 再送軍.
    const RegisterResponse retried = Register("install-2", "再送太郎");
    ASSERT_EQ(retried.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(retried.user);
    const RegisterResponse again = Register("install-2", "再送太郎");
    ASSERT_TRUE(again.user);
    EXPECT_EQ(again.user->id, retried.user->id);
    EXPECT_EQ(again.h, retried.h);
    const RegisterResponse other = Register("install-3", "別人");
    ASSERT_TRUE(other.user);
    EXPECT_NE(other.user->id, retried.user->id);
    // Every session of the account reaches it, and it was given its cards once.
    EXPECT_EQ(Send(UserRequest{}, LoginOf(retried)).user->id, retried.user->id);
    // A deck dealt anew for each request of this device could show here as more than 25 cards.
    EXPECT_EQ(Send(MyDeckRequest{}, LoginOf(again)).myDeck.size(), 25U);
}

TEST_F(StoredStateTest, AnAccountOfTheFirstVersionIsGivenItsCardsAndSignsInAsBefore) {
    StopServer();
    // The log and its index go together with the database, for a -wal file left behind belongs to
    // the old file and not to the one written next. fs::remove merely answers false for a file
    // that is not there, so it does not matter which of them the stopped server left.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(StateDirectory() / (std::string(StateDatabase::kFileName) + suffix));
    }
    const std::string token = "an-old-session-token";
    const std::string cipherKey = "0123456789abcdefghijklmnopqrstuv";
    {
        // The block closes this connection before the server starts on the same file.
        SQLite::Database old((StateDirectory() / StateDatabase::kFileName).string(),
                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(R"(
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
        )");
        SQLite::Statement account(old,
                                  "INSERT INTO accounts (name, team_name, team_id, region_id, cipher_key, tutorial_id) "
                                  "VALUES ('古参', '古参軍', 5, 11, ?, 160)");
        account.bind(1, cipherKey);
        account.exec();
        SQLite::Statement session(old, "INSERT INTO sessions VALUES (?, 1)");
        // The table holds the hex SHA-256 of the token, while the client below signs in with the
        // token itself, so the two match only if the server hashes what it is sent in the same
        // way. The session names account 1, the id that the first row of the new table gets.
        session.bind(1, Engine::Text::ToHex(Engine::Crypto::Sha256(Engine::AsBytes(token))));
        session.exec();
    }
    StartServer();

    const LocalServer::Login login{token, cipherKey};
    const UserResponse download = Send(UserRequest{}, login);
    ASSERT_EQ(download.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(download.user && download.user->leader);
    EXPECT_EQ(download.user->name, "古参");
    // The old row has only team_id, 5, and the club chosen first is expected to be taken from it,
    // as is the team of the deck's first card below.
    EXPECT_EQ(download.user->firstTeamId, static_cast<Baseball::Team>(5));
    EXPECT_EQ(download.user->money, 10'000);
    const MyDeckResponse deck = Send(MyDeckRequest{}, login);
    ASSERT_EQ(deck.myDeck.size(), 25U);
    EXPECT_EQ(deck.myDeck.front()->c->teamId, static_cast<Baseball::Team>(5));

    // Started once: a second start gives nothing more.
    StopServer();
    StartServer();
    EXPECT_EQ(Ids(Send(MyDeckRequest{}, login).myDeck), Ids(deck.myDeck));
    // Had the second start paid the opening money again, this would be 20,000.
    EXPECT_EQ(Send(UserRequest{}, login).user->money, 10'000);
}

TEST_F(StoredStateTest, TestsStartFromPreparedAccountsByName) {
    // The content folder has no test master file yet, so no name can be found, not even one that
    // works a few lines later.
    EXPECT_THAT([this] { Server().PrepareAccount("veteran"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("there are none")));
    fs::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                  ContentDirectory() / Engine::PackedContent::kTestMasterFile);

    // The server has been running since before the file was copied, so it must find the prepared
    // accounts without a restart.
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const UserResponse download = Send(UserRequest{}, login);
    ASSERT_TRUE(download.user);
    EXPECT_EQ(download.user->name, "古株");
    EXPECT_EQ(download.user->level, 25);
    EXPECT_EQ(download.user->money, 123'456);
    EXPECT_EQ(download.user->gold, 500);
    // ASSERT, because the lines below read the second item by its index.
    ASSERT_EQ(download.userItems.size(), 2U);
    EXPECT_EQ(download.userItems[1].id, 101);
    EXPECT_EQ(download.userItems[1].value, 3);
    EXPECT_EQ(Send(MyDeckRequest{}, login).myDeck.size(), 25U);
    EXPECT_NE(Server().PrepareAccount("veteran").token, login.token) << "each is an account of its own";

    // An unknown name fails with a message that lists the names there are, so a mistyped one in a
    // test is easy to put right.
    EXPECT_THAT([this] { Server().PrepareAccount("nobody"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("there are veteran")));
}

}  // namespace
}  // namespace Korvex::Server
