/*
 * Asks a local server for a user's remaining tutorials, reports steps as cleared, and compares the
 * ids that come back. Next reads the list and Step changes it, and both work with a login or
 * without one. A restart shows what was stored, and a last test fetches a story scene.
 */
#include <vector>

#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/TutorialMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "tests/server/ServerFixture.h"

// The tutorial list that the server keeps for each user, and the story scenes it serves.
namespace Korvex::Server {
namespace {

using Network::ErrorCode;

class TutorialHandlersTest : public Testing::ServerTest {
protected:
    LocalServer::Login SignUp(const std::string& device) {
        const RegisterResponse reply = Send(
            RegisterRequest{.name = "練習太郎", .teamName = "練習軍", .teamId = Baseball::Team::OWLS, .d = device}, {});
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return {reply.p, reply.h};
    }

    // Keeps the order of the reply, so the comparisons below check the order of the scripts as
    // well as their ids.
    static std::vector<uint32_t> Ids(const std::vector<TutorialModel>& tutorials) {
        std::vector<uint32_t> ids;
        for (const TutorialModel& tutorial : tutorials) ids.push_back(tutorial.id);
        return ids;
    }

    std::vector<uint32_t> Next(const std::optional<LocalServer::Login>& login) {
        const UserInitTutorialResponse reply = Send(UserInitTutorialRequest{}, login);
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return Ids(reply.nextTutorials);
    }

    // Returns the list from the step's own reply. Whether it was stored shows only in a later call
    // of Next.
    std::vector<uint32_t> Step(uint32_t id, const std::optional<LocalServer::Login>& login) {
        const UserTutorialStepResponse reply = Send(UserTutorialStepRequest{.clearedTutorialId = id}, login);
        EXPECT_EQ(reply.Error, ErrorCode::NO_ERROR);
        return Ids(reply.nextTutorials);
    }
};

TEST_F(TutorialHandlersTest, BeforeRegistrationOnlyTheRegistrationScriptsAreListed) {
    EXPECT_EQ(Next(std::nullopt), (std::vector<uint32_t>{1, 3}));
    // Nothing is stored without an account: the answer is the list as the step leaves it.
    EXPECT_EQ(Step(1, std::nullopt), (std::vector<uint32_t>{3}));
    // Step 1 is back in the list, which it would not be if the step had been kept.
    EXPECT_EQ(Next(std::nullopt), (std::vector<uint32_t>{1, 3}));
}

TEST_F(TutorialHandlersTest, AStepClearsItsChainUpToItAndIsKept) {
    const LocalServer::Login login = SignUp("install-1");
    // The steps fall into chains: clearing 100 takes 10 with it, and clearing 140 takes 120 and
    // 130 but leaves 150 and 160.
    const std::vector<uint32_t> afterRegistration{10, 100, 120, 130, 140, 150, 160};
    EXPECT_EQ(Next(login), afterRegistration);

    // The opening movie reports its step twice; the studio step before it goes with it.
    EXPECT_EQ(Step(100, login), (std::vector<uint32_t>{120, 130, 140, 150, 160}));
    EXPECT_EQ(Step(100, login), (std::vector<uint32_t>{120, 130, 140, 150, 160}));
    EXPECT_EQ(Step(140, login), (std::vector<uint32_t>{150, 160}));

    // The restart drops what the server held in memory, so the list that follows comes from its
    // stored state.
    StopServer();
    StartServer();
    EXPECT_EQ(Next(login), (std::vector<uint32_t>{150, 160}));
    // A step that no script lists belongs to no chain, and passes every script before it.
    EXPECT_TRUE(Step(999, login).empty());
    EXPECT_TRUE(Next(login).empty());

    // The second user signs up after the first has emptied his list, and still gets the full one.
    EXPECT_EQ(Next(SignUp("install-2")), afterRegistration) << "each user has a list of his own";
}

TEST_F(TutorialHandlersTest, AStorySceneComesWithTheManagerOfTheUsersClub) {
    const LocalServer::Login login = SignUp("install-1");
    const AdventureTopResponse scene = Send(AdventureTopRequest{.scenarioSettingId = 1}, login);
    ASSERT_EQ(scene.Error, ErrorCode::NO_ERROR);
    ASSERT_TRUE(scene.scenarioSetting);
    EXPECT_EQ(scene.scenarioSetting->chrA, 1);
    EXPECT_FALSE(scene.scenarioDataList.empty());
    // Both pointers are checked before the manager is read, as a null one would end the whole test
    // program.
    ASSERT_TRUE(scene.managerData && scene.managerData->c);
    EXPECT_EQ(scene.managerData->c->category, CharaModel::CharaCategory::MANAGER);
    // The club is the one that SignUp chose.
    EXPECT_EQ(scene.managerData->c->teamId, Baseball::Team::OWLS);

    // An id without a scene is refused with an error code, not answered with an empty scene.
    EXPECT_NE(Send(AdventureTopRequest{.scenarioSettingId = 424242}, login).Error, ErrorCode::NO_ERROR);
    EXPECT_NE(Send(AdventureTopRequest{.scenarioSettingId = 1}, std::nullopt).Error, ErrorCode::NO_ERROR)
        << "a story scene needs a session";
}

}  // namespace
}  // namespace Korvex::Server
