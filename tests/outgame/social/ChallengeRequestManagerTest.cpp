/*
 * Runs the achievement list request against a test server and follows it to its end. The server's
 * answer is replaced per test, once by an empty map and once by an error, while the dialog and
 * connection state are watched. A good answer completes a second late, and an error leads to the
 * title without calling back.
 */
#include "src/net/api/quest/ChallengeNetworkManager.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/outgame/social/challenges/ChallengeRequestManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::ChallengeRequestManager;

constexpr const char* kAchievementPath = "/ajax/achievement/native-list";

class ChallengeRequestManagerTest : public ApiClientTest {
protected:
    ChallengeRequestManagerTest() {
        const Engine::Ref<Engine::SceneObject> scene = Engine::SceneObject::Create("Challenge");
        scene->AddComponent<Korvex::ChallengeNetworkManager>();
        scene->AddComponent<Korvex::ChallengeManager>();
        m_Requests = scene->AddComponent<ChallengeRequestManager>();
    }

    Engine::Ref<ChallengeRequestManager> m_Requests;
};

TEST_F(ChallengeRequestManagerTest, TheAchievementListCompletesASecondAfterItsAnswer) {
    m_Server->InjectFault(kAchievementPath, {.corrupt = Answer(Engine::Value::Map())});
    bool done = false;
    m_Requests->RequestAchievementNativeList([&done] { done = true; });
    EXPECT_TRUE(m_Requests->IsWaitResponse());
    // Waits until the one call was made and the client is idle, so the delay is measured from the
    // answer and not from the request.
    ASSERT_TRUE(RunUntil([this] { return m_Server->CallCount(kAchievementPath) == 1 && !m_Api->IsBusy(); }));
    // The two waits of 0.8 and 0.4 seconds bracket the one-second delay: not done at 0.8, done by
    // 1.2.
    RunSeconds(0.8f);
    EXPECT_FALSE(done);
    EXPECT_TRUE(m_Requests->IsWaitResponse());
    EXPECT_TRUE(m_Dialogs->connecting);
    RunSeconds(0.4f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(m_Requests->IsWaitResponse());
    EXPECT_FALSE(m_Dialogs->connecting);
}

TEST_F(ChallengeRequestManagerTest, AnErrorResetsTheAppWithItsOwnCode) {
    // Leaving for the title logs this error here, which would otherwise fail the test.
    AllowError("no scene named");
    m_Server->InjectFault(kAchievementPath, {.corrupt = Answer(Engine::Value::Map({{"error", 40007}}))});
    bool done = false;
    m_Requests->RequestAchievementNativeList([&done] { done = true; });
    // Three dialogs come one after another and get the same press: the error twice, then the
    // message that leads to the title.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RunUntil([this] { return m_Dialogs->IsShowErrorDialog(); }));
        m_Dialogs->Press(true);
    }
    // Longer than the one-second delay of a good answer, so a callback that was merely late would
    // be seen.
    RunSeconds(2);
    EXPECT_EQ(m_Dialogs->Described(),
              (std::vector<std::string>{"error 40007 ok: ", "error 40007 ok: ", "message 0 ok: ERROR_GO_TO_TITLE"}));
    EXPECT_FALSE(done);
    EXPECT_TRUE(m_Requests->IsWaitResponse());
}

}  // namespace
}  // namespace Testing
