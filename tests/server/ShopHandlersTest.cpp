/*
 * Runs a local server and checks its answers about gold sales, ticket and boost buying, and card
 * locks. The fixture registers one new user, whose login goes with the later requests, so state
 * builds up on the server within a test and the order of its lines matters. A gold sale takes two
 * requests, a check of the product and then the purchase, and the server remembers the check in
 * between. Amounts are mostly compared with a reading taken earlier in the same test.
 */
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

class ShopHandlersTest : public Testing::ServerTest {
protected:
    // The server must be up before the registration, which goes out with an empty login because
    // there is no user yet. The reply supplies the login for the requests that follow.
    ShopHandlersTest() {
        StartServer();
        const RegisterResponse reply =
            Send(RegisterRequest{.name = "買い物客", .teamName = "買い物軍", .teamId = Baseball::Team::FOXES}, {});
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        m_Login = {reply.p, reply.h};
    }

    // Asks the server anew at each call, so a test sees the stored state and not the copy in an
    // earlier reply.
    std::shared_ptr<UserModel> User() { return Send(GoldShowCurrentRequest{}, m_Login).user; }
    // More than a question: a check that passes also lets a following sale of this product
    // through, as the sales after it show.
    ErrorCode CanBuy(const std::string& password = {}) {
        return Send(GoldCanPurchaseRequest{.productId = "korvex.gold.3000", .password = password}, m_Login).Error;
    }

    /// A sale of the product, after the check that the game's shop makes first, for a user with a birthday.
    GoldPurchaseResponse Buy(const std::string& productId, const std::string& purchaseId) {
        // Registers the birthday only where it is still 0, since a second registration would be
        // refused.
        if (User()->birthday == 0) Send(UserBirthdayRequest{.year = 2000, .month = 5, .day = 1}, m_Login);
        // The check carries no password, so this helper suits only users who have set none.
        EXPECT_EQ(Send(GoldCanPurchaseRequest{.productId = productId}, m_Login).Error, ErrorCode::NO_ERROR);
        return Send(GoldPurchaseRequest{.productId = productId, .purchaseId = purchaseId}, m_Login);
    }

    LocalServer::Login m_Login;
};

TEST_F(ShopHandlersTest, APurchaseNeedsABirthdayThePasswordAndRoomUnderTheStopper) {
    EXPECT_EQ(CanBuy(), ErrorCode::USER_BIRTH_DAY_IS_EMPTY);
    // The refused year must leave the birthday unset, or the valid date after it would be answered
    // as already set.
    EXPECT_EQ(Send(UserBirthdayRequest{.year = 1899, .month = 5, .day = 1}, m_Login).Error,
              ErrorCode::USER_BIRTHDAY_INVALID);
    ASSERT_EQ(Send(UserBirthdayRequest{.year = 2000, .month = 5, .day = 1}, m_Login).Error, ErrorCode::NO_ERROR);
    EXPECT_TRUE(User()->isRegistedBirthday());
    EXPECT_EQ(Send(UserBirthdayRequest{.year = 2001, .month = 5, .day = 1}, m_Login).Error,
              ErrorCode::USER_BIRTHDAY_ALREADY_SET)
        << "the birthday is registered once";
    EXPECT_EQ(CanBuy(), ErrorCode::NO_ERROR);

    // Both fields agree here, so the refusal comes from the password's own characters and not from
    // a difference between the two.
    EXPECT_EQ(Send(UserSetPasswordRequest{.password = "ab 12", .confirmPassword = "ab 12"}, m_Login).Error,
              ErrorCode::USER_PASSWORD_INVALID_CHARA);
    EXPECT_EQ(Send(UserSetPasswordRequest{.password = "abcd", .confirmPassword = "abce"}, m_Login).Error,
              ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT);
    ASSERT_EQ(Send(UserSetPasswordRequest{.password = "ab12", .confirmPassword = "ab12"}, m_Login).Error,
              ErrorCode::NO_ERROR);
    EXPECT_TRUE(User()->isParentPassSet);
    // A missing password gets the answer for invalid characters; only a well-formed wrong one
    // counts as different.
    EXPECT_EQ(CanBuy(), ErrorCode::USER_PASSWORD_INVALID_CHARA);
    EXPECT_EQ(CanBuy("ab13"), ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT);
    EXPECT_EQ(CanBuy("ab12"), ErrorCode::NO_ERROR);

    ASSERT_EQ(Send(UserSetStopperRequest{}, m_Login).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(CanBuy("ab12"), ErrorCode::NO_ERROR) << "2,728 yen is within the month's 5,000";
    // Sends the purchase alone, without the check that Buy makes, so the test decides which sales
    // have one. Each call needs a fresh id, because a repeated one credits nothing.
    const auto sale = [this](const std::string& id) {
        return Send(GoldPurchaseRequest{.productId = "korvex.gold.3000", .purchaseId = id}, m_Login);
    };
    const int gold = User()->gold;
    ASSERT_EQ(sale("sale-1").Error, ErrorCode::NO_ERROR);
    // Three checks of this product have passed by now, yet they allowed one sale only: checks do
    // not add up.
    EXPECT_EQ(sale("sale-2").Error, ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT)
        << "each sale follows a check of its own, which asks for the password";
    // The first sale spent 2,728 yen, and another would make 5,456, past the 5,000 that the error
    // hands back as text.
    const auto refused = Send(GoldCanPurchaseRequest{.productId = "korvex.gold.3000", .password = "ab12"}, m_Login);
    EXPECT_EQ(refused.Error, ErrorCode::USER_OVER_USE_BY_STOPPER);
    EXPECT_EQ(refused.ErrorParams, std::vector<std::string>{"5000"});
    // The user who has been told so may go on past his own stopper, once for each time he is told.
    EXPECT_EQ(sale("sale-3").Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(sale("sale-4").Error, ErrorCode::USER_PARENTAL_PASSWORD_DIFFERENT);
    // Of the four sales tried, only sale-1 and sale-3 are credited.
    EXPECT_EQ(User()->gold, gold + 2 * 3000);
    EXPECT_TRUE(ServerLogged("followed no check"));
}

TEST_F(ShopHandlersTest, ASaleTakesTheLimitsOfItsCheckThoughItCameBeforeAnotherSale) {
    ASSERT_EQ(Send(UserSetStopperRequest{}, m_Login).Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(Buy("korvex.gold.1500", "first").Error, ErrorCode::NO_ERROR);
    // Both checked while the month had room for each (1,364 yen spent, 5,000 allowed); the first sale then leaves too
    // little for the second.
    const int gold = User()->gold;
    // 1,364 + 2,728 = 4,092 yen, still within the limit. The check of the other product that
    // follows does not replace this one; both are open at once.
    ASSERT_EQ(CanBuy(), ErrorCode::NO_ERROR);
    ASSERT_EQ(Send(GoldCanPurchaseRequest{.productId = "korvex.gold.1500"}, m_Login).Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(Send(GoldPurchaseRequest{.productId = "korvex.gold.3000", .purchaseId = "second"}, m_Login).Error,
              ErrorCode::NO_ERROR);
    // Now 4,092 + 1,364 = 5,456 yen, so the sale is refused although its check passed at 2,728.
    EXPECT_EQ(Send(GoldPurchaseRequest{.productId = "korvex.gold.1500", .purchaseId = "third"}, m_Login).Error,
              ErrorCode::USER_OVER_USE_BY_STOPPER)
        << "the month's spending is counted again at the sale";
    // This user has no password, so a sale without a check is answered as a bad request and not as
    // a wrong password.
    EXPECT_EQ(Send(GoldPurchaseRequest{.productId = "korvex.gold.0730", .purchaseId = "unchecked"}, m_Login).Error,
              ErrorCode::INVALID_FORMAT);
    EXPECT_EQ(User()->gold, gold + 3000);
}

TEST_F(ShopHandlersTest, ASaleIsCreditedOncePerPurchaseId) {
    const int before = User()->gold;
    // Kept as one object so that the repeat below carries exactly the same purchase id.
    const GoldPurchaseRequest sale{.productId = "korvex.gold.0370", .purchaseId = "sale-7"};
    EXPECT_EQ(Buy(sale.productId, sale.purchaseId).user->gold, before + 370) << "360 bought and 10 added";
    EXPECT_EQ(Send(sale, m_Login).user->gold, before + 370) << "a sale reported again credits nothing";
    EXPECT_EQ(Buy("korvex.gold.0370", "sale-8").user->gold, before + 740);
    EXPECT_EQ(Send(GoldPurchaseRequest{.productId = "none", .purchaseId = "sale-9"}, m_Login).Error,
              ErrorCode::INVALID_FORMAT);
}

TEST_F(ShopHandlersTest, TheExchangerSellsTicketsForMoneyUpToTheLimit) {
    const int64_t money = User()->money;
    const ShopListResponse list = Send(ShopListRequest{}, m_Login);
    ASSERT_EQ(list.itemList.size(), 3U);
    const ShopItemModel& easy = list.itemList[0];
    const ShopBuyResponse bought = Send(ShopBuyRequest{.shopItemId = easy.id, .amount = 3}, m_Login);
    ASSERT_EQ(bought.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(bought.user->money, money - 3 * int64_t{easy.price});
    ASSERT_TRUE(bought.userItem);
    EXPECT_EQ(bought.userItem->id, 101);
    EXPECT_EQ(bought.userItem->value, 3);
    // Three are held already, so this asks for one more than fits: with a limit of 99 it would be
    // 97 + 3 = 100.
    EXPECT_EQ(Send(ShopBuyRequest{.shopItemId = easy.id, .amount = easy.maxCount - 2}, m_Login).Error,
              ErrorCode::ITEM_MAX_OVER);
    EXPECT_EQ(Send(ShopBuyRequest{.shopItemId = 3, .amount = 9}, m_Login).Error, ErrorCode::MONEY_NOT_ENOUGH);
    EXPECT_EQ(User()->money, money - 3 * int64_t{easy.price}) << "refused buys spend nothing";
}

TEST_F(ShopHandlersTest, TheBoostCostsGoldAndMayBeBoughtAgainOnlyAsOftenAsTheRuleAllows) {
    EXPECT_EQ(Send(ItemBuyRequest{.itemId = 1, .itemNum = 1}, m_Login).Error, ErrorCode::GOLD_NOT_ENOUGH);
    Buy("korvex.gold.0730", "boosts");
    // nowGold follows the balance before each buy: 730, 630, 530, then 430, as a boost costs 100.
    const ItemBuyResponse first = Send(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = 730}, m_Login);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(first.user->usingBoostItemData);
    EXPECT_EQ(first.user->usingBoostItemData->remainCnt, 10);
    EXPECT_EQ(first.user->usingBoostItemData->purchasable, 2);
    // Holds only because a newly registered user starts with no gold.
    EXPECT_EQ(first.user->gold, 730 - 100);
    Send(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = 630}, m_Login);
    const ItemBuyResponse third = Send(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = 530}, m_Login);
    // Buying while a boost is running adds to it: 10 for each of three buys, while the buys left
    // fall from 2 to 0.
    EXPECT_EQ(third.user->usingBoostItemData->remainCnt, 30);
    EXPECT_EQ(third.user->usingBoostItemData->purchasable, 0);
    // 430 gold would still pay for a boost, so it is the limit that refuses this one.
    EXPECT_EQ(Send(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = 430}, m_Login).Error,
              ErrorCode::ITEM_PURCHASE_LIMIT_OVER);
}

TEST_F(ShopHandlersTest, TheLockOfACardFlipsOnTheServer) {
    // Fetched by its address with an empty body and unpacked by hand, so that a failed call and an
    // unreadable answer are told apart.
    const auto message = Call(DeckListResponse::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), m_Login);
    ASSERT_TRUE(message);
    DeckListResponse list;
    ASSERT_TRUE(Network::Message::Unpack(*message, list));
    ASSERT_FALSE(list.list.empty());
    const CardPtr card = list.list.front();
    // The request names the card but no wanted state; the server turns over what it has stored.
    // The card from the list keeps the state from before, so a second flip must match it again.
    const DeckLockResponse locked = Send(DeckLockRequest{.ucId = card->id}, m_Login);
    ASSERT_TRUE(locked.u);
    EXPECT_EQ(locked.u->lock, !card->lock);
    EXPECT_EQ(Send(DeckLockRequest{.ucId = card->id}, m_Login).u->lock, card->lock);
    EXPECT_EQ(Send(DeckLockRequest{.ucId = 12345}, m_Login).Error, ErrorCode::INVALID_FORMAT);
}

}  // namespace
}  // namespace Korvex::Server
