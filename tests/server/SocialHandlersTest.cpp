/*
 * Checks what players see of one another on a local server: rankings, follows, searches, the last
 * sign-in, the weekly reward and message threads. Both fixtures put the test master file into the
 * server's content directory, and the tests then prepare named accounts and send requests under
 * their logins. What one player does is mostly checked through another's answers, so the login
 * passed to Send decides whose view is tested. Counts and flags depend on the requests before
 * them, and the steps of a test cannot be reordered freely.
 */
#include <algorithm>

#include "engine/assets/PackedContent.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/net/api/social/FriendMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// Follows and rankings between prepared players and the computer-run users.
class SocialHandlersTest : public Testing::ServerTest {
protected:
    // Without options, copy_file throws if the target already exists, so the content directory
    // must not hold this file before the fixture is built.
    SocialHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }

    // Costs a request at each use, and that request counts as a call by the player: after the
    // clock has moved, it can move his last sign-in too.
    uint32_t IdOf(const LocalServer::Login& login) { return Send(UserRequest{}, login).user->id; }
};

TEST_F(SocialHandlersTest, TheRankingHasFourListsAndEveryListedUserInUsers) {
    const LocalServer::Login login = Server().PrepareAccount("weeklyranker");
    const BattleRankingListResponse ranking = Send(BattleRankingListRequest{}, login);
    ASSERT_EQ(ranking.Error, ErrorCode::NO_ERROR);
    EXPECT_FALSE(ranking.bestRanking.empty());
    EXPECT_FALSE(ranking.soulRanking.empty());
    // The part around the player holds him, ranked as the top list counts.
    const auto mine = std::ranges::find(ranking.userRanking, IdOf(login), &UserPvpStatusModel::userId);
    // Fatal, because the next line reads through the iterator.
    ASSERT_NE(mine, ranking.userRanking.end());
    EXPECT_GT(mine->ranking, 0U);
    EXPECT_NE(std::ranges::find(ranking.userSoulRanking, IdOf(login), &UserPvpStatusModel::userId),
              ranking.userSoulRanking.end());
    // Starts at 1 to compare each row with the one before it, which also suits an empty list.
    // Equal fan counts are allowed, but places still run on without a gap: the row at index 1 is
    // second even when it ties with the first.
    for (size_t i = 1; i < ranking.bestRanking.size(); ++i) {
        EXPECT_GE(ranking.bestRanking[i - 1].fanCount, ranking.bestRanking[i].fanCount);
        EXPECT_EQ(ranking.bestRanking[i].ranking, i + 1);
    }
    // Pointers let one loop walk both lists without copying them. The soul lists have another row
    // type and need a loop of their own. The users are keyed by the id written as text.
    for (const auto* list : {&ranking.bestRanking, &ranking.userRanking}) {
        for (const UserPvpStatusModel& row : *list) EXPECT_TRUE(ranking.users.Find(std::to_string(row.userId)));
    }
    for (const auto* list : {&ranking.soulRanking, &ranking.userSoulRanking}) {
        for (const SoulRankingsModel& row : *list) EXPECT_TRUE(ranking.users.Find(std::to_string(row.userId)));
    }
}

TEST_F(SocialHandlersTest, AFollowShowsOnBothSidesAndIsUndoneByEither) {
    const LocalServer::Login first = Server().PrepareAccount("veteran");
    const LocalServer::Login second = Server().PrepareAccount("regionleague");
    EXPECT_EQ(Send(FriendFollowRequest{.toUserId = IdOf(second)}, first).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(FriendFollowRequest{.toUserId = IdOf(second)}, first).Error, ErrorCode::FRIEND_ALREADY_FOLLOWED);
    // Following oneself gets the same answer as following a user who does not exist.
    EXPECT_EQ(Send(FriendFollowRequest{.toUserId = IdOf(first)}, first).Error,
              ErrorCode::FRIEND_TO_USER_DOES_NOT_EXISTS);
    EXPECT_EQ(Send(FriendInfoRequest{}, first).followCount, 1);
    EXPECT_EQ(Send(FriendInfoRequest{}, second).followerCount, 1);
    const FriendFollowerListResponse followers = Send(FriendFollowerListRequest{.page = 1}, second);
    ASSERT_EQ(followers.friends.size(), 1U);
    EXPECT_EQ(followers.friends[0]->id, IdOf(first));
    // The flags are told from the asker's side: the first player follows the second, who does not
    // follow back.
    EXPECT_TRUE(followers.friends[0]->follower);
    EXPECT_FALSE(followers.friends[0]->follow);
    // Here the followed player ends it, and the count of the one who followed must drop as well.
    EXPECT_EQ(Send(FriendRemoveFollowerRequest{.toUserId = IdOf(first)}, second).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(FriendInfoRequest{}, first).followCount, 0);
}

TEST_F(SocialHandlersTest, ASearchFindsUsersByNameAndByIdPageByPage) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const LocalServer::Login other = Server().PrepareAccount("regionleague");
    const FriendSearchByUserNameResponse byName =
        Send(FriendSearchByUserNameRequest{.page = 1, .userName = "全国"}, login);
    ASSERT_EQ(byName.friends.size(), 1U);
    EXPECT_EQ(byName.friends[0]->id, IdOf(other));
    // The id goes into the same field as a name, written as digits.
    const FriendSearchByUserNameResponse byId =
        Send(FriendSearchByUserNameRequest{.page = 1, .userName = std::to_string(IdOf(other))}, login);
    ASSERT_EQ(byId.friends.size(), 1U);
    // The computer-run users are found too, ten a page.
    const FriendSearchByLevelResponse near = Send(FriendSearchByLevelRequest{.page = 1}, login);
    ASSERT_TRUE(near.paging);
    EXPECT_LE(near.friends.size(), 10U);
    // Adding 9 before dividing rounds up: 10 gives 1 and 11 gives 2. The max raises the 0 that
    // comes from zero to 1.
    EXPECT_EQ(near.paging->mp, std::max(1, (near.paging->c + 9) / 10));
}

// A player's last sign-in, as others see it in the friend lists, is his last call: one who has played for an hour
// showed as gone since he joined.
TEST_F(SocialHandlersTest, OthersSeeAPlayersLastSignInAsHisLastCall) {
    // On a still clock, time passes only through MoveClock, so the differences below can be exact
    // to the second. It comes before the accounts, which are then prepared on the restarted
    // server.
    RestartOnStillClock();
    const LocalServer::Login player = Server().PrepareAccount("veteran");
    const LocalServer::Login other = Server().PrepareAccount("regionleague");
    const uint32_t id = IdOf(player);
    // Looks through the other player's login, so that looking is no call by the player himself and
    // leaves his last sign-in alone.
    const auto seen = [&] {
        const FriendSearchByUserNameResponse found =
            Send(FriendSearchByUserNameRequest{.page = 1, .userName = std::to_string(id)}, other);
        // The lambda returns a value, which rules out ASSERT; the check for an empty list keeps a
        // failed search from reading a missing first element.
        EXPECT_EQ(found.friends.size(), 1U);
        return found.friends.empty() ? Engine::DateTime{} : found.friends[0]->loginAt;
    };
    const Engine::DateTime joined = seen();
    Server().MoveClock(59 * 60);
    EXPECT_EQ(Send(UserRequest{}, player).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ((seen() - joined).TotalSeconds(), 59 * 60);
    // Calls within a minute of the last one do not move it; the next after that does.
    Server().MoveClock(30);
    Send(UserRequest{}, player);
    EXPECT_EQ((seen() - joined).TotalSeconds(), 59 * 60);
    // The player is now 30 + 40 = 70 seconds past his recorded sign-in, so the next call moves it
    // to 3,540 + 70 = 3,610 seconds. The minute is counted from the recorded time and not from the
    // call that was passed over, which was only 40 seconds ago.
    Server().MoveClock(40);
    Send(UserRequest{}, player);
    EXPECT_EQ((seen() - joined).TotalSeconds(), 60 * 60 + 10);
}

TEST_F(SocialHandlersTest, TheLastWeeksRewardArrivesOnceAndNotForAUserWhoJoinedThisWeek) {
    const LocalServer::Login ranked = Server().PrepareAccount("weeklyranker");
    const RewardResponse first = Send(RewardRequest{}, ranked);
    EXPECT_EQ(first.achieveWeeklyRankingIncentiveCount, 1);
    // The first request has already delivered the reward, so asking again must bring nothing new.
    EXPECT_EQ(Send(RewardRequest{}, ranked).achieveWeeklyRankingIncentiveCount, 0);
    const LocalServer::Login fresh = Server().PrepareAccount("regionleague");
    EXPECT_EQ(Send(RewardRequest{}, fresh).achieveWeeklyRankingIncentiveCount, 0);
    // The tiers come with the help desk's answer.
    EXPECT_EQ(Send(BattleHelpRequest{}, ranked).PvpRankingIncentives.size(), 3U);
}

}  // namespace
}  // namespace Korvex::Server

namespace Korvex::Server {
namespace {

// Message threads between prepared players, with the same content as the fixture above.
class MessageHandlersTest : public Testing::ServerTest {
protected:
    MessageHandlersTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
    }
    uint32_t IdOf(const LocalServer::Login& login) { return Send(UserRequest{}, login).user->id; }
};

TEST_F(MessageHandlersTest, AThreadIsKeptAsTypedNewestFirstWithItsUnreadCountAndOlderPages) {
    const LocalServer::Login writer = Server().PrepareAccount("writer");
    const LocalServer::Login reader = Server().PrepareAccount("reader");
    const uint32_t readerId = IdOf(reader);
    // Nothing goes out before the writer has agreed to messages.
    EXPECT_EQ(Send(MessageSendMessageRequest{.tuid = readerId, .m = "こんにちは"}, writer).Error,
              ErrorCode::USER_MESSAGE_NOT_APPROVE);
    EXPECT_EQ(Send(UserApproveMessageRequest{}, writer).Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(Send(UserRequest{}, writer).user->messageStatus, 1);
    // 25 messages are more than one answer of 20 holds, so the thread needs a second one. The tags
    // and the two spaces at the end would show if the server trimmed or rewrote a text.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(
            Send(MessageSendMessageRequest{.tuid = readerId, .m = "[b]" + std::to_string(i) + "[/b]  "}, writer).Error,
            ErrorCode::NO_ERROR);
    }
    // This refusal and the next must store nothing: the reader's count below stays at 25.
    EXPECT_EQ(Send(MessageSendMessageRequest{.tuid = readerId, .m = std::string(31, 'a')}, writer).Error,
              ErrorCode::INVALID_FORMAT);
    EXPECT_EQ(Send(MessageSendMessageRequest{.tuid = 1, .m = "運営へ"}, writer).Error,
              ErrorCode::FRIEND_TO_USER_DOES_NOT_EXISTS);

    // The reader has two threads, though only one player wrote to him; the other carries the
    // manage flag, and this test sends nothing to it.
    const MessageListResponse threads = Send(MessageListRequest{}, reader);
    ASSERT_EQ(threads.messageList.size(), 2U);
    EXPECT_FALSE(threads.messageList[0].manageFlag);  // the newest thread first
    EXPECT_EQ(threads.messageList[0].ur, 25);
    EXPECT_EQ(threads.messageList[0].m, "[b]24[/b]  ");
    EXPECT_TRUE(threads.messageList[1].manageFlag);
    EXPECT_EQ(threads.messageList[1].ur, 22);
    // The badge adds up both threads: 25 + 22 = 47.
    EXPECT_EQ(Send(UserRequest{}, reader).user->badge->message, 47);

    const MessageDetailResponse first = Send(MessageDetailRequest{.tuid = IdOf(writer), .offset = 0}, reader);
    ASSERT_EQ(first.message.size(), 20U);
    EXPECT_FALSE(first.endFlag);
    EXPECT_EQ(first.message.front().m, "[b]24[/b]  ");
    // The offset counts messages and not pages: skipping the 20 newest leaves 5, down to the very
    // first, and the end flag is set.
    const MessageDetailResponse older = Send(MessageDetailRequest{.tuid = IdOf(writer), .offset = 20}, reader);
    ASSERT_EQ(older.message.size(), 5U);
    EXPECT_TRUE(older.endFlag);
    EXPECT_EQ(older.message.back().m, "[b]0[/b]  ");
    // Opening the thread marks it as read, which takes its 25 off the badge and leaves the 22 of
    // the other thread. A thread that has been read keeps its place at the top.
    EXPECT_EQ(Send(MessageListRequest{}, reader).messageList[0].ur, 0);
    EXPECT_EQ(Send(UserRequest{}, reader).user->badge->message, 22);
    // The writer follows the reader's thread from the start: a followed player without messages has an empty one.
    EXPECT_EQ(Send(FriendFollowRequest{.toUserId = readerId}, writer).Error, ErrorCode::NO_ERROR);
    // The writer already has a thread with the reader, so following him adds no second, empty
    // entry.
    EXPECT_EQ(Send(MessageListRequest{}, writer).messageList.size(), 1U);
    const LocalServer::Login third = Server().PrepareAccount("veteran");
    EXPECT_EQ(Send(FriendFollowRequest{.toUserId = readerId}, third).Error, ErrorCode::NO_ERROR);
    // This player has only followed and never written, so the entry has no text but still names
    // the followed player.
    const MessageListResponse empty = Send(MessageListRequest{}, third);
    ASSERT_EQ(empty.messageList.size(), 1U);
    EXPECT_TRUE(empty.messageList[0].m.empty());
    EXPECT_EQ(empty.messageList[0].user->id, readerId);
}

}  // namespace
}  // namespace Korvex::Server
