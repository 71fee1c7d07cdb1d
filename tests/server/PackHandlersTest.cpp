/*
 * Drives the pack requests of a running server and checks both the answers and what the state
 * database then holds. A test logs in to a prepared account, reads the pack info, sends requests
 * built from it and reads the info or the user again to see what changed. Two helpers look past
 * the wire and count cards directly in the database file. Purchases carry the gold the client last
 * saw, so each request has to follow on from the balance left by the one before. League matches
 * and presents are the two ways in which packs and scout points arrive here.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <set>

#include "engine/assets/PackedContent.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/cards/PackMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// Card packs and scout men over the wire.
class PackHandlersTest : public Testing::ServerTest {
protected:
    // copy_file throws if the source is missing or the target already exists, so a fixture without
    // this file fails before the test body runs.
    PackHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    PackInfoResponse Info(const LocalServer::Login& login) { return Send(PackInfoRequest{}, login); }
    std::shared_ptr<UserModel> User(const LocalServer::Login& login) { return Send(UserRequest{}, login).user; }

    /// The ids of the cards that the state holds for the user, read beside the running server.
    std::set<uint64_t> OwnedCards(const LocalServer::Login& login) {
        // A second, read-only connection sees what the server has committed and cannot change it.
        // It is opened anew on each call, so two calls around a request give the state before and
        // after.
        SQLite::Database database(StateDirectory() / StateDatabase::kFileName, SQLite::OPEN_READONLY);
        SQLite::Statement rows(database, "SELECT id FROM cards WHERE user_id = ?");
        // SQLite integers are signed 64-bit, so ids are cast to int64_t on the way in and back to
        // uint64_t on the way out, which keeps every bit. The user id itself comes from a request
        // to the server.
        rows.bind(1, static_cast<int64_t>(User(login)->id));
        std::set<uint64_t> ids;
        while (rows.executeStep()) ids.insert(static_cast<uint64_t>(rows.getColumn(0).getInt64()));
        return ids;
    }

    /// How many of the user's cards have no place in any of his decks.
    int FarmCount(const LocalServer::Login& login) {
        SQLite::Database database(StateDirectory() / StateDatabase::kFileName, SQLite::OPEN_READONLY);
        // The subquery takes places in all decks, so a card that stands in any one of them is left
        // out, and a card in two decks is not subtracted twice. ?1 stands in both places and is
        // bound once.
        SQLite::Statement row(database,
                              "SELECT count(*) FROM cards WHERE user_id = ?1 AND id NOT IN "
                              "(SELECT card_id FROM deck_places WHERE user_id = ?1)");
        row.bind(1, static_cast<int64_t>(User(login)->id));
        // A count(*) without GROUP BY yields exactly one row even for a user without cards, so the
        // column can be read without testing the step.
        row.executeStep();
        return row.getColumn(0).getInt();
    }

    // Finds the slot whose scout man works on a pack. packId is the id of the user's own pack
    // (UserCardPackModel::id), not the master id such as 101 or 203. The result is null when no
    // slot has the pack; otherwise it points into the list inside info and lives no longer than
    // that list.
    static const UserPackOpenerModel* OpenerOf(const PackInfoResponse& info, uint64_t packId) {
        const auto found = std::ranges::find(info.userPackOpeners, packId, &UserPackOpenerModel::userCardPackId);
        return found != info.userPackOpeners.end() ? &*found : nullptr;
    }

    /// Plays a league match against the computer-run user that the matching hands out, and reports its result.
    BattlePvpResultResponse PlayMatch(const LocalServer::Login& login, int win) {
        // The matching may answer without a room or with one that still waits, so it is polled
        // until a room is ready, ten times at most.
        for (int poll = 0; poll < 10; ++poll) {
            const BattleMatchingAutoResponse room = Send(BattleMatchingAutoRequest{}, login);
            if (!room.quickRoom || room.quickRoom->IsWaiting()) continue;
            // The sign of win decides the last two arguments: 1 passes 1 and 0, -1 passes 0 and 1,
            // and 0 would pass 0 and 0. The same win goes into the reported result, so the match
            // and its report agree.
            PlayAgainstComputer(login, *room.quickRoom, win > 0 ? 1 : 0, win < 0 ? 1 : 0);
            return Send(BattlePvpResultRequest{{.toUserId = room.quickRoom->targetCpuUserId, .win = win}}, login);
        }
        // A fatal assertion needs a function that returns void, so the failure is only recorded
        // here and the caller goes on with an empty response.
        ADD_FAILURE() << "no room after 10 polls";
        return {};
    }
};

TEST_F(PackHandlersTest, ANewPlayerHasElevenScoutMenSlotsThreePackSlotsAndHisClubsPackUnderTheUnlimitedOne) {
    const LocalServer::Login login = Server().PrepareAccount("試験太郎", 3);
    const PackInfoResponse info = Info(login);
    ASSERT_EQ(info.Error, ErrorCode::NO_ERROR);
    ASSERT_GE(info.userPackOpeners.size(), 11U);
    // A set drops duplicates, so if two slots shared an id or an order number, its set would be
    // smaller than the list. Comparing the sizes below therefore proves that the values are
    // distinct.
    std::set<uint64_t> ids;
    std::set<int> numbers;
    for (const UserPackOpenerModel& opener : info.userPackOpeners) {
        ids.insert(opener.id);
        numbers.insert(opener.orderNumber);
    }
    EXPECT_EQ(ids.size(), info.userPackOpeners.size());
    EXPECT_EQ(numbers.size(), info.userPackOpeners.size());
    EXPECT_EQ(info.userPackOpeners.front().orderNumber, 0);
    // A limitCount of -1 marks the unlimited scout man; the limited ones count their uses down
    // from 3, and 0 means that none is there.
    EXPECT_EQ(info.userPackOpeners.front().limitCount, -1);

    ASSERT_EQ(info.userCardPacks.size(), 1U);
    const UserCardPackModel& pack = info.userCardPacks.front();
    EXPECT_EQ(pack.packId, 203U) << "the club's own pack";
    EXPECT_LT(pack.id, 1000U) << "pack ids stay small";
    EXPECT_EQ(pack.displayOrder, 0);
    // restPoint is what the pack still lacks, not what it has gathered: it starts at 30 here, and
    // a pack can be opened at 0.
    EXPECT_EQ(pack.restPoint, 30);
    ASSERT_TRUE(OpenerOf(info, pack.id));
    EXPECT_EQ(OpenerOf(info, pack.id)->orderNumber, 0);
    EXPECT_EQ(User(login)->packMaxNum, 3);
    // The first info request may create the slots, so a second one has to find the same number and
    // add none.
    EXPECT_EQ(Info(login).userPackOpeners.size(), info.userPackOpeners.size()) << "the slots are made once";
}

TEST_F(PackHandlersTest, OpeningAReadyPackGivesThreeOwnedCardsRarestLastAndSpendsAUse) {
    const LocalServer::Login login = Server().PrepareAccount("packready");
    const PackInfoResponse info = Info(login);
    // A pack that lacks no more points is ready to open. The prepared account has one, and the
    // assertion below guards the iterator before it is used.
    const auto ready = std::ranges::find(info.userCardPacks, 0, &UserCardPackModel::restPoint);
    ASSERT_NE(ready, info.userCardPacks.end());
    // The slot is copied, so its order number stays at hand for both open requests below.
    const UserPackOpenerModel opener = *OpenerOf(info, ready->id);
    ASSERT_EQ(opener.limitCount, 3) << "the club's pack holds the unlimited scout man, so a limited one came";
    const size_t cardsBefore = OwnedCards(login).size();

    const PackOpenPackResponse opened = Send(PackOpenPackRequest{.openerNumber = opener.orderNumber}, login);
    ASSERT_EQ(opened.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(opened.charaPackResult);
    const CardList& drawn = opened.charaPackResult->ucdms;
    ASSERT_EQ(drawn.size(), 3U);
    // The order is ascending by rarity and equal neighbours pass, so rarities 1, 1, 3 are accepted
    // and 1, 3, 1 are not.
    EXPECT_TRUE(std::ranges::is_sorted(drawn, {}, [](const CardPtr& card) { return card->c->rarity; }));
    // uprs lists the cards that went to the present box for want of room; this account has room
    // for all three.
    EXPECT_TRUE(opened.charaPackResult->uprs.empty());
    EXPECT_EQ(opened.exchangePackId, 0);
    ASSERT_TRUE(opened.userPackOpener);
    // One use is spent, from 3 to 2, and the pack id of 0 below shows that the scout man is free
    // for another pack.
    EXPECT_EQ(opened.userPackOpener->limitCount, 2);
    EXPECT_EQ(opened.userPackOpener->userCardPackId, 0U);

    const std::set<uint64_t> owned = OwnedCards(login);
    EXPECT_EQ(owned.size(), cardsBefore + 3);
    // The ids in the answer are looked up in the database, so an answer that shows cards which
    // were not stored fails here.
    for (const CardPtr& card : drawn) EXPECT_TRUE(owned.contains(card->id)) << card->c->name << " is owned";
    const PackInfoResponse after = Info(login);
    EXPECT_EQ(after.userCardPacks.size(), info.userCardPacks.size() - 1);
    // The same call again, as after a lost answer, is answered as the first and opens nothing more.
    const PackOpenPackResponse again = Send(PackOpenPackRequest{.openerNumber = opener.orderNumber}, login);
    ASSERT_EQ(again.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(again.charaPackResult);
    ASSERT_EQ(again.charaPackResult->ucdms.size(), 3U);
    // Equal ids show that the first draw is answered again. A second draw would bring new ids and
    // raise the count below to six more than before instead of three.
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(again.charaPackResult->ucdms[i]->id, drawn[i]->id);
    EXPECT_EQ(OwnedCards(login).size(), cardsBefore + 3);
}

TEST_F(PackHandlersTest, APackThatLacksScoutPointsOrAnEmptyScoutManCannotBeOpened) {
    const LocalServer::Login login = Server().PrepareAccount("試験太郎", 1);
    // Slot 0 has the club's pack, which still lacks points, and slot 5 has no pack. Slot 99 tries
    // a number far beyond the slots a new player gets.
    EXPECT_EQ(Send(PackOpenPackRequest{.openerNumber = 0}, login).Error, ErrorCode::ERROR);
    EXPECT_EQ(Send(PackOpenPackRequest{.openerNumber = 5}, login).Error, ErrorCode::ERROR);
    EXPECT_EQ(Send(PackOpenPackRequest{.openerNumber = 99}, login).Error, ErrorCode::ERROR);
    // A refused opening must not use up the pack, so the one the account began with is still
    // there.
    EXPECT_EQ(Info(login).userCardPacks.size(), 1U);
}

TEST_F(PackHandlersTest, PurchasesCheckTheGoldTheClientSawAndThePrice) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const PackInfoResponse info = Info(login);
    const int gold = User(login)->gold;
    ASSERT_EQ(gold, 500);

    struct Case {
        const char* what;
        int nowGold;
        int openerNumber;
        ErrorCode error;
    };
    // With 500 gold, the first case claims 499 and is refused for the stale balance. The other two
    // send the true balance, so their plain ERROR can come only from the slot and not from the
    // gold check.
    for (const Case& refused : {Case{"stale gold", gold - 1, 1, ErrorCode::GOLD_POSSESSION_ERROR},
                                Case{"the unlimited slot", gold, 0, ErrorCode::ERROR},
                                Case{"a slot that does not exist", gold, 40, ErrorCode::ERROR}}) {
        EXPECT_EQ(
            Send(PackAddOpenerRequest{.nowGold = refused.nowGold, .openerNumber = refused.openerNumber}, login).Error,
            refused.error)
            << refused.what;
    }
    EXPECT_EQ(User(login)->gold, gold) << "a refused purchase spends nothing";

    const PackAddOpenerResponse one = Send(PackAddOpenerRequest{.nowGold = gold, .openerNumber = 1}, login);
    ASSERT_EQ(one.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(one.currentGold);
    // The price is read from the info response, so a change of price in the master tables does not
    // break the test.
    EXPECT_EQ(static_cast<int>(one.currentGold->gold), gold - info.openerGold);
    EXPECT_EQ(one.userPackOpeners[1].limitCount, 3);
    // The balance sent is the one left after the purchase. Sending the old 500 would give
    // GOLD_POSSESSION_ERROR and hide the check for a taken slot.
    EXPECT_EQ(Send(PackAddOpenerRequest{.nowGold = gold - info.openerGold, .openerNumber = 1}, login).Error,
              ErrorCode::ERROR)
        << "the slot is taken";

    const int left = gold - info.openerGold;
    // Nine slots are bought in one request and paid for together. With the single purchase above,
    // ten prices are gone from the 500 gold by the end of it.
    const PackAddOpenersResponse ten =
        Send(PackAddOpenersRequest{.nowGold = left, .openerNumbers = {2, 3, 4, 5, 6, 7, 8, 9, 10}}, login);
    ASSERT_EQ(ten.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(static_cast<int>(ten.currentGold->gold), left - 9 * info.openerGold);

    int nowGold = left - 9 * info.openerGold;
    // The client names the number of slots it has and gets one more: the first round sends 3 and
    // expects 4, the second sends 4 and expects 5.
    for (int slots = 4; slots <= 5; ++slots) {
        const UserAddPackMaxNumResponse larger =
            Send(UserAddPackMaxNumRequest{.nowGold = nowGold, .nowPackMaxNum = slots - 1}, login);
        ASSERT_EQ(larger.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(larger.packMaxNum, slots);
        EXPECT_EQ(larger.gold, nowGold - info.addPackMaxGold);
        // The next request has to name the balance the server now holds, so it is carried over
        // from the answer.
        nowGold = larger.gold;
    }
    // The balance is current here as well, so the plain ERROR comes from the upper limit and not
    // from a stale amount.
    EXPECT_EQ(Send(UserAddPackMaxNumRequest{.nowGold = nowGold, .nowPackMaxNum = 5}, login).Error, ErrorCode::ERROR)
        << "five slots at most";
}

TEST_F(PackHandlersTest, TooLittleGoldIsRefused) {
    const LocalServer::Login login = Server().PrepareAccount("試験太郎", 1);
    // A claimed balance of 0 matches what the new player has, so the request passes the check for
    // stale gold and is refused for the price itself.
    EXPECT_EQ(Send(PackAddOpenerRequest{.nowGold = 0, .openerNumber = 1}, login).Error, ErrorCode::GOLD_NOT_ENOUGH);
    EXPECT_EQ(Send(UserAddPackMaxNumRequest{.nowGold = 0, .nowPackMaxNum = 3}, login).Error,
              ErrorCode::GOLD_NOT_ENOUGH);
    EXPECT_EQ(User(login)->packMaxNum, 3);
}

TEST_F(PackHandlersTest, TheTutorialScoutManIsGivenOnceAndTheTimeLimitCheckTakesPackZero) {
    const LocalServer::Login login = Server().PrepareAccount("試験太郎", 1);
    const PackAddTutorialOpenerResponse first = Send(PackAddTutorialOpenerRequest{.openerNumber = 1}, login);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(first.userPackOpeners[1].limitCount, 3);
    // The second call succeeds but gives nothing: slot 2 still has 0 uses. A client that repeats
    // the tutorial step thus gets no error and no second gift.
    const PackAddTutorialOpenerResponse again = Send(PackAddTutorialOpenerRequest{.openerNumber = 2}, login);
    ASSERT_EQ(again.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(again.userPackOpeners[2].limitCount, 0) << "no second free scout man";

    // Id 0 names no pack, yet it is answered as not expired. An id that the tables do not know,
    // such as 9999, is still an error.
    const PackCheckPackResponse zero = Send(PackCheckPackRequest{.packId = 0}, login);
    EXPECT_EQ(zero.Error, ErrorCode::NO_ERROR);
    EXPECT_FALSE(zero.isExpired);
    EXPECT_EQ(Send(PackCheckPackRequest{.packId = 101}, login).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(PackCheckPackRequest{.packId = 9999}, login).Error, ErrorCode::ERROR);
}

TEST_F(PackHandlersTest, PlayersThatFindNoRoomGoToThePresentBox) {
    const LocalServer::Login login = Server().PrepareAccount("packready");
    // Fill the user's farm up to his capacity with a present of cards: the capacity counts the cards outside his deck
    // (he has one).
    const std::shared_ptr<UserModel> user = User(login);
    // Only cards outside the decks take up room. With a capacity of 100 and one card in the farm,
    // 99 more fill it exactly, and the next card drawn has no place.
    const int room = user->maxCapacity - FarmCount(login);
    ASSERT_GT(room, 0);
    ASSERT_EQ(Server().GivePresent(
                  {.type = static_cast<int>(PresentType::CHARA), .objectId = 10001, .count = room, .name = "選手"}),
              1);
    const PresentListResponse box = Send(PresentListRequest{}, login);
    // The cards count against the capacity once the present is accepted; while it waits in the
    // box, the farm is not yet full.
    ASSERT_EQ(Send(AcceptPresentRequest{.ids = {box.userPresents.front().id}}, login).Error, ErrorCode::NO_ERROR);

    const PackInfoResponse info = Info(login);
    const auto ready = std::ranges::find(info.userCardPacks, 0, &UserCardPackModel::restPoint);
    const PackOpenPackResponse opened =
        Send(PackOpenPackRequest{.openerNumber = OpenerOf(info, ready->id)->orderNumber}, login);
    ASSERT_EQ(opened.Error, ErrorCode::NO_ERROR);
    // ucdms still shows all three cards drawn, and uprs names those of them that went to the box,
    // which here is all of them.
    EXPECT_EQ(opened.charaPackResult->ucdms.size(), 3U);
    EXPECT_EQ(opened.charaPackResult->uprs.size(), 3U);
    EXPECT_EQ(opened.charaPackResult->presentNum, 3);
    // A player sent to the present box is shown as the card he will be: his parameters and level cap, not a bare
    // name.
    for (const CardPtr& sent : opened.charaPackResult->uprs) {
        ASSERT_TRUE(sent->c && sent->p);
        EXPECT_EQ(sent->level, 1);
        EXPECT_EQ(sent->maxLevel, sent->c->maxLevel);
        EXPECT_GT(sent->maxLevel, 0);
    }
    const PresentListResponse sent = Send(PresentListRequest{}, login);
    // The present of cards was accepted and is gone, so the three that remain are the drawn
    // players, one present for each card.
    EXPECT_EQ(sent.userPresentNum, 3U);
    EXPECT_EQ(sent.userPresents.front().name, "カードパックの選手");
}

TEST_F(PackHandlersTest, AWonPackWithoutASlotOpensAtOnceForGoldOrGoesOnce) {
    const LocalServer::Login login = Server().PrepareAccount("packwon");
    // Packs won without a slot are kept in one string, separated by commas, with the pack id
    // before the colon. Taking 103 out leaves "101:0", and taking 101 out as well leaves an empty
    // string.
    EXPECT_EQ(User(login)->lastGotPackId, "103:0,101:0");
    const PackInfoResponse info = Info(login);
    const size_t owned = OwnedCards(login).size();

    // The account has 100 gold, so a claim of 99 is stale and is refused before any pack is
    // opened.
    EXPECT_EQ(Send(PackAddPackRequest{.cardPackId = 103, .nowGold = 99}, login).Error,
              ErrorCode::GOLD_POSSESSION_ERROR);
    EXPECT_EQ(Send(PackAddPackRequest{.cardPackId = 104, .nowGold = 100}, login).Error, ErrorCode::ERROR)
        << "no such pack was won";
    const PackAddPackResponse opened = Send(PackAddPackRequest{.cardPackId = 103, .nowGold = 100}, login);
    ASSERT_EQ(opened.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(opened.gold, 100 - info.openGold);
    ASSERT_TRUE(opened.charaPackResult);
    EXPECT_EQ(opened.charaPackResult->ucdms.size(), 3U);
    EXPECT_EQ(opened.lastGotPackId, "101:0");
    EXPECT_EQ(OwnedCards(login).size(), owned + 3);
    // The new balance is sent, so the refusal comes from the pack no longer being in the list and
    // not from stale gold.
    EXPECT_EQ(Send(PackAddPackRequest{.cardPackId = 103, .nowGold = opened.gold}, login).Error, ErrorCode::ERROR)
        << "opened once";

    const PackGarbagePackResponse released = Send(PackGarbagePackRequest{.cardPackId = 101}, login);
    ASSERT_EQ(released.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(released.lastGotPackId, "");
    // A pack let go has left the list too, so a second release finds nothing and is an error.
    EXPECT_EQ(Send(PackGarbagePackRequest{.cardPackId = 101}, login).Error, ErrorCode::ERROR);
    EXPECT_EQ(User(login)->gold, opened.gold) << "letting a pack go costs nothing";
}

TEST_F(PackHandlersTest, MatchPointsReachOnlyScoutedPacksAndAWonPackTakesAFreeSlotOrWaits) {
    const LocalServer::Login login = Server().PrepareAccount("packready");
    const PackInfoResponse before = Info(login);
    ASSERT_EQ(before.userCardPacks.size(), 2U);
    // The front pack is the one still gathering points; the account's other pack is ready. It is
    // copied so that its points before the match can be compared with those after it.
    const UserCardPackModel club = before.userCardPacks.front();
    ASSERT_GT(club.restPoint, 0);

    const BattlePvpResultResponse won = PlayMatch(login, 1);
    ASSERT_EQ(won.Error, ErrorCode::NO_ERROR);
    ASSERT_EQ(won.newCardPacks.size(), 1U);
    // newCardPacks names the pack won by its master id, while newUserCardPacks holds the user's
    // own pack made from it, and that one only when a slot was free.
    EXPECT_EQ(won.newCardPacks.front().id, 101);
    ASSERT_EQ(won.newUserCardPacks.size(), 1U) << "a slot is free";
    const UserCardPackModel bronze = won.newUserCardPacks.front();
    // The places count from 0, so 2 is the third place, behind the two packs the account already
    // had.
    EXPECT_EQ(bronze.displayOrder, 2);
    EXPECT_EQ(bronze.restPoint, 30) << "the pack won gathers nothing of the match that won it";
    const auto clubAfter = std::ranges::find(won.userCardPacks, club.id, &UserCardPackModel::id);
    ASSERT_NE(clubAfter, won.userCardPacks.end());
    // A match gives 30 points and the rest stops at 0: a pack that lacked 20 ends at 0, and one
    // that lacked 45 would end at 15.
    EXPECT_EQ(clubAfter->restPoint, std::max(0, club.restPoint - 30));
    EXPECT_FALSE(OpenerOf(Info(login), bronze.id)) << "no scout man was free for the new pack";

    // A loss gives points again, to the scouted packs only: the new pack waits without a scout man.
    const BattlePvpResultResponse lost = PlayMatch(login, -1);
    EXPECT_TRUE(lost.newCardPacks.empty());
    const auto bronzeAfter = std::ranges::find(lost.userCardPacks, bronze.id, &UserCardPackModel::id);
    ASSERT_NE(bronzeAfter, lost.userCardPacks.end());
    EXPECT_EQ(bronzeAfter->restPoint, 30);

    // With every slot taken, a pack won waits to be opened at once or let go.
    const BattlePvpResultResponse full = PlayMatch(login, 1);
    ASSERT_EQ(full.newCardPacks.size(), 1U);
    EXPECT_TRUE(full.newUserCardPacks.empty());
    // The third pack took the last free slot after the first win, so this win adds no user pack
    // and its id goes into the waiting list instead.
    EXPECT_EQ(Info(login).userCardPacks.size(), 3U);
    EXPECT_EQ(User(login)->lastGotPackId, "101:0");
}

TEST_F(PackHandlersTest, PackPresentsGivePacksOpenedPacksScoutPointsAndScoutMen) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const UserCardPackModel club = Info(login).userCardPacks.front();
    // Gives one present, reads the box and accepts the newest entry. The list comes newest first,
    // so an older present left in the box does not get in the way.
    const auto accept = [&](PresentType type, uint64_t objectId, int64_t count) {
        EXPECT_EQ(Server().GivePresent({.type = static_cast<int>(type),
                                        .objectId = objectId,
                                        .count = count,
                                        .name = "贈り物",
                                        .bulkAccept = false}),
                  1);
        const PresentListResponse box = Send(PresentListRequest{}, login);
        EXPECT_FALSE(box.userPresents.empty());
        return Send(AcceptPresentRequest{.ids = {box.userPresents.front().id}}, login);
    };

    // Points given go to a pack that has a scout man: a pack that lacked 30 lacks 18 after these
    // 12.
    const AcceptPresentResponse points = accept(PresentType::SCOUT_POINT, 0, 12);
    EXPECT_EQ(points.acceptedIds.size(), 1U);
    EXPECT_EQ(points.sp, 12);
    ASSERT_EQ(points.userCardPacks.size(), 1U);
    EXPECT_EQ(points.userCardPacks.front().restPoint, club.restPoint - 12) << "the club pack has the scout man";

    const AcceptPresentResponse pack = accept(PresentType::CARD_PACK, 102, 1);
    ASSERT_EQ(pack.addCardPacks.size(), 1U);
    // packId is the master id that was given; id, used below to look for a scout man, is the
    // user's own number for the pack.
    EXPECT_EQ(pack.addCardPacks.front().packId, 102U);
    EXPECT_FALSE(OpenerOf(Info(login), pack.addCardPacks.front().id)) << "no scout man is free";

    // A scout man given goes to the pack that waits.
    const AcceptPresentResponse scout = accept(PresentType::SCOUTMAN, 0, 1);
    EXPECT_EQ(scout.acceptedIds.size(), 1U);
    const UserPackOpenerModel* hired = OpenerOf(Info(login), pack.addCardPacks.front().id);
    ASSERT_TRUE(hired);
    EXPECT_GT(hired->limitCount, 0);

    const size_t cardsBefore = OwnedCards(login).size();
    // This kind is opened as it is accepted, so the answer already has the drawn cards and no slot
    // or scout man is needed. The count in the database proves that they were stored.
    const AcceptPresentResponse opened = accept(PresentType::PRESENT_CARD_PACK, 101, 1);
    ASSERT_EQ(opened.charaPackResults.size(), 1U);
    ASSERT_EQ(opened.cardPacks.size(), 1U);
    EXPECT_EQ(opened.cardPacks.front().id, 101);
    EXPECT_EQ(opened.charaPackResults.front().ucdms.size(), 3U);
    EXPECT_EQ(OwnedCards(login).size(), cardsBefore + 3);

    // Points with no pack under a scout man, or scout men with no slot, stay in the box.
    EXPECT_EQ(accept(PresentType::SCOUTMAN, 0, 20).acceptedIds.size(), 0U);
}

}  // namespace
}  // namespace Korvex::Server
