/*
 * Checks which login bonus a call brings, and that the gift waits in the present box until it is
 * taken. Reward asks for the bonus, User reads the balances without claiming anything, and
 * TakePresents moves the gifts from the box to the user. A new day comes in one of two ways:
 * PassADay edits the database while the server is stopped, or the clock of the running server is
 * moved on.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

#include "engine/assets/PackedContent.h"
#include "server/state/StateDatabase.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

class LoginBonusHandlersTest : public Testing::ServerTest {
protected:
    LoginBonusHandlersTest() {
        // The server reads its tables once, at start, so the file must be in the content folder
        // before that. copy_file throws if the target already exists.
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    RewardResponse Reward(const LocalServer::Login& login) { return Send(RewardRequest{}, login); }
    std::shared_ptr<UserModel> User(const LocalServer::Login& login) {
        return Send(GoldShowCurrentRequest{}, login).user;
    }
    /// Takes every present of the box's first page and returns the user afterwards.
    std::shared_ptr<UserModel> TakePresents(const LocalServer::Login& login) {
        AcceptPresentRequest accept;
        // The ids are gathered first and then accepted in one call.
        for (const UserPresentModel& present : Send(PresentListRequest{}, login).userPresents) {
            accept.ids.push_back(present.id);
        }
        // The callers compare balances afterwards, and an empty box would leave those unchanged
        // without saying why.
        EXPECT_FALSE(accept.ids.empty());
        return Send(accept, login).user;
    }

    /// As the next of the server's days would find the state: the last bonus was had on another day.
    void PassADay(const std::string& change = "") {
        // The server is stopped while its database is edited, and the inner block closes the
        // connection before the server starts again.
        StopServer();
        {
            SQLite::Database db((StateDirectory() / StateDatabase::kFileName).string(), SQLite::OPEN_READWRITE);
            // The change is appended to the SET list, so it has to begin with a comma, as in ",
            // last_number = 2". There is no WHERE: every user's last bonus moves back, from day
            // 100 to day 99 for instance.
            db.exec("UPDATE user_login_bonuses SET last_day = last_day - 1" + change);
            // The bonus already given today is also remembered here, so moving the day back is not
            // enough by itself.
            db.exec("DELETE FROM applied_ids WHERE kind = 'login-bonus'");
        }
        StartServer();
    }
};

TEST_F(LoginBonusHandlersTest, TheFirstCallOfADayGivesItsBonusOnceAndTheNextDayGivesTheNext) {
    const LocalServer::Login login = Server().PrepareAccount("bonusdue");
    ASSERT_EQ(User(login)->money, 20000);

    const RewardResponse first = Reward(login);
    ASSERT_TRUE(first.loginBonus && first.userLoginBonus && first.loginBonusItem);
    EXPECT_EQ(first.loginBonus->id, 1);
    EXPECT_EQ(first.userLoginBonus->lastNumber, 1);
    EXPECT_EQ(first.loginBonusItem->presentOrder, 1);
    EXPECT_EQ(first.loginBonusItem->message, "ログインボーナス1日目！\n5,000ゴールドをプレゼント！");
    ASSERT_EQ(first.loginBonusItem->items.size(), 1U);
    EXPECT_EQ(first.loginBonusItem->items[0].type, PresentType::MONEY);
    EXPECT_EQ(first.loginBonusItem->items[0].params, "0,5000");
    // The bonus waits in the present box, so that what the game shows of the user stays true until it is taken.
    EXPECT_EQ(first.presentNum, 1);
    EXPECT_EQ(User(login)->money, 20000);
    const PresentListResponse box = Send(PresentListRequest{}, login);
    ASSERT_EQ(box.userPresents.size(), 1U);
    EXPECT_EQ(box.userPresents[0].type, PresentType::MONEY);
    // 20000 and the bonus of 5000 make 25000, and only now that the present is taken.
    EXPECT_EQ(TakePresents(login)->money, 25000);

    const RewardResponse again = Reward(login);
    EXPECT_EQ(again.Error, Network::ErrorCode::NO_ERROR);
    EXPECT_FALSE(again.loginBonus || again.userLoginBonus || again.loginBonusItem) << "one bonus a day";
    EXPECT_FALSE(again.presentNum);
    EXPECT_EQ(User(login)->money, 25000);

    PassADay();
    const RewardResponse second = Reward(login);
    ASSERT_TRUE(second.loginBonusItem);
    EXPECT_EQ(second.loginBonusItem->presentOrder, 2);
    EXPECT_EQ(second.userLoginBonus->lastNumber, 2);
    EXPECT_EQ(second.loginBonusItem->items[0].type, PresentType::ITEM);
    EXPECT_EQ(second.loginBonusItem->items[0].params, "101,1");

    // With 2 as the last number had, the next call gives number 3.
    PassADay(", last_number = 2");
    const int64_t gold = User(login)->gold;
    ASSERT_EQ(Reward(login).loginBonusItem->presentOrder, 3);
    // The item of the second day is still in the box and is taken along with this one. It does not
    // touch the gold, which rises by 10 alone.
    EXPECT_EQ(TakePresents(login)->gold, gold + 10);

    PassADay(", last_number = 7");
    const RewardResponse looped = Reward(login);
    ASSERT_TRUE(looped.loginBonusItem);
    EXPECT_EQ(looped.loginBonusItem->presentOrder, 1) << "after the last day the campaign starts again";
    // The first day's 5000 again, on top of 25000.
    EXPECT_EQ(TakePresents(login)->money, 30000);
}

TEST_F(LoginBonusHandlersTest, TheServersClockMovedOnByADayBringsTheNextDaysBonus) {
    const LocalServer::Login login = Server().PrepareAccount("bonusdue");
    ASSERT_EQ(Reward(login).loginBonusItem->presentOrder, 1);
    // One day in seconds, 86400. The server keeps running and its database is not edited, so this
    // covers the change of day that PassADay only imitates.
    Server().MoveClock(24 * 60 * 60);
    const RewardResponse next = Reward(login);
    ASSERT_TRUE(next.loginBonusItem);
    EXPECT_EQ(next.loginBonusItem->presentOrder, 2);
    // The first day's present was never taken, so both are waiting.
    EXPECT_EQ(next.presentNum, 2);
}

TEST_F(LoginBonusHandlersTest, APreparedAccountHasHadTodaysBonusAndATrialLeagueUserGetsNone) {
    for (const char* key : {"veteran", "trialdue"}) {
        const LocalServer::Login login = Server().PrepareAccount(key);
        // Makes sure that the account really is in the trial league; otherwise the missing bonus
        // could have another cause.
        if (std::string(key) == "trialdue") ASSERT_TRUE(User(login)->IsTrialLeague());
        const int64_t money = User(login)->money;
        const RewardResponse reply = Reward(login);
        EXPECT_EQ(reply.Error, Network::ErrorCode::NO_ERROR) << key;
        EXPECT_FALSE(reply.loginBonus || reply.loginBonusItem) << key;
        // A reply without a bonus is still complete: the badge comes all the same.
        ASSERT_TRUE(reply.badge) << key;
        EXPECT_EQ(User(login)->money, money) << key;
    }
}

}  // namespace
}  // namespace Korvex::Server
