/*
 * Drives FriendNetworkManager against the test server and checks which calls its guard holds back.
 * A follow closes the guard until its answer arrives, and a second follow made meanwhile is
 * dropped, not queued. Searches by name pass without touching the guard. Server call counts and
 * callback counters together show what was sent and what was answered.
 */
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::FriendNetworkManager;

constexpr const char* kFollowPath = "/ajax/friend/follow";
constexpr const char* kSearchPath = "/ajax/friend/search-by-user-name";

class FriendNetworkManagerTest : public ApiClientTest {
protected:
    FriendNetworkManagerTest() {
        m_Friends = Engine::SceneObject::Create("Friends")->AddComponent<FriendNetworkManager>();
    }

    Engine::Ref<FriendNetworkManager> m_Friends;
};

TEST_F(FriendNetworkManagerTest, AFollowUnderWaySendsNoOtherGuardedCall) {
    // Two answers are prepared, one for each follow expected to reach the server; the dropped one
    // needs none.
    for (int i = 0; i < 2; ++i) {
        m_Server->InjectFault(kFollowPath, {.corrupt = Answer(Engine::Value::Map())});
    }
    int first = 0;
    int second = 0;
    m_Friends->RequestFriendFollow(7, [&first] { ++first; });
    m_Friends->RequestFriendFollow(8, [&second] { ++second; });
    // False means that a guarded call is under way; the value turns true again once a new one may
    // be sent.
    EXPECT_FALSE(m_Friends->IsRequest());
    ASSERT_TRUE(RunUntil([&first] { return first > 0; }));
    // The extra frames give a wrongly queued second follow time to show itself before the counts
    // are read.
    RunFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(m_Server->CallCount(kFollowPath), 1);
    EXPECT_TRUE(m_Friends->IsRequest());

    // The same follow goes through now that the guard is open, which shows that the earlier call
    // was lost and has to be made again.
    m_Friends->RequestFriendFollow(8, [&second] { ++second; });
    ASSERT_TRUE(RunUntil([&second] { return second > 0; }));
    EXPECT_EQ(m_Server->CallCount(kFollowPath), 2);
}

TEST_F(FriendNetworkManagerTest, SearchesByNameAreNotGuarded) {
    for (int i = 0; i < 2; ++i) {
        m_Server->InjectFault(kSearchPath, {.corrupt = Answer(Engine::Value::Map())});
    }
    Engine::SceneObject::Create("FriendData")->AddComponent<Korvex::FriendManager>();
    int done = 0;
    m_Friends->RequestFriendSearchByUserName(true, 1, "Aoi", [&done] { ++done; });
    m_Friends->RequestFriendSearchByUserName(false, 2, "Aoi", [&done] { ++done; });
    // Two searches are outstanding here and the guard still reads open, so a follow would not be
    // held back by them.
    EXPECT_TRUE(m_Friends->IsRequest());
    ASSERT_TRUE(RunUntil([&done] { return done == 2; }));
    EXPECT_EQ(m_Server->CallCount(kSearchPath), 2);
}

}  // namespace
}  // namespace Testing
