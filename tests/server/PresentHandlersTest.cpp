/*
 * Puts presents into a prepared player's box on the server side, accepts them with client
 * requests, and checks the answers against the account as it is read back. The two fixtures differ
 * in the account: one starts with room for what it is given, the other with a nearly full farm.
 * Either way the login from the constructor goes with each request, and a present has to be listed
 * before it can be accepted, since the accept call names ids that the list supplies. The last test
 * uses the same login for changes of name, club and comment and for opinions.
 */
#include <algorithm>

#include "engine/assets/PackedContent.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// The present box, the rank-ups it gives and the profile's changes, over the wire.
class PresentHandlersTest : public Testing::ServerTest {
protected:
    PresentHandlersTest() { m_Login = Server().PrepareAccount("試験太郎", 1); }

    // `count` is the amount inside one present and `times` the number of separate presents, so
    // Give(MONEY, 100, 10) makes ten entries of 100 and not one of 1,000.
    void Give(PresentType type, int64_t count, int times = 1, bool bulk = true) {
        for (int i = 0; i < times; ++i) {
            EXPECT_EQ(Server().GivePresent(
                          {.type = static_cast<int>(type), .count = count, .name = "贈り物", .bulkAccept = bulk}),
                      1);
        }
    }

    PresentListResponse Page(uint32_t page) { return Send(PresentListRequest{.page = page}, m_Login); }
    std::shared_ptr<UserModel> User() { return Send(UserRequest{}, m_Login).user; }

    LocalServer::Login m_Login;
};

TEST_F(PresentHandlersTest, APageAcceptTakesWhatItMayOnceAndThePagesFollowTheBox) {
    Give(PresentType::MONEY, 100, 10);
    Give(PresentType::GOLD, 7);
    // `bulk` stays true in this call, so the false flag expected in the list below has to come
    // from the server's rule for the type.
    Give(PresentType::CARD_PACK, 1);  // no bulk: a card pack is accepted on its own
    const int64_t moneyBefore = User()->money;

    const PresentListResponse first = Page(0);
    ASSERT_EQ(first.Error, ErrorCode::NO_ERROR);
    // 10 money + 1 gold + 1 card pack = 12 presents; at ten to a page that is two pages, the
    // second holding 2.
    EXPECT_EQ(first.userPresentNum, 12U);
    EXPECT_EQ(first.pageNumMax, 2U);
    ASSERT_EQ(first.userPresents.size(), 10U);
    EXPECT_EQ(Page(1).userPresents.size(), 2U);

    // The ids of both pages go into one call, so the accept is not limited to the page on show.
    std::vector<uint64_t> ids;
    for (const UserPresentModel& present : first.userPresents) ids.push_back(present.id);
    for (const UserPresentModel& present : Page(1).userPresents) {
        ids.push_back(present.id);
        if (present.type == PresentType::CARD_PACK) EXPECT_FALSE(present.bulkAcceptFlag);
    }
    const AcceptPresentResponse accepted = Send(AcceptPresentRequest{.ids = ids, .bulkAcceptFlag = true}, m_Login);
    ASSERT_EQ(accepted.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(accepted.acceptedIds.size(), 11U) << "the card pack waits";
    EXPECT_EQ(accepted.userPresentNum, 1U);
    ASSERT_TRUE(accepted.user);
    EXPECT_EQ(accepted.user->money, moneyBefore + 1000);
    // An absolute value, unlike the money above: it holds only while the prepared account starts
    // without gold.
    EXPECT_EQ(accepted.user->gold, 7);
    EXPECT_EQ(accepted.user->presentNum, 1);

    // The same call again, as after a lost answer, gives nothing twice and is answered as the first.
    const AcceptPresentResponse again = Send(AcceptPresentRequest{.ids = ids, .bulkAcceptFlag = true}, m_Login);
    // These presents have already left the box, so the same eleven ids can only come from the
    // answer given before.
    EXPECT_EQ(again.acceptedIds, accepted.acceptedIds);
    EXPECT_EQ(again.user->money, moneyBefore + 1000);
    // Read with a new request, because the repeated answer could show the old balance while the
    // stored one had grown.
    EXPECT_EQ(User()->money, moneyBefore + 1000);
    EXPECT_EQ(Page(0).pageNumMax, 1U);
}

/// A prepared player whose box is nearly full: 275 cards in the farm, 25 in the deck, a capacity of 300.
class FullBoxPresentTest : public Testing::ServerTest {
protected:
    FullBoxPresentTest() {
        // copy_file without options fails when the target exists, so the content directory must
        // not hold this file yet.
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        m_Login = Server().PrepareAccount("hoarder");
        // CardCount takes the user's id and not a login, so the id is fetched once here; m_Login
        // must be set first.
        m_UserId = Send(UserRequest{}, m_Login).user->id;
    }

    /// Gives a present and returns its id.
    uint64_t Give(PresentType type, uint64_t objectId, int64_t count) {
        EXPECT_EQ(Server().GivePresent(
                      {.type = static_cast<int>(type), .objectId = objectId, .count = count, .name = "贈り物"}),
                  1);
        // The id is not taken from GivePresent, so the box is read and the highest id taken as the
        // new one. This needs ids that grow and a new present that is on the page listed by
        // default; an empty list would give 0.
        const PresentListResponse box = Send(PresentListRequest{}, m_Login);
        uint64_t newest = 0;
        for (const UserPresentModel& present : box.userPresents) newest = std::max(newest, present.id);
        return newest;
    }
    AcceptPresentResponse Accept(std::vector<uint64_t> ids, bool bulk = false) {
        return Send(AcceptPresentRequest{.ids = std::move(ids), .bulkAcceptFlag = bulk}, m_Login);
    }

    LocalServer::Login m_Login;
    uint32_t m_UserId = 0;
};

TEST_F(FullBoxPresentTest, CardsThatWouldTakeTheFarmPastItsCapacityStayInTheBox) {
    // 26 players do not fit in the 25 places left; the money beside them is taken all the same.
    const uint64_t tooMany = Give(PresentType::CHARA, 10001, 26);
    const uint64_t money = Give(PresentType::MONEY, 0, 100);
    const AcceptPresentResponse alone = Accept({tooMany});
    // A present that does not fit is no error: the call succeeds and the id is missing from
    // acceptedIds.
    ASSERT_EQ(alone.Error, ErrorCode::NO_ERROR);
    // A present is taken whole or not at all: 25 of the 26 would fit, yet none is handed out.
    EXPECT_TRUE(alone.acceptedIds.empty());
    EXPECT_TRUE(alone.userCharaDatas.empty());
    const AcceptPresentResponse page = Accept({tooMany, money}, true);
    ASSERT_EQ(page.Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(page.acceptedIds, std::vector<uint64_t>{money});
    EXPECT_EQ(page.userPresentNum, 1U);
    // CardCount includes the deck: 275 in the farm + 25 in the deck = 300, unchanged by the
    // refusal.
    EXPECT_EQ(Server().CardCount(m_UserId), 300);

    // 25 fill the farm exactly, the deck's cards not counted; after them not even a material fits.
    const uint64_t exact = Give(PresentType::CHARA, 10001, 25);
    const AcceptPresentResponse filled = Accept({exact});
    EXPECT_EQ(filled.acceptedIds, std::vector<uint64_t>{exact});
    EXPECT_EQ(filled.userCharaDatas.size(), 25U);
    // 300 + 25 = 325 cards, of which 300 are in the farm, exactly its capacity.
    EXPECT_EQ(Server().CardCount(m_UserId), 325);
    const uint64_t material = Give(PresentType::EVOLVE_MATERIAL, 9901001, 1);
    EXPECT_TRUE(Accept({material}).acceptedIds.empty());
    EXPECT_EQ(Server().CardCount(m_UserId), 325);
    const PresentListResponse left = Send(PresentListRequest{}, m_Login);
    // The 26 players and the material remain.
    EXPECT_EQ(left.userPresentNum, 2U) << "nothing refused is lost";
}

TEST_F(PresentHandlersTest, ExperienceRaisesTheRankAndEachRanksRewardIsGivenOnce) {
    const std::shared_ptr<UserModel> before = User();
    ASSERT_EQ(before->level, 1);
    Give(PresentType::EXPERIENCE, 300);
    const std::vector<UserPresentModel> page = Page(0).userPresents;
    ASSERT_EQ(page.size(), 1U);
    EXPECT_EQ(page[0].params, "0,300");
    const AcceptPresentResponse accepted = Send(AcceptPresentRequest{.ids = {page[0].id}}, m_Login);
    ASSERT_TRUE(accepted.user);
    EXPECT_EQ(accepted.user->experience, 300);
    // 300 lies between rank 3's start at 250 and rank 4's at 450, so one present climbs two ranks,
    // and both rewards are due.
    EXPECT_EQ(accepted.user->level, 3);
    // Ranks 2 and 3 give 1,000 and 1,500; rank 3 starts at 250 and rank 4 at 450.
    EXPECT_EQ(accepted.user->money, before->money + 2500);
    // Progress counts from the start of the rank: 300 - 250 = 50, out of 450 - 250 = 200.
    EXPECT_EQ(accepted.user->levelExperience, 50);
    EXPECT_EQ(accepted.user->levelRequiredExperience, 200);

    Give(PresentType::EXPERIENCE, 100);
    // The first present has left the box, so index 0 is the new one; at() throws on an empty page
    // instead of reading past its end. The total becomes 400, still short of 450.
    const AcceptPresentResponse more = Send(AcceptPresentRequest{.ids = {Page(0).userPresents.at(0).id}}, m_Login);
    EXPECT_EQ(more.user->level, 3);
    EXPECT_EQ(more.user->money, before->money + 2500) << "no rank reached, no reward";
}

TEST_F(PresentHandlersTest, ExperienceStopsAtTheHighestRank) {
    // Far beyond the table, yet still within a signed 32-bit integer, whose limit is
    // 2,147,483,647.
    Give(PresentType::EXPERIENCE, 2'000'000'000);
    const AcceptPresentResponse accepted = Send(AcceptPresentRequest{.ids = {Page(0).userPresents.at(0).id}}, m_Login);
    ASSERT_TRUE(accepted.user);
    // Taken from the answer, so that the test holds for a longer rank table too.
    const int top = accepted.user->level;
    EXPECT_GE(top, 50) << "every rank of the table reached";
    EXPECT_EQ(accepted.user->levelRequiredExperience, 0) << "no rank above it";
    EXPECT_EQ(accepted.user->levelExperience, 0) << "no experience kept past its start";
    Give(PresentType::EXPERIENCE, 100);
    const AcceptPresentResponse more = Send(AcceptPresentRequest{.ids = {Page(0).userPresents.at(0).id}}, m_Login);
    // The total itself stops at the top rank's start, so another 100 leaves it as it was.
    EXPECT_EQ(more.user->experience, accepted.user->experience);
    EXPECT_EQ(more.user->level, top);
}

TEST_F(PresentHandlersTest, TheProfileRefusesBannedWordsAndClosedClubsAndKeepsTheRest) {
    // The accepted name comes last, so the profile read after the loop must show that one.
    const struct {
        const char* name;
        ErrorCode expected;
    } names[] = {{"公式スタッフ", ErrorCode::USER_NAME_NGWORD},
                 {"ADMINさん", ErrorCode::USER_NAME_NGWORD},
                 {"あ", ErrorCode::USER_NAME_SHORT},
                 {"新しい名前", ErrorCode::NO_ERROR}};
    for (const auto& row : names) {
        EXPECT_EQ(Send(UserNameChangeRequest{.name = row.name}, m_Login).Error, row.expected) << row.name;
    }
    EXPECT_EQ(User()->name, "新しい名前");
    EXPECT_EQ(Send(UserTeamNameChangeRequest{.teamName = "運営チーム"}, m_Login).Error,
              ErrorCode::USER_TEAM_NAME_NGWORD);
    EXPECT_EQ(Send(UserCommentChangeRequest{.comment = "よろしく"}, m_Login).user->appealComment, "よろしく");

    const UserSelectTeamListResponse teams = Send(UserSelectTeamListRequest{}, m_Login);
    ASSERT_EQ(teams.teamConditions.size(), 12U);
    for (const TeamConditionModel& team : teams.teamConditions) {
        // Open only for the club that the player already has, which is why the change to another
        // is refused below.
        EXPECT_EQ(team.isOpen, team.teamId == Baseball::Team::FOXES) << Engine::EnumName(team.teamId);
    }
    const UserTeamChangeResponse refused = Send(UserTeamChangeRequest{.teamId = Baseball::Team::OWLS}, m_Login);
    EXPECT_EQ(refused.Error, ErrorCode::USER_CHANGE_TEAM_INVALID);
    // The refusal must leave the stored club alone, so it is read back from the profile.
    EXPECT_EQ(User()->teamId, Baseball::Team::FOXES);

    EXPECT_EQ(Send(OpinionRequest{.msg = ""}, m_Login).Error, ErrorCode::INVALID_FORMAT);
    EXPECT_EQ(Send(OpinionRequest{.msg = "楽しく遊んでいます"}, m_Login).Error, ErrorCode::NO_ERROR);
}

}  // namespace
}  // namespace Korvex::Server
