/*
 * Checks the friend feature's data rules without a server: the message check and relation icon in
 * FriendHelper, and the lists, counts and badge that FriendManager keeps. The fixture puts the
 * managers on one scene object, gives the player a badge and starts the follow counter at 4. The
 * tests feed FriendManager ready-made replies, then read the results back from it and from the
 * user held by GlobalDataManager. Opening a thread takes a fixed order: set up the message list,
 * select an entry by index, then set up its details.
 */
#include <memory>

#include "engine/scene/SceneObject.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Error = FriendHelper::MessageError;

TEST(FriendHelperTest, AMessageIsJudgedByItsLengthItsLinesAndWhatRemainsWithoutTrailingBlanks) {
    const std::string thirty(30, 'a');
    struct Case {
        std::string text;
        Error expected;
    };
    // The limits are tested on both sides: thirty characters pass and thirty-one fail, and the
    // longer run of line breaks has just one more than the run that passes. Length is counted in
    // characters, since each kana takes three bytes in UTF-8. The blank-only case includes the
    // full-width space, written as its bytes.
    const Case cases[] = {
        {"", Error::Empty},
        {thirty, Error::None},
        {thirty + "a", Error::MaxChar},
        // Thirty Japanese characters are thirty units; one more is too long.
        {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", Error::None},
        {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま", Error::MaxChar},
        {"a\n\n\n\n\n\n\n\nb", Error::None},
        {"a\n\n\n\n\n\n\n\n\nb", Error::MaxLine},
        {" \t\n\xE3\x80\x80 \n", Error::Empty},
        {"  a  ", Error::None},
        {"a \r\n b", Error::None},
    };
    // The text is streamed into the assertion so that a failure names its case, as one loop runs
    // the whole table.
    for (const Case& c : cases) EXPECT_EQ(FriendHelper::CheckMessageValidation(c.text), c.expected) << c.text;
}

TEST(FriendHelperTest, TheRelationIconFollowsBothFlags) {
    EXPECT_EQ(FriendHelper::GetRelationSpriteName(true, true), "friend_icon_relation_00");
    EXPECT_EQ(FriendHelper::GetRelationSpriteName(true, false), "friend_icon_relation_01");
    EXPECT_EQ(FriendHelper::GetRelationSpriteName(false, true), "friend_icon_relation_02");
    // With neither flag set the name is empty, so a caller has to expect a result that names no
    // sprite.
    EXPECT_EQ(FriendHelper::GetRelationSpriteName(false, false), "");
}

class FriendManagerTest : public ::Testing::EngineTest {
protected:
    FriendManagerTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<LocalDataManager>();
        m_Data = system->AddComponent<GlobalDataManager>();
        m_Friends = system->AddComponent<FriendManager>();
        auto user = std::make_shared<UserModel>();
        user->id = 50;
        // The badge is a separate shared object and has to exist here, because the unread test
        // writes through it without a null check.
        user->badge = std::make_shared<UserBadgeModel>();
        m_Data->SetUser(user);
        m_Friends->SetFriendInfo(std::make_shared<FriendInfoResponse>(
            FriendInfoResponse{.followCount = 4, .followerCount = 2, .followMax = 50, .followerMax = 100}));
    }
    static std::shared_ptr<FriendUserModel> User(uint32_t id) {
        auto user = std::make_shared<FriendUserModel>();
        user->id = id;
        return user;
    }
    // Builds a new reply on each call, so a test can restore the threads after opening one has
    // changed them. The first entry belongs to user 7 and carries 3; the second is the
    // management's and has no user.
    static MessageListResponse Threads() {
        MessageListResponse reply;
        reply.messageList.push_back({.user = User(7), .m = "やあ", .ur = 3});
        reply.messageList.push_back({.manageFlag = true, .m = "お知らせ", .ur = 1});
        return reply;
    }

    Ref<GlobalDataManager> m_Data;
    Ref<FriendManager> m_Friends;
};

TEST_F(FriendManagerTest, AHistoryUserMetSeveralTimesIsFollowedEverywhereAndCountedOnce) {
    // User 9 stands at indexes 0, 2 and 3. Following 9 marks those three entries, yet the counter
    // goes from 4 to 5, because one person was followed.
    m_Friends->SetupUserList({User(9), User(8), User(9), User(9)}, true);
    m_Friends->FollowHistoryUser(9, true);
    EXPECT_EQ(m_Friends->FriendInfo()->followCount, 5);
    int followed = 0;
    for (const auto& user : m_Friends->UserList()) followed += user->follow ? 1 : 0;
    EXPECT_EQ(followed, 3);
    // The single-user operation changes the first entry only.
    m_Friends->UnFollowUser(9);
    // Indexes 0 and 2 are both user 9, so after the single-user call the list disagrees with
    // itself, while the counter falls from 5 to 4.
    EXPECT_FALSE(m_Friends->UserList()[0]->follow);
    EXPECT_TRUE(m_Friends->UserList()[2]->follow);
    EXPECT_EQ(m_Friends->FriendInfo()->followCount, 4);
}

TEST_F(FriendManagerTest, APlayerWithoutABirthdaySeesOnlyTheManagementsThreads) {
    // The fixture leaves the birthday unset, so user 7's thread is dropped and the management's
    // moves up to index 0. Its entry has no user to take an id from, hence the constant expected
    // below.
    m_Friends->SetupMessageList(Threads());
    ASSERT_EQ(m_Friends->messageListArray().size(), 1U);
    EXPECT_TRUE(m_Friends->messageListArray()[0].manageFlag);
    m_Friends->SelectMessageTargetUser(0);
    EXPECT_EQ(m_Friends->GetSelectMessageTargetUserId(), FriendManager::kManagementUserId);
}

TEST_F(FriendManagerTest, OpeningAThreadTakesItsUnreadOffTheBadgeDownToNothing) {
    m_Data->User()->birthday = 315532800;  // 1980: a grown-up
    m_Friends->SetupMessageList(Threads());
    ASSERT_EQ(m_Friends->messageListArray().size(), 2U);
    // The first thread carries 3, so a badge of 5 falls to 2, while 2 and 0 both end at 0 instead
    // of going negative.
    for (const int16_t badge : {5, 2, 0}) {
        m_Data->User()->badge->message = badge;
        // The list is rebuilt in each round because opening the thread sets its count to 0;
        // without this the second round would have nothing to subtract.
        m_Friends->SetupMessageList(Threads());
        m_Friends->SelectMessageTargetUser(0);
        m_Friends->SetupMessageDetail({.message = {{.m = "新しい"}, {.m = "古い"}}, .endFlag = false});
        EXPECT_EQ(m_Data->User()->badge->message, std::max(0, badge - 3)) << badge;
        EXPECT_EQ(m_Friends->GetSelectMessageTargetUser()->ur, 0);
    }
    EXPECT_EQ(m_Friends->GetSelectMessageTargetUserId(), 7U);
    // An older page goes after the loaded ones; a sent message comes first and becomes the thread's last.
    m_Friends->AddMessageDetail({.message = {{.m = "もっと古い"}}, .endFlag = true});
    // Two details came with the first page and one with the older page, so the next index is 3,
    // the number loaded so far.
    EXPECT_EQ(m_Friends->GetNextMessageDetailIndex(), 3);
    EXPECT_TRUE(m_Friends->IsEndMessageFlag());
    m_Friends->InsertMessageDetail({.m = "送った", .t = 7, .f = 50});
    EXPECT_EQ(m_Friends->messageDetailModel().front().m, "送った");
    EXPECT_EQ(m_Friends->GetSelectMessageTargetUser()->m, "送った");
}

}  // namespace
}  // namespace Korvex
