#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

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
    int trialsAfterASave = 0;
    for (int trial = 0; trial < 12; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 1;; ++generation) {
                SetGeneration(generation);
                Engine::Preferences::Save();
            }
        }
        // Kills at a spread of moments, so that some fall inside a write and some between two.
        usleep(2000 + trial * 1300);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        RestartEngine();
        const std::string first = Engine::Preferences::GetString(KeyOf(0));
        ASSERT_FALSE(first.empty()) << "trial " << trial;
        trialsAfterASave += first != initial ? 1 : 0;
        for (int key = 1; key < kKeys; ++key) {
            ASSERT_EQ(Engine::Preferences::GetString(KeyOf(key)), first) << "trial " << trial << ", " << KeyOf(key);
        }
    }
    // The child got some saves done before most kills, so the kills fell among saves and not before the first.
    EXPECT_GE(trialsAfterASave, 6);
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

}  // namespace
