#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "engine/scene/World.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace {

using PreferencesTest = Testing::EngineTest;

constexpr int kKeys = 200;

std::string KeyOf(int index) {
    return "key" + std::to_string(index);
}

/// Every key gets a long value that names its generation, so a file with some keys of one save and some of another
/// shows.
void SetGeneration(int generation) {
    for (int key = 0; key < kKeys; ++key) {
        Engine::Preferences::SetString(KeyOf(key), std::string(100, 'x') + std::to_string(generation));
    }
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesTheValuesOfOneWholeSave) {
    SetGeneration(0);
    ASSERT_TRUE(Engine::Preferences::Save());
    const std::string initial = Engine::Preferences::GetString(KeyOf(0));
    for (int trial = 0; trial < 12; ++trial) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            for (int generation = 1;; ++generation) {
                SetGeneration(generation);
                if (Engine::Preferences::Save() && saved[1] >= 0) {
                    // Tells the parent that a whole save of the child's is on disk, however long it took.
                    (void)!write(saved[1], "s", 1);
                    close(std::exchange(saved[1], -1));
                }
            }
        }
        close(saved[1]);
        // A loaded machine may take long for the first save; the kill waits for it, so that every trial kills
        // among the child's saves and none before the first.
        pollfd ready{.fd = saved[0], .events = POLLIN};
        char byte = 0;
        const bool hasSaved = poll(&ready, 1, 60'000) == 1 && read(saved[0], &byte, 1) == 1;
        close(saved[0]);
        if (hasSaved) {
            // Kills at a spread of moments after it, so that some fall inside a write and some between two.
            usleep(trial * 1300);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(hasSaved) << "trial " << trial << ": the child made no save within a minute";

        RestartEngine();
        const std::string first = Engine::Preferences::GetString(KeyOf(0));
        // The values are those of a save of the child's, never the ones from before it or a mix.
        ASSERT_NE(first, initial) << "trial " << trial;
        ASSERT_FALSE(first.empty()) << "trial " << trial;
        for (int key = 1; key < kKeys; ++key) {
            ASSERT_EQ(Engine::Preferences::GetString(KeyOf(key)), first) << "trial " << trial << ", " << KeyOf(key);
        }
    }
}

TEST_F(PreferencesTest, ValuesOutliveARestartWithTheirTypes) {
    Engine::Preferences::SetInt("count", 3);
    Engine::Preferences::SetFloat("volume", 0.5f);
    Engine::Preferences::SetString("name", "山田");
    ASSERT_TRUE(Engine::Preferences::Save());
    RestartEngine();
    EXPECT_EQ(Engine::Preferences::GetInt("count"), 3);
    EXPECT_EQ(Engine::Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Engine::Preferences::GetString("name"), "山田");
    // A key read as another type than it holds gives the fallback.
    EXPECT_EQ(Engine::Preferences::GetInt("name", -1), -1);
}

TEST_F(PreferencesTest, FollowingAnotherDataFolderKeepsWhatIsHeldAndWritesItThereAlone) {
    // As a process forked from one that had read them: the values held go to the new folder, whole, and the file of
    // the folder before is left as it was.
    Engine::Preferences::SetInt("count", 3);
    ASSERT_TRUE(Engine::Preferences::Save());
    const std::filesystem::path before = Engine::Directories::Data() / "preferences";
    const auto written = std::filesystem::last_write_time(before);
    Engine::Directories::UseRoot(TempDirectory() / "forked");
    Engine::Preferences::FollowDataFolder();
    EXPECT_EQ(Engine::Preferences::GetInt("count"), 3);
    Engine::Preferences::SetString("name", "山田");
    ASSERT_TRUE(Engine::Preferences::Save());
    EXPECT_EQ(std::filesystem::last_write_time(before), written);
    RestartEngine();  // back in the folder before
    EXPECT_EQ(Engine::Preferences::GetString("name", "none"), "none");
    Engine::World::Reset();
    Engine::Directories::UseRoot(TempDirectory() / "forked");
    EXPECT_EQ(Engine::Preferences::GetInt("count"), 3);
    EXPECT_EQ(Engine::Preferences::GetString("name"), "山田");
}

}  // namespace
