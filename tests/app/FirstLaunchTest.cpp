#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "app/SceneDetour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/TemporaryFolder.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "tests/support/drive/Session.h"

namespace Korvex::App {
namespace {

using namespace Engine;
using Testing::Drive::Options;
using Testing::Drive::Session;
using FileTimes = std::map<std::filesystem::path, std::filesystem::file_time_type>;

constexpr const char* kSystemObject = "System(Clone)";
/// A registered player past the onboarding, of the test accounts.
constexpr const char* kAccount = "solo";

/// The game and its server from a fresh data folder, as `./run` starts them.
class FirstLaunchTest : public ::testing::Test {
protected:
    FirstLaunchTest() { Log::SetPrinting(false); }
    ~FirstLaunchTest() override { Log::SetPrinting(true); }

    static bool Runs(const std::string& sceneName) {
        if (!Scenes::IsLoaded(sceneName)) return false;
        const Ref<SceneObject> root = SceneObject::FindInScenes(sceneName + "Scene");
        const Ref<GameScene> scene = root ? root->GetComponent<GameScene>() : nullptr;
        return scene && scene->CurrentState() == GameScene::GameState::Run;
    }
    static bool HomeRuns() { return Runs("HomeLeague"); }
    static bool TitleRuns() { return Runs("Title"); }

    static int SystemId() {
        const Ref<SceneObject> system = SceneObject::FindInScenes(kSystemObject);
        return system ? system->InstanceId() : 0;
    }

    /// Boots the game on the data folder as a registered player and plays until home runs.
    void Launch() {
        Session session{Options{.dataDir = m_Data.Path()}};
        session.UseAccount(kAccount);
        session.Boot(std::string(kFirstScene));
        session.RunUntil(&HomeRuns, "home");
        session.Finish();
    }

    /// Every file of the bundle cache, with the time it was last written.
    FileTimes Cache() const {
        FileTimes files;
        const std::filesystem::path cache = m_Data.Path() / "app" / "cache";
        if (!std::filesystem::exists(cache)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache)) {
            if (entry.is_regular_file()) files[entry.path()] = entry.last_write_time();
        }
        return files;
    }

    TemporaryFolder m_Data;
};

TEST_F(FirstLaunchTest, ASecondLaunchFetchesNoBundleThatTheFirstCached) {
    Launch();
    const FileTimes first = Cache();
    ASSERT_FALSE(first.empty());

    Launch();
    const FileTimes second = Cache();
    for (const auto& [file, written] : first) {
        ASSERT_TRUE(second.contains(file)) << file;
        EXPECT_EQ(second.at(file), written) << file << " was fetched again";
    }

    // Whatever the second launch showed for the first time is cached now too.
    Launch();
    EXPECT_EQ(Cache(), second);
}

TEST_F(FirstLaunchTest, EachReturnToTheTitleRebuildsTheSystemObjectAndLeavesNothingBehind) {
    Session session{Options{.dataDir = m_Data.Path()}};
    session.UseAccount(kAccount);
    session.Boot(std::string(kFirstScene));
    session.RunUntil(&HomeRuns, "home");

    std::set<int> systems{SystemId()};
    std::vector<int> liveObjects;
    for (int round = 0; round < 3; ++round) {
        const int before = SystemId();
        System::ForceJumpToTitle();  // the title boots the app anew
        session.RunUntil([before] { return SystemId() != before && SystemId() != 0 && TitleRuns(); },
                         "the title after a forced return");
        systems.insert(SystemId());
        liveObjects.push_back(World::LiveObjectCount());
    }
    session.Finish();

    EXPECT_EQ(systems.size(), 4U) << "every return builds a system object of its own";
    EXPECT_EQ(liveObjects[2], liveObjects[0]);
    EXPECT_EQ(liveObjects[1], liveObjects[0]);
}

}  // namespace
}  // namespace Korvex::App
