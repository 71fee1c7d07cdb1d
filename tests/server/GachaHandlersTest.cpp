/*
 * Plays card draws through the server's request handlers and checks the replies against the gold
 * and the card rows that the server keeps. A draw carries a token in `abc`, taken from the
 * cabinet's list or from the previous draw's reply, so the tests hand it on from call to call.
 * Gold is read through the API, but owned cards are read straight from the state database, so a
 * reply that merely claims a card does not pass. The figures rest on prepared accounts:
 * "gachadraw" starts with 299 gold, a single draw costs 25 and a set 250.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <set>

#include "engine/assets/PackedContent.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/cards/GachaMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// The player draws over the wire: the token that each answer renews, the prices, the cards and a draw applied once.
class GachaHandlersTest : public Testing::ServerTest {
protected:
    // The master data has to be in the content directory before a test body prepares an account.
    // Without options, copy_file throws when the target already exists.
    GachaHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    // Asks the server anew at each call, so it can be compared before and after a draw. The reply
    // must carry a user, since the pointer is followed unchecked.
    int Gold(const LocalServer::Login& login) { return Send(UserRequest{}, login).user->gold; }

    // Collects the ids of all the user's card rows, whether the cards are in the farm or in a
    // deck. It opens a second, read-only connection while the server runs, so it sees what the
    // server has committed.
    std::set<uint64_t> OwnedCards(const LocalServer::Login& login) {
        const uint64_t userId = Send(UserRequest{}, login).user->id;
        SQLite::Database database(StateDirectory() / StateDatabase::kFileName, SQLite::OPEN_READONLY);
        SQLite::Statement rows(database, "SELECT id FROM cards WHERE user_id = ?");
        // SQLite integers are signed 64-bit values, so the unsigned ids are cast on the way in and
        // cast back when read.
        rows.bind(1, static_cast<int64_t>(userId));
        std::set<uint64_t> ids;
        while (rows.executeStep()) ids.insert(static_cast<uint64_t>(rows.getColumn(0).getInt64()));
        return ids;
    }

    // Each call is a cabinet request of its own and brings a different token, so keep the result
    // when the same token is needed twice.
    std::string Token(const LocalServer::Login& login) { return Send(CharaGachaCabinetListRequest{}, login).abc; }
};

TEST_F(GachaHandlersTest, TheCabinetShowsTheStarsOfEachClubWithATokenThatEveryAnswerRenews) {
    const LocalServer::Login login = Server().PrepareAccount("gachadraw");
    const CharaGachaCabinetListResponse cabinet = Send(CharaGachaCabinetListRequest{}, login);
    ASSERT_EQ(cabinet.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(cabinet.model);
    ASSERT_FALSE(cabinet.model->ucdms.empty());
    std::set<Baseball::Team> clubs;
    for (const CardPtr& card : cabinet.model->ucdms) {
        EXPECT_EQ(card->c->rarity, 4) << card->c->name;
        // `insert` reports false for a club that is already in the set, which is how a second star
        // of one club fails.
        EXPECT_TRUE(clubs.insert(card->c->teamId).second) << "one star a club";
    }
    EXPECT_EQ(cabinet.abc.size(), 32U);
    // Nothing was drawn between the two cabinet requests: asking again is enough to renew the
    // token.
    EXPECT_NE(Token(login), cabinet.abc);
}

TEST_F(GachaHandlersTest, ASingleDrawAndASetSpendTheirGoldAndGiveTheirCardsInOneAnswer) {
    const LocalServer::Login login = Server().PrepareAccount("gachadraw");
    // The later balances build on this one: 299 - 25 = 274 after the single draw, then 274 - 250 =
    // 24 after the set.
    ASSERT_EQ(Gold(login), 299);
    const size_t cardsBefore = OwnedCards(login).size();

    const DrawCharaGachaResponse once = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = Token(login)}, login);
    ASSERT_EQ(once.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(once.model && once.user);
    EXPECT_EQ(once.model->ucdms.size(), 1U);
    EXPECT_EQ(once.itemList.size(), 1U);
    EXPECT_EQ(once.user->gold, 274);

    // Uses the token of the previous draw's reply with no cabinet request in between, so the draws
    // can be chained.
    const DrawCharaGachaResponse set = Send(DrawCharaGachaRequest{.gachaId = 1001, .abc = once.abc}, login);
    ASSERT_EQ(set.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(set.model && set.user);
    // A set costs as much as ten single draws and gives eleven cards.
    EXPECT_EQ(set.model->ucdms.size(), 11U);
    EXPECT_EQ(set.itemList.size(), 11U);
    EXPECT_EQ(set.user->gold, 24);
    EXPECT_NE(set.abc, once.abc);

    const std::set<uint64_t> owned = OwnedCards(login);
    // One card from the single draw and eleven from the set. The ids are those of the owned cards,
    // so drawing the same player twice still adds two.
    EXPECT_EQ(owned.size(), cardsBefore + 12);
    for (const CardPtr& card : set.model->ucdms) {
        EXPECT_TRUE(owned.contains(card->id)) << card->c->name << " is owned";
        EXPECT_GE(card->c->rarity, 1);
        EXPECT_LE(card->c->rarity, 4);
    }
}

TEST_F(GachaHandlersTest, TheBoxsCapacityCountsTheFarmAloneSoADeckDoesNotSendDrawnPlayersToThePresents) {
    // 275 cards in the farm and 25 in the deck: 25 more fit in the farm of 300.
    const LocalServer::Login login = Server().PrepareAccount("hoarder");
    ASSERT_EQ(OwnedCards(login).size(), 300U);
    // The present brings the 25 gold that one single draw costs. Accepting it also empties the
    // box, so a present found there at the end could only be the drawn player.
    ASSERT_EQ(Server().GivePresent({.type = static_cast<int>(PresentType::GOLD), .count = 25, .name = "金"}), 1);
    const PresentListResponse box = Send(PresentListRequest{}, login);
    ASSERT_EQ(box.userPresents.size(), 1U);
    ASSERT_EQ(Send(AcceptPresentRequest{.ids = {box.userPresents.front().id}}, login).acceptedIds.size(), 1U);

    const DrawCharaGachaResponse once = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = Token(login)}, login);
    ASSERT_EQ(once.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(once.model);
    ASSERT_EQ(once.model->ucdms.size(), 1U);
    EXPECT_TRUE(once.model->uprs.empty()) << "the farm had room for the drawn player";
    // The drawn card makes 276 in the farm, under its limit of 300. Were the deck's 25 counted
    // too, the account would already be full at 300 and the card would not become the 301st row.
    EXPECT_EQ(OwnedCards(login).size(), 301U);
    EXPECT_TRUE(OwnedCards(login).contains(once.model->ucdms.front()->id));
    EXPECT_EQ(Send(PresentListRequest{}, login).userPresentNum, 0U);
}

TEST_F(GachaHandlersTest, ADrawThatTheGoldDoesNotCoverIsRefusedWithANewTokenAndChangesNothingElse) {
    const LocalServer::Login login = Server().PrepareAccount("gachadraw");
    // Leaves 299 - 250 = 49 gold: too little for a second set, yet enough for the single draw that
    // follows the refusal.
    const DrawCharaGachaResponse bought = Send(DrawCharaGachaRequest{.gachaId = 1001, .abc = Token(login)}, login);
    ASSERT_EQ(bought.Error, ErrorCode::NO_ERROR);
    const size_t cards = OwnedCards(login).size();

    const DrawCharaGachaResponse refused = Send(DrawCharaGachaRequest{.gachaId = 1001, .abc = bought.abc}, login);
    ASSERT_EQ(refused.Error, ErrorCode::GOLD_NOT_ENOUGH);
    EXPECT_FALSE(refused.abc.empty());
    EXPECT_NE(refused.abc, bought.abc);
    EXPECT_EQ(Gold(login), 49);
    EXPECT_EQ(OwnedCards(login).size(), cards);

    const DrawCharaGachaResponse once = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = refused.abc}, login);
    ASSERT_EQ(once.Error, ErrorCode::NO_ERROR) << "the refusal's token is the one that the next draw sends";
    EXPECT_EQ(Gold(login), 24);
    // This token is two answers old by now: the refusal replaced it, and the draw after that
    // replaced the refusal's own.
    EXPECT_EQ(Send(DrawCharaGachaRequest{.gachaId = 1, .abc = bought.abc}, login).Error, ErrorCode::VALID_ABC_ERROR)
        << "a token that a refusal replaced";
}

TEST_F(GachaHandlersTest, ADrawIsAppliedOnceAndAStaleOrUnknownTokenOrGachaIsRefused) {
    const LocalServer::Login login = Server().PrepareAccount("gachadraw");
    // Kept in a variable because the repeated call has to send exactly the same token.
    const std::string token = Token(login);
    const DrawCharaGachaResponse first = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = token}, login);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    const size_t cards = OwnedCards(login).size();

    // The same call again, as after a lost answer, gets the same answer and draws nothing more.
    const DrawCharaGachaResponse again = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = token}, login);
    ASSERT_EQ(again.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(again.model);
    ASSERT_EQ(again.model->ucdms.size(), 1U);
    // The same card id, and not just the same number of cards, shows that the first result is
    // given again.
    EXPECT_EQ(again.model->ucdms.front()->id, first.model->ucdms.front()->id);
    EXPECT_EQ(again.abc, first.abc);
    EXPECT_EQ(Gold(login), 274);
    EXPECT_EQ(OwnedCards(login).size(), cards);

    struct Case {
        const char* what;
        int gachaId;
        std::string abc;
        ErrorCode error;
    };
    // A current token for the last case, so that the gacha id is the only thing wrong with it.
    const std::string current = Token(login);
    for (const Case& refused : {Case{"no token", 1, "", ErrorCode::VALID_ABC_ERROR},
                                Case{"a made-up token", 1, "0123", ErrorCode::VALID_ABC_ERROR},
                                Case{"an unknown draw", 7, current, ErrorCode::NOT_EXIST_GACHA_TYPE}}) {
        EXPECT_EQ(Send(DrawCharaGachaRequest{.gachaId = refused.gachaId, .abc = refused.abc}, login).Error,
                  refused.error)
            << refused.what;
    }
    EXPECT_EQ(Gold(login), 274);
    EXPECT_EQ(OwnedCards(login).size(), cards);
}

TEST_F(GachaHandlersTest, AfterARestartTheLastAnswersTokenDrawsAndNoTokenIsHandedOutTwice) {
    // The server starts from the same seed each time, as a test's does: its tokens must not follow it.
    const LocalServer::Login login = Server().PrepareAccount("gachadraw");
    // Spans both restarts, so a token sequence that began again from the seed would show up as a
    // duplicate.
    std::set<std::string> handedOut;
    std::string token = Token(login);
    handedOut.insert(token);
    for (int restart = 0; restart < 2; ++restart) {
        // The token in hand was given out before the stop, so the first draw of each round passes
        // only if the token outlives the server that issued it.
        StopServer();
        StartServer();
        for (int draw = 0; draw < 2; ++draw) {
            const DrawCharaGachaResponse reply = Send(DrawCharaGachaRequest{.gachaId = 1, .abc = token}, login);
            ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR) << "restart " << restart << ", draw " << draw;
            EXPECT_TRUE(handedOut.insert(reply.abc).second) << reply.abc << " was handed out before";
            token = reply.abc;
        }
        EXPECT_TRUE(handedOut.insert(Token(login)).second) << "the cabinet's token is new too";
        // Asks once more because the request above put its token only into the set. The next round
        // draws with this latest one.
        token = Token(login);
        handedOut.insert(token);
    }
    // Two restarts with two single draws each: 299 - 100 = 199. The cabinet requests cost nothing.
    EXPECT_EQ(Gold(login), 299 - 4 * 25);
}

}  // namespace
}  // namespace Korvex::Server
