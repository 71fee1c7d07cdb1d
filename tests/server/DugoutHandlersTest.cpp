/*
 * Tests the server's card and deck calls end to end: order changes, power-ups, sales, careers,
 * automatic orders, combos, the card book and further decks. The fixture logs in one prepared
 * account, and its helpers read cards back from the server, so a test acts through one request and
 * judges the result through a fresh list. Cards are added through the present box and then used in
 * the call under test. Many tests send a check request before the real one and expect both to
 * agree, and repeat a finished request to see that it takes effect once.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/PackedContent.h"
#include "engine/base/Format.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Baseball::Deck;
using Baseball::Position;
using Network::ErrorCode;

/// The dugout's calls on a foxes user's stored cards and decks, over the wire.
class DugoutHandlersTest : public Testing::ServerTest {
protected:
    DugoutHandlersTest() { m_Login = Server().PrepareAccount("監督", 1); }

    // Sends an empty Api message to the list's entry point and unpacks the answer by hand. If the
    // call or the unpacking fails, the test is marked failed and the caller still gets a reply,
    // with whatever was filled in by then.
    DeckListResponse Decks() {
        DeckListResponse reply;
        const auto message =
            Call(DeckListResponse::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), m_Login);
        EXPECT_TRUE(message && Network::Message::Unpack(*message, reply));
        return reply;
    }
    // Asks the server anew each time. Cards fetched earlier keep the values they had then, which
    // the tests use to compare before and after.
    CardList List() { return Decks().list; }
    std::shared_ptr<UserModel> User() { return Send(UserRequest{}, m_Login).user; }

    // Searches by the id of the owned card, not by its master id. Null means that the user no
    // longer has the card, which is how tests see that it was sold or used up.
    CardPtr Find(uint64_t id) {
        const CardList list = List();
        const auto found = std::ranges::find(list, id, &UserCharaDataModel::id);
        return found != list.end() ? *found : nullptr;
    }

    /// The owned card of a master id that stands in the given place of the first deck, or in the farm.
    CardPtr At(uint64_t charaId, Position position = Position::NONE) {
        for (const CardPtr& card : List()) {
            // A card without a deck entry counts as standing at NONE, so the default argument
            // finds a card in the farm. Only the first entry is looked at.
            const Position held = card->d.empty() ? Position::NONE : card->d.front().position;
            if (card->c->id == charaId && held == position) return card;
        }
        return nullptr;
    }

    // Null when no card holds the place, so a caller that goes on to use the card must know that
    // the place is filled.
    CardPtr Holder(Position position) {
        for (const CardPtr& card : List()) {
            if (!card->d.empty() && card->d.front().position == position) return card;
        }
        return nullptr;
    }

    /// Gives a card through the present box, and returns its new id.
    uint64_t Give(uint64_t charaId, PresentType type = PresentType::CHARA) {
        // The new card is recognised by its id being absent from this set, so the list has to be
        // read before the present is accepted.
        std::set<uint64_t> before;
        for (const CardPtr& card : List()) before.insert(card->id);
        EXPECT_EQ(
            Server().GivePresent({.type = static_cast<int>(type), .objectId = charaId, .count = 1, .name = "選手"}), 1);
        // Accepts everything on the box's first page, not just the present made above. With
        // another card waiting there, the first unknown id in the list could belong to that one.
        std::vector<uint64_t> ids;
        for (const UserPresentModel& present : Send(PresentListRequest{.page = 0}, m_Login).userPresents) {
            ids.push_back(present.id);
        }
        EXPECT_EQ(Send(AcceptPresentRequest{.ids = ids, .bulkAcceptFlag = true}, m_Login).Error, ErrorCode::NO_ERROR);
        for (const CardPtr& card : List()) {
            if (!before.contains(card->id)) return card->id;
        }
        // The id 0 is only a filler after the recorded failure; the test goes on with it.
        ADD_FAILURE() << "no card " << charaId << " was given";
        return 0;
    }

    // Builds one change for an order request: the card, its place in the first deck and, for a
    // batter, his slot. Without a lineup the change names no batting slot, as for pitchers and the
    // plain bench moves.
    static UserCharaModifyModel Move(uint64_t id, Position position, std::optional<int> lineup = std::nullopt) {
        return {.userCharaId = id,
                .d = std::make_shared<UserCharaDeckModel>(
                    UserCharaDeckModel{.deck = Deck::Default1, .position = position, .lineup = lineup})};
    }

    // The account that the helpers above act for. Tests that prepare another account must pass
    // that login themselves.
    LocalServer::Login m_Login;
};

TEST_F(DugoutHandlersTest, AnOrderChangeKeepsTheDecksRulesAndSendsTheDisplacedCardToTheFarm) {
    const CardPtr starter = Holder(Position::STARTER_1);
    const CardPtr farmStarter = At(10029);
    const CardPtr shortstop = Holder(Position::SHORT);
    const CardPtr leader = Holder(Position::FIRST);
    // The cases below read ids from these cards while the table is built, so a missing one has to
    // end the test here.
    ASSERT_TRUE(starter && farmStarter && shortstop && leader);
    ASSERT_TRUE(leader->leader);
    EXPECT_FALSE(starter->leader) << "the tutorial swaps a non-leader out";
    // A second copy of the shortstop's own master card, so the deck would hold the same person
    // twice if it joined him.
    const uint64_t secondShortstop = Give(shortstop->c->id);
    const uint64_t firstBaseman = Give(10026);

    struct Case {
        const char* name;
        std::vector<UserCharaModifyModel> changes;
        ErrorCode expected;
        /// What the server's log says of the rule that refused it.
        std::string rule = {};
    };
    // Each row breaks one rule, up to the last, which is valid. That one must stay last: it moves
    // the starter out, and the rows before it are checked against the original starter and leader.
    // In the leader's row the change does not name him; he would be pushed out because another
    // card takes his place at first base.
    const std::vector<Case> cases{
        {"a starting pitcher at short",
         {Move(farmStarter->id, Position::SHORT, 1)},
         ErrorCode::ORDER_INVALIDE,
         Engine::Format("card {0} cannot play place 6", farmStarter->id)},
        {"two cards of one person",
         {Move(secondShortstop, Position::BENCH_FIELDER_1)},
         ErrorCode::ORDER_PROFILE_DUPLICATED},
        {"the leader sent to the farm",
         {Move(firstBaseman, Position::FIRST, 4)},
         ErrorCode::ORDER_INVALIDE,
         Engine::Format("the leader, card {0}, would leave the deck", leader->id)},
        {"a batting slot held twice",
         {Move(firstBaseman, Position::BENCH_FIELDER_1, 1)},
         ErrorCode::ORDER_INVALIDE,
         Engine::Format("batting slot 1 of card {0} is held by a card in a place that does not bat", firstBaseman)},
        {"a slot outside the order",
         {Move(shortstop->id, Position::SHORT, 10)},
         ErrorCode::ORDER_INVALIDE,
         Engine::Format("batting slot 10 of card {0} is outside the order", shortstop->id)},
        {"a card of another deck",
         {{.userCharaId = firstBaseman,
           .d = std::make_shared<UserCharaDeckModel>(
               UserCharaDeckModel{.deck = Deck::Default2, .position = Position::BENCH_FIELDER_1})}},
         ErrorCode::ORDER_INVALIDE,
         Engine::Format("the change of card {0} to place 21 names another deck", firstBaseman)},
        {"a valid swap", {Move(farmStarter->id, Position::STARTER_1)}, ErrorCode::NO_ERROR},
    };
    for (const Case& test : cases) {
        const DeckModifyResponse reply = Send(DeckModifyRequest{.d = Deck::Default1, .ucm = test.changes}, m_Login);
        EXPECT_EQ(reply.Error, test.expected) << test.name;
        // ORDER_INVALIDE stands for several rules, so the log line shows which of them refused the
        // order. The duplicate person has an error code of its own, and its row leaves the rule
        // empty.
        if (!test.rule.empty())
            EXPECT_TRUE(ServerLogged("refused /ajax/deck/modify: ORDER_INVALIDE (" + test.rule)) << test.name;
        if (test.expected != ErrorCode::NO_ERROR) {
            // The deck is read again from the server, so this shows that nothing of a refused
            // order was stored.
            EXPECT_EQ(Holder(Position::STARTER_1)->id, starter->id) << test.name << " changed nothing";
            EXPECT_EQ(Holder(Position::FIRST)->id, leader->id) << test.name << " changed nothing";
            continue;
        }
        ASSERT_TRUE(reply.user);
        // The request named only the farm starter, but the answer must also hold the card he
        // displaced. A set compares them in whatever order they come.
        std::set<uint64_t> answered;
        for (const CardPtr& card : reply.list) answered.insert(card->id);
        EXPECT_EQ(answered, (std::set<uint64_t>{starter->id, farmStarter->id})) << "the changed cards come back";
    }
    EXPECT_EQ(Holder(Position::STARTER_1)->id, farmStarter->id);
    // An empty deck entry list is what marks a card as being in the farm.
    EXPECT_TRUE(Find(starter->id)->d.empty()) << "the displaced starter went to the farm";
}

TEST_F(DugoutHandlersTest, APowerUpAcrossALevelMatchesItsPreviewAndUsesUpTheMaterials) {
    // A rarity 2 shortstop: evolve level 1 begins at 50 points and level 2 at 100; each material gives 25.
    const CardPtr target = Holder(Position::SHORT);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->c->rarity, 2);
    std::vector<uint64_t> materials;
    // Each call gives a separate card with its own id, as a power-up refuses the same id twice.
    for (int i = 0; i < 3; ++i) materials.push_back(Give(9901004, PresentType::EVOLVE_MATERIAL));

    const DeckEvolveCheckResponse preview =
        Send(DeckEvolveCheckRequest{.ucId = target->id, .mUcIds = materials}, m_Login);
    ASSERT_EQ(preview.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(preview.userChara);
    // Three materials of 25 points make 75, past the 50 of level 1 and short of the 100 of level
    // 2.
    EXPECT_EQ(preview.userChara->evolveLevel, 1);
    EXPECT_EQ(preview.userChara->evolveExp, 75);
    // The three materials count as cards too: 26 held before and 3 given make 29.
    EXPECT_EQ(List().size(), 29U) << "the check spends nothing";

    const DeckEvolveResponse evolved = Send(DeckEvolveRequest{.ucId = target->id, .mUcIds = materials}, m_Login);
    ASSERT_EQ(evolved.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(evolved.userChara && evolved.user);
    EXPECT_EQ(evolved.userChara->evolveLevel, preview.userChara->evolveLevel);
    EXPECT_EQ(evolved.userChara->evolveExp, preview.userChara->evolveExp);
    // The target was fetched before the power-up and still shows the old abilities, so the gain of
    // one level can be read as a difference.
    EXPECT_EQ(evolved.userChara->p->meet, target->p->meet + 2);
    EXPECT_EQ(evolved.userChara->p->soul, target->p->soul + 10);
    ASSERT_FALSE(evolved.userChara->d.empty());
    EXPECT_EQ(evolved.userChara->d.front().position, Position::SHORT) << "the target keeps his place";
    for (const uint64_t id : materials) EXPECT_FALSE(Find(id)) << "material " << id << " is used up";
    EXPECT_EQ(Find(target->id)->evolveLevel, 1);

    // The materials are gone by now, yet the same target with the same list is answered as a
    // success. The experience stays at 75; a second payment would have made it 150.
    const DeckEvolveResponse again = Send(DeckEvolveRequest{.ucId = target->id, .mUcIds = materials}, m_Login);
    EXPECT_EQ(again.Error, ErrorCode::NO_ERROR) << "the same power-up again, after a lost answer, is the first";
    EXPECT_EQ(again.userChara->evolveExp, 75);
    EXPECT_EQ(Find(target->id)->evolveExp, 75) << "a material is spent once";
    // One of the three materials alone is not the same request, so it does not pass as a retry and
    // fails as a card that is no longer there.
    EXPECT_EQ(Send(DeckEvolveRequest{.ucId = target->id, .mUcIds = {materials.front()}}, m_Login).Error,
              ErrorCode::EVOLVE_MATERIAL_INVALID)
        << "a material used up in another power-up";
}

TEST_F(DugoutHandlersTest, APowerUpRefusesEachKindOfBadMaterial) {
    const CardPtr target = Holder(Position::SHORT);
    const CardPtr deckMember = Holder(Position::SECOND);
    // The setup makes one card for each reason to refuse. Every card has only the trait its row
    // needs, so that the expected error can come from nothing else.
    const uint64_t locked = Give(9901002, PresentType::EVOLVE_MATERIAL);
    ASSERT_EQ(Send(DeckLockRequest{.ucId = locked}, m_Login).Error, ErrorCode::NO_ERROR);
    const uint64_t farmLeader = Give(10027);
    const uint64_t top = Give(10026);
    const uint64_t trophy = Give(9901008, PresentType::EVOLVE_MATERIAL);
    // Spends the trophy, so that the card is at its highest level before the table runs; its row
    // then fails because of the target and not the material.
    ASSERT_EQ(Send(DeckEvolveRequest{.ucId = top, .mUcIds = {trophy}}, m_Login).Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(Find(top)->evolveLevel, 4) << "250 points take a rarity 2 card to the top";
    // The card given above is made leader and must be refused as the leader, with an error
    // different from that of a deck member.
    const auto leaderReply = Send(DeckLeaderRequest{.ucId = farmLeader, .d = Deck::Default1}, m_Login);
    ASSERT_EQ(leaderReply.Error, ErrorCode::NO_ERROR);
    EXPECT_TRUE(leaderReply.u && leaderReply.pu && leaderReply.user);

    // Used in several rows, which works because a refused power-up leaves it in place.
    const uint64_t spare = Give(9901002, PresentType::EVOLVE_MATERIAL);
    const uint64_t pitchersBall = Give(9901001, PresentType::EVOLVE_MATERIAL);
    struct Case {
        uint64_t target;
        std::vector<uint64_t> materials;
        ErrorCode expected;
    };
    // The rows also show which check comes first. Eleven copies of one id fail for their number,
    // while two copies fail as invalid, so the count is judged before duplicates. An empty list
    // gets the same error as one that is too long. In the last row the pair is refused as a whole
    // and neither card is spent.
    const std::vector<Case> cases{
        {top, {spare}, ErrorCode::EVOLVE_LEVEL_MAX_ALREADY},
        {target->id, {deckMember->id}, ErrorCode::EVOLVE_MATERIAL_IN_DECK},
        {target->id, {locked}, ErrorCode::EVOLVE_MATERIAL_LOCKED},
        {target->id, {farmLeader}, ErrorCode::EVOLVE_MATERIAL_IS_LEADER},
        {target->id, {}, ErrorCode::EVOLVE_MATERIAL_NUM_OVER},
        {target->id, std::vector<uint64_t>(11, spare), ErrorCode::EVOLVE_MATERIAL_NUM_OVER},
        {target->id, {spare, spare}, ErrorCode::EVOLVE_MATERIAL_INVALID},
        {target->id, {target->id}, ErrorCode::EVOLVE_MATERIAL_INVALID},
        {target->id, {12345}, ErrorCode::EVOLVE_MATERIAL_INVALID},
        {target->id, {spare, pitchersBall}, ErrorCode::EVOLVE_MATERIAL_INVALID},
    };
    // The check and the real request must refuse for the same reason, or the client would offer a
    // power-up that the server then turns down.
    for (const Case& test : cases) {
        EXPECT_EQ(Send(DeckEvolveCheckRequest{.ucId = test.target, .mUcIds = test.materials}, m_Login).Error,
                  test.expected);
        EXPECT_EQ(Send(DeckEvolveRequest{.ucId = test.target, .mUcIds = test.materials}, m_Login).Error, test.expected);
    }
    EXPECT_TRUE(Find(spare) && Find(pitchersBall)) << "a refused power-up spends nothing";
}

TEST_F(DugoutHandlersTest, ASalePaysByRarityOnceAndNeverSellsDeckMembersLockedCardsOrTheLeader) {
    struct Sale {
        uint64_t charaId;
        PresentType type;
        int money;
    };
    // One card for each price, with an evolve material as the cheapest. The prices add up to 200 +
    // 1500 + 8000 + 50000 + 10 = 59710, the sum that the joint sale has to pay.
    const std::vector<Sale> sales{{10027, PresentType::CHARA, 200},
                                  {10026, PresentType::CHARA, 1500},
                                  {10028, PresentType::CHARA, 8000},
                                  {10024, PresentType::CHARA, 50000},
                                  {9901001, PresentType::EVOLVE_MATERIAL, 10}};
    std::vector<uint64_t> ids;
    for (const Sale& sale : sales) {
        ids.push_back(Give(sale.charaId, sale.type));
        // Quotes the newest card alone, so each price is tested by itself before the sum is. The
        // quote sells nothing, and the card is still there for the sale.
        const DeckSellCheckResponse quote = Send(DeckSellCheckRequest{.ucIds = {ids.back()}}, m_Login);
        EXPECT_EQ(quote.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(quote.money, sale.money) << sale.charaId;
    }
    // Read after the gifts and quotes, so that the difference below comes from the sale alone.
    const int64_t before = User()->money;
    const DeckSellResponse sold = Send(DeckSellRequest{.ucIds = ids}, m_Login);
    ASSERT_EQ(sold.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(sold.money, 59710);
    ASSERT_TRUE(sold.user);
    EXPECT_EQ(sold.user->money, before + 59710);
    for (const uint64_t id : ids) EXPECT_FALSE(Find(id));

    // The cards are already gone, but the same list is answered again with its amount. The user's
    // money is read afresh to show that it was not paid out twice.
    const DeckSellResponse retried = Send(DeckSellRequest{.ucIds = ids}, m_Login);
    EXPECT_EQ(retried.Error, ErrorCode::NO_ERROR) << "a retry after a lost answer";
    EXPECT_EQ(retried.money, 59710) << "answered as the first";
    EXPECT_EQ(User()->money, before + 59710) << "the sale pays once";

    // The earlier cards were sold, so the refusals need new ones. Locking and leading are put on
    // different cards to keep their errors apart.
    const uint64_t locked = Give(10027);
    ASSERT_EQ(Send(DeckLockRequest{.ucId = locked}, m_Login).Error, ErrorCode::NO_ERROR);
    const uint64_t leader = Give(10030);
    ASSERT_EQ(Send(DeckLeaderRequest{.ucId = leader, .d = Deck::Default1}, m_Login).Error, ErrorCode::NO_ERROR);
    // The last id belongs to no card of the user. It gets the general order error, and there is no
    // card to look for afterwards.
    const std::vector<std::pair<uint64_t, ErrorCode>> refusals{
        {Holder(Position::SHORT)->id, ErrorCode::ORDER_SELL_IN_DECK},
        {locked, ErrorCode::ORDER_SELL_LOCK},
        {leader, ErrorCode::ORDER_SELL_IS_LEADER},
        {987654, ErrorCode::ORDER_INVALIDE}};
    for (const auto& [id, expected] : refusals) {
        EXPECT_EQ(Send(DeckSellCheckRequest{.ucIds = {id}}, m_Login).Error, expected);
        EXPECT_EQ(Send(DeckSellRequest{.ucIds = {id}}, m_Login).Error, expected);
        EXPECT_TRUE(id == 987654 || Find(id)) << id << " is kept";
    }
}

TEST_F(DugoutHandlersTest, ACareersPlayerIsInUseInTheCareerDeckAndIsNeitherSoldNorSpentUntilItEnds) {
    // The card is to be both the career's player and the thing that is offered for sale and as
    // material; the shortstop only serves as the target of the power-up.
    const uint64_t player = Give(10027);
    const uint64_t target = Holder(Position::SHORT)->id;
    // An Easy career ticket, and a career for the farm card.
    ASSERT_EQ(Server().GivePresent(
                  {.type = static_cast<int>(PresentType::ITEM), .objectId = 101, .count = 1, .name = "チケット"}),
              1);
    // The ticket is an item and not a card, so Give, which looks for a new card, cannot be used.
    // The box is emptied by hand, and this has to happen before the career starts.
    std::vector<uint64_t> presents;
    for (const UserPresentModel& present : Send(PresentListRequest{.page = 0}, m_Login).userPresents) {
        presents.push_back(present.id);
    }
    ASSERT_EQ(Send(AcceptPresentRequest{.ids = presents, .bulkAcceptFlag = true}, m_Login).Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(Send(CareerStartRequest{.id = player, .mode = Career::Difficulty::Easy}, m_Login).Error,
              ErrorCode::NO_ERROR);

    const DeckListResponse decks = Decks();
    EXPECT_EQ(decks.useCharaIdList, std::vector<uint64_t>{player});
    const CardPtr card = Find(player);
    ASSERT_TRUE(card);
    // The career adds a deck entry, so the card's list is no longer empty although it stands in
    // none of the dugout's decks. HasNomalCharaDeck has to tell the two apart.
    ASSERT_EQ(card->d.size(), 1u);
    EXPECT_EQ(card->d[0].deck, Deck::Career1);
    EXPECT_FALSE(card->HasNomalCharaDeck());
    EXPECT_TRUE(std::ranges::none_of(decks.userDeckList, [](const UserDeckModel& deck) {
        return deck.deck == Deck::Career1;
    })) << "the career deck is no deck of the dugout's";

    // The refusal must name the career. The card does have a deck entry, so a check that looked
    // only for one would answer with the in-deck error.
    EXPECT_EQ(Send(DeckSellCheckRequest{.ucIds = {player}}, m_Login).Error, ErrorCode::ORDER_SELL_IN_CAREER);
    EXPECT_EQ(Send(DeckSellRequest{.ucIds = {player}}, m_Login).Error, ErrorCode::ORDER_SELL_IN_CAREER);
    EXPECT_EQ(Send(DeckEvolveCheckRequest{.ucId = target, .mUcIds = {player}}, m_Login).Error,
              ErrorCode::EVOLVE_MATERIAL_IN_CAREER);
    EXPECT_EQ(Send(DeckEvolveRequest{.ucId = target, .mUcIds = {player}}, m_Login).Error,
              ErrorCode::EVOLVE_MATERIAL_IN_CAREER);
    EXPECT_TRUE(Find(player)) << "kept";

    // Retired, the career leaves its player free again.
    const auto retired =
        Call(CareerRetireResponse::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), m_Login);
    CareerRetireResponse retire;
    ASSERT_TRUE(retired && Network::Message::Unpack(*retired, retire));
    ASSERT_EQ(retire.Error, ErrorCode::NO_ERROR);
    EXPECT_TRUE(Decks().useCharaIdList.empty());
    // The career's entry is gone, so the card counts as a farm card again. The sale is only
    // checked and not made, which is enough to show that it is allowed.
    EXPECT_TRUE(Find(player)->d.empty());
    EXPECT_EQ(Send(DeckSellCheckRequest{.ucIds = {player}}, m_Login).Error, ErrorCode::NO_ERROR);
}

TEST_F(DugoutHandlersTest, AutoOrderFillsAllTwentyFivePlacesAndNineSlots) {
    // Each round saves its order, so the second and third type start from the deck that the one
    // before them left.
    for (const auto type : {DeckAutoOrderRequest::AutoOrderType::Team, DeckAutoOrderRequest::AutoOrderType::Soul,
                            DeckAutoOrderRequest::AutoOrderType::Param}) {
        const DeckAutoOrderResponse reply = Send(DeckAutoOrderRequest{.d = Deck::Default1, .type = type}, m_Login);
        ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR);
        ASSERT_EQ(reply.ucm.size(), 25U);
        // With exactly 25 changes, 25 different places and 25 different cards mean that no place
        // is filled twice and no card is used twice.
        std::set<Position> places;
        std::set<int> slots;
        std::set<uint64_t> cards;
        for (const UserCharaModifyModel& change : reply.ucm) {
            ASSERT_TRUE(change.d);
            places.insert(change.d->position);
            cards.insert(change.userCharaId);
            // Only batters carry a slot; the other changes leave it empty and are passed over.
            if (change.d->lineup) slots.insert(*change.d->lineup);
        }
        EXPECT_EQ(places.size(), 25U);
        EXPECT_EQ(cards.size(), 25U);
        EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // The order it gives is one that an order change accepts.
        EXPECT_EQ(Send(DeckModifyRequest{.d = Deck::Default1, .ucm = reply.ucm}, m_Login).Error, ErrorCode::NO_ERROR);
    }
}

TEST_F(DugoutHandlersTest, TheComboCheckJudgesThePendingOrder) {
    // Without changes in the request, the check judges the deck as it is stored. This is the
    // baseline for the pending order below.
    const DeckCheckComboResponse saved = Send(DeckCheckComboRequest{.d = Deck::Default1}, m_Login);
    ASSERT_EQ(saved.Error, ErrorCode::NO_ERROR);
    // A combo adds its soul to each player who earns it: the whole deck, the nine batters or the eleven pitchers.
    using Type = CharaComboModel::ComboType;
    // A type missing here ends the test at the assertion below, so a new combo in this deck needs
    // its number of earners added.
    const std::map<Type, int> earners{{Type::ALL_FAVORITE_MEMBER, 25},
                                      {Type::ALL_FIRST_LEAGUE_MEMBER, 9},
                                      {Type::ALL_SECOND_LEAGUE_MEMBER, 9},
                                      {Type::ALL_FAVORITE_LINEUP, 9},
                                      {Type::ALL_FAVORITE_PITCHER, 11}};
    int comboSoul = 0;
    for (const CharaComboModel& combo : saved.charaComboList) {
        ASSERT_TRUE(earners.contains(combo.type)) << combo.id;
        // A combo is worth its soul times its earners: one that adds 2 to the whole deck brings 2
        // * 25 = 50, and the same for the lineup 2 * 9 = 18.
        comboSoul += combo.addSoul * earners.at(combo.type);
    }
    EXPECT_GT(comboSoul, 0);
    // Both sums come from one reply, so their difference holds nothing but the combos.
    EXPECT_EQ(saved.afterSoul - saved.beforeSoul, comboSoul) << "the soul without combos, and what they add";
    const auto has = [](const DeckCheckComboResponse& reply, CharaComboModel::ComboType type) {
        return std::ranges::find(reply.charaComboList, type, &CharaComboModel::type) != reply.charaComboList.end();
    };
    EXPECT_TRUE(has(saved, CharaComboModel::ComboType::ALL_FAVORITE_MEMBER)) << "a club's own deck";
    EXPECT_TRUE(has(saved, CharaComboModel::ComboType::ALL_FAVORITE_LINEUP));

    // An owl at first base breaks the all-foxes combos, unsaved.
    const uint64_t owl = Give(20004);
    const CardPtr owlCard = Find(owl);
    ASSERT_TRUE(owlCard);
    // The owl goes to BENCH_FIELDER_1. He belongs to the 25 of the deck but not to the nine
    // batters, so the combo of the whole deck is lost and that of the lineup stays.
    const DeckCheckComboResponse pending =
        Send(DeckCheckComboRequest{.d = Deck::Default1, .ucm = {Move(owl, Position::BENCH_FIELDER_1)}}, m_Login);
    ASSERT_EQ(pending.Error, ErrorCode::NO_ERROR);
    EXPECT_FALSE(has(pending, CharaComboModel::ComboType::ALL_FAVORITE_MEMBER));
    EXPECT_TRUE(has(pending, CharaComboModel::ComboType::ALL_FAVORITE_LINEUP)) << "the bench is not in the order";
    // The gains are compared and not the totals, since the new card also changes the soul that the
    // deck has without combos.
    EXPECT_LT(pending.afterSoul - pending.beforeSoul, saved.afterSoul - saved.beforeSoul);
    // Saved, the same order is judged the same: the check answered for the unsaved order.
    ASSERT_EQ(
        Send(DeckModifyRequest{.d = Deck::Default1, .ucm = {Move(owl, Position::BENCH_FIELDER_1)}}, m_Login).Error,
        ErrorCode::NO_ERROR);
    // The request names no changes this time, so the equal numbers come from the saved deck.
    const DeckCheckComboResponse stored = Send(DeckCheckComboRequest{.d = Deck::Default1}, m_Login);
    EXPECT_EQ(stored.beforeSoul, pending.beforeSoul);
    EXPECT_EQ(stored.afterSoul, pending.afterSoul);
    // Shows that the save took effect; without it the stored deck would still give the first
    // numbers.
    EXPECT_NE(stored.beforeSoul, saved.beforeSoul);
}

TEST_F(DugoutHandlersTest, TheBookNumbersEveryCardAndMarksTheOwnedOnes) {
    // Without a team and season the reply is used for its list of seasons, and one of those is
    // needed to ask for a page of the book.
    const DeckDirectoryResponse seasons = Send(DeckDirectoryRequest{}, m_Login);
    ASSERT_EQ(seasons.Error, ErrorCode::NO_ERROR);
    ASSERT_FALSE(seasons.seasonList.empty());
    for (const auto team : {Baseball::Team::FOXES, Baseball::Team::DOLPHINS}) {
        const DeckDirectoryResponse book =
            Send(DeckDirectoryRequest{.teamId = team, .season = seasons.seasonList.front()}, m_Login);
        ASSERT_EQ(book.Error, ErrorCode::NO_ERROR);
        ASSERT_FALSE(book.list.empty());
        std::set<uint64_t> ids;
        size_t collected = 0;
        for (size_t i = 0; i < book.list.size(); ++i) {
            const auto& card = book.list[i];
            EXPECT_NE(card->id, 0U);
            ids.insert(card->id);
            // Adds one for each card marked as owned.
            collected += card->collected;
            // The id here is the running number in the book, starting at 1, and neither a master
            // id nor the id of an owned card.
            EXPECT_EQ(card->id, i + 1) << "every card goes by its number in the book";
        }
        EXPECT_EQ(ids.size(), book.list.size());
        // The account is a foxes user whose 26 cards are all in that club's book, so the other
        // club's must show none.
        EXPECT_EQ(collected, team == Baseball::Team::FOXES ? 26U : 0U);
    }
}

TEST_F(DugoutHandlersTest, FurtherDecksCostGoldAndTakeANameAndTheLeagueMark) {
    const DeckListResponse list = Decks();
    ASSERT_TRUE(list.price);
    ASSERT_EQ(list.userDeckList.size(), 1U);
    EXPECT_EQ(list.userDeckList[0].name, "デッキA") << "a deck is named before the user renames it";
    const int64_t gold = User()->gold;
    // The client sends the gold it believes it has, and the server refuses when that differs from
    // its own figure. One too many is enough, and this is found before the price matters.
    EXPECT_EQ(Send(DeckAddDeckRequest{.nowGold = static_cast<int>(gold) + 1}, m_Login).Error,
              ErrorCode::GOLD_POSSESSION_ERROR);
    // Runs only when the account starts with less than the price. It shows that refusal first and
    // then gives gold through the present box, so that the purchase below can go through.
    if (gold < *list.price) {
        EXPECT_EQ(Send(DeckAddDeckRequest{.nowGold = static_cast<int>(gold)}, m_Login).Error,
                  ErrorCode::GOLD_NOT_ENOUGH);
        ASSERT_EQ(Server().GivePresent({.type = static_cast<int>(PresentType::GOLD), .count = 1000, .name = "金"}), 1);
        std::vector<uint64_t> ids;
        for (const UserPresentModel& present : Send(PresentListRequest{.page = 0}, m_Login).userPresents) {
            ids.push_back(present.id);
        }
        Send(AcceptPresentRequest{.ids = ids, .bulkAcceptFlag = true}, m_Login);
    }
    // Read again because the present may have changed it; the request must carry the current
    // amount.
    const int64_t held = User()->gold;
    const DeckAddDeckResponse added = Send(DeckAddDeckRequest{.nowGold = static_cast<int>(held)}, m_Login);
    ASSERT_EQ(added.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(added.user && added.userDeck);
    EXPECT_EQ(added.userDeck->deck, Deck::Default2);
    // The second deck gets its name by the same pattern as the first, デッキA and then デッキB.
    EXPECT_EQ(added.userDeck->name, "デッキB");
    EXPECT_EQ(added.user->gold, held - *list.price);

    // Renaming needs the deck that was just bought, so this follows the purchase. The long name
    // has an error code of its own.
    EXPECT_EQ(
        Send(DeckChangeDeckNameRequest{.d = Deck::Default2, .name = "とても長い名前の二軍チームです"}, m_Login).Error,
        ErrorCode::ORDER_DECK_NAME_LONG);
    const auto renamed = Send(DeckChangeDeckNameRequest{.d = Deck::Default2, .name = "二軍"}, m_Login);
    ASSERT_TRUE(renamed.userDeck);
    EXPECT_EQ(renamed.userDeck->name, "二軍");
    const DeckSetPvpFlgResponse marked = Send(DeckSetPvpFlgRequest{.d = Deck::Default2}, m_Login);
    // The mark belongs to one deck at a time: here the second deck has it and the first does not.
    ASSERT_EQ(marked.userDeckList.size(), 2U);
    EXPECT_FALSE(marked.userDeckList[0].pvpFlg);
    EXPECT_TRUE(marked.userDeckList[1].pvpFlg);
    // The user owns only two decks by now, so the fourth cannot take the mark.
    EXPECT_EQ(Send(DeckSetPvpFlgRequest{.d = Deck::Default4}, m_Login).Error, ErrorCode::ORDER_INVALIDE);
}

TEST_F(DugoutHandlersTest, APreparedCollectorOwnsTheCardsHisRowAsksFor) {
    // The fixture's own account was prepared without this file. It is copied here, before the
    // collector is prepared, because that account's cards come from its row in the master data.
    std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                               ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    const LocalServer::Login collector = Server().PrepareAccount("collector");
    // Decks() asks for the fixture's account, so the call is written out with the collector's
    // login.
    DeckListResponse list;
    const auto message =
        Call(DeckListResponse::EntryPoint.partialUrl, Network::Message::Pack(Network::Api{}), collector);
    ASSERT_TRUE(message && Network::Message::Unpack(*message, list));
    EXPECT_EQ(list.list.size(), 150U);
    std::set<uint64_t> ids;
    for (const CardPtr& card : list.list) ids.insert(card->id);
    // As many different ids as entries: no owned card is listed twice.
    EXPECT_EQ(ids.size(), 150U);
}

TEST_F(DugoutHandlersTest, AnOrderSavedAsTheClientSendsItKeepsTheRotationsTurnInItsPlace) {
    // The client's records never name the next pitcher. The auto order moves every starter of the deck.
    const auto asTheClientSends = [](std::vector<UserCharaModifyModel> changes) {
        for (UserCharaModifyModel& change : changes) {
            // The copied vector still shares its deck records with the original. Each record is
            // copied before the flags are cleared, so the server's reply, which is passed in
            // below, stays as it was.
            change.d = std::make_shared<UserCharaDeckModel>(*change.d);
            change.d->leader = false;
            change.d->nextPitcher = false;
        }
        return changes;
    };
    // Gathers each card that is marked to pitch next, with its place. A list and not a single
    // card, so that a lost turn shows as none and a doubled one as two.
    const auto turns = [this] {
        std::vector<std::pair<uint64_t, Position>> next;
        for (const CardPtr& card : List()) {
            if (card->starter) next.emplace_back(card->id, card->d.front().position);
        }
        return next;
    };
    // The later checks mean something only if the turn starts at STARTER_1, the place that the
    // first change takes over.
    ASSERT_EQ(turns().size(), 1U);
    ASSERT_EQ(turns().front().second, Position::STARTER_1);
    const CardPtr farmStarter = At(10029);
    ASSERT_TRUE(farmStarter);
    ASSERT_EQ(Send(DeckModifyRequest{.d = Deck::Default1,
                                     .ucm = asTheClientSends({Move(farmStarter->id, Position::STARTER_1)})},
                   m_Login)
                  .Error,
              ErrorCode::NO_ERROR);
    // The request had nextPitcher set to false, so the server itself must hand the turn to the
    // card that now holds the place.
    EXPECT_EQ(turns(), (std::vector<std::pair<uint64_t, Position>>{{farmStarter->id, Position::STARTER_1}}))
        << "the card that takes the next starter's place takes his turn";
    const DeckAutoOrderResponse order =
        Send(DeckAutoOrderRequest{.d = Deck::Default1, .type = DeckAutoOrderRequest::AutoOrderType::Soul}, m_Login);
    ASSERT_EQ(order.Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(Send(DeckModifyRequest{.d = Deck::Default1, .ucm = asTheClientSends(order.ucm)}, m_Login).Error,
              ErrorCode::NO_ERROR);
    const auto next = turns();
    // The automatic order may put other cards in every starting place, so the test looks at the
    // place that has the turn and not at a certain card.
    ASSERT_EQ(next.size(), 1U) << "one starter pitches next";
    EXPECT_EQ(next.front().second, Position::STARTER_1);
}

TEST_F(DugoutHandlersTest, AutoOrderOfAFullFarmKeepsTheLeaderSoThatItCanBeSaved) {
    std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                               ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    // Two accounts with rows of their own in the master file. Each is handled with its own login,
    // as the fixture's helpers would ask about m_Login.
    for (const char* key : {"hoarder", "overfull"}) {
        const LocalServer::Login login = Server().PrepareAccount(key);
        // Taken before the first automatic order, so that all three types are held to the same
        // leader.
        const uint64_t leader = Send(UserRequest{}, login).user->leader->id;
        for (const auto type : {DeckAutoOrderRequest::AutoOrderType::Team, DeckAutoOrderRequest::AutoOrderType::Soul,
                                DeckAutoOrderRequest::AutoOrderType::Param}) {
            const DeckAutoOrderResponse reply = Send(DeckAutoOrderRequest{.d = Deck::Default1, .type = type}, login);
            ASSERT_EQ(reply.Error, ErrorCode::NO_ERROR) << key;
            // An order change that would drop the leader from the deck is refused, so an automatic
            // order without him could not be saved.
            EXPECT_NE(std::ranges::find(reply.ucm, leader, &UserCharaModifyModel::userCharaId), reply.ucm.end())
                << key << " " << static_cast<int>(type) << ": the leader keeps a place";
            // Sends the order back unchanged. It is stored when accepted, so the next type works
            // on the new deck.
            EXPECT_EQ(Send(DeckModifyRequest{.d = Deck::Default1, .ucm = reply.ucm}, login).Error, ErrorCode::NO_ERROR)
                << key << " " << static_cast<int>(type);
        }
    }
}

}  // namespace
}  // namespace Korvex::Server
