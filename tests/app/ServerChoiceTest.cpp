#include <gtest/gtest.h>

#include "app/Launch.h"
#include "engine/host/Host.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/ServerList.h"
#include "tests/support/EngineTest.h"

namespace Korvex::App {
namespace {

using Network::ServerList;

Engine::ClientSettings Server(const std::string& host, char keyLetter) {
    return {.appUrl = "https://" + host,
            .imageUrl = "https://" + host + "/",
            .publicKey = std::string(8, keyLetter),
            .defaultKey = std::string(32, keyLetter),
            .defaultIv = std::string(16, keyLetter)};
}

class ServerChoiceTest : public Testing::EngineTest {
protected:
    ~ServerChoiceTest() override {
        Engine::Host::Install(nullptr);
        ServerList::Set({});
    }

    /// As a launch does: a fresh engine on the same data folder, then the servers of the command line.
    void Launch() {
        RestartEngine();
        UseServers(m_Servers);
    }

    static std::string Running() { return Engine::Host::Current().Settings().appUrl; }

    const std::vector<Engine::ClientSettings> m_Servers{Server("korvex.localhost", 'a'),
                                                        Server("second.korvex.localhost", 'b')};
};

TEST_F(ServerChoiceTest, AChoiceServesFromTheNextLaunchWithTheServersOwnKeys) {
    Launch();
    EXPECT_EQ(Running(), "https://korvex.localhost");
    EXPECT_EQ(ServerList::ChosenIndex(), 0U);

    ServerList::Choose(1);
    EXPECT_EQ(Running(), "https://korvex.localhost");  // until the next launch
    EXPECT_EQ(ServerList::Name(ServerList::Chosen()), "second.korvex.localhost");

    Launch();
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
    EXPECT_EQ(Engine::Host::Current().Settings().defaultKey, std::string(32, 'b'));
    EXPECT_EQ(Engine::Host::Current().Settings().defaultIv, std::string(16, 'b'));

    ServerList::Choose(2);  // none: ignored
    Launch();
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
}

TEST_F(ServerChoiceTest, AChoiceOfAServerNoLongerGivenFallsBackToTheFirst) {
    Launch();
    ServerList::Choose(1);
    RestartEngine();
    UseServers({m_Servers[0]});
    EXPECT_EQ(Running(), "https://korvex.localhost");
    // Given again, it serves again.
    Launch();
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
}

TEST_F(ServerChoiceTest, EachServerKeepsItsOwnLogin) {
    Launch();
    FileManager::SaveUserDataMeta("first-token", "first-hash");
    ServerList::Choose(1);
    Launch();
    EXPECT_FALSE(FileManager::VerifyUserDataMeta());
    FileManager::SaveUserDataMeta("second-token", "second-hash");
    ServerList::Choose(0);
    Launch();
    EXPECT_TRUE(FileManager::VerifyUserDataMeta());
    FileManager::DeleteUserDataMeta();
    ServerList::Choose(1);
    Launch();
    EXPECT_TRUE(FileManager::VerifyUserDataMeta());
}

TEST_F(ServerChoiceTest, TwoServersOfOneAddressAreRefused) {
    EXPECT_THROW(UseServers({m_Servers[0], Server("korvex.localhost", 'c')}), std::runtime_error);
}

}  // namespace
}  // namespace Korvex::App
