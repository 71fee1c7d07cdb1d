/*
 * Takes the PowerSave singleton through its setting and both frame rates, and compares what its
 * listener hears with the engine's target rate.
 */
#include <vector>

#include "engine/scene/Time.h"
#include "src/core/time/PowerSave.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;

using PowerSaveTest = Testing::EngineTest;

TEST_F(PowerSaveTest, TheListenerHearsTheFrameRateOnEveryApplyWhateverTheSetting) {
    PowerSave& powerSave = *PowerSave::I();
    EXPECT_FALSE(powerSave.IsEnablePowerSave());
    powerSave.SetLowFramerate();
    powerSave.Apply();  // without a listener or any characters, nothing happens

    std::vector<int> heard;
    powerSave.SetCallbackOnChangeFramerate([&](int rate) { heard.push_back(rate); });
    powerSave.SetEnablePowerSave(true);
    EXPECT_TRUE(powerSave.IsEnablePowerSave());
    powerSave.SetHighFramerate();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), PowerSave::FRAMERATE_HIGH);
    powerSave.Apply();
    powerSave.SetEnablePowerSave(false);
    // The 30 comes from switching the setting on while the low rate was chosen; the two 60s come
    // from Apply and from switching it off.
    EXPECT_THAT(heard, ElementsAre(30, 60, 60));

    // Without a listener the reports stop, but the target rate still follows the choice.
    powerSave.SetCallbackOnChangeFramerate(nullptr);
    powerSave.SetLowFramerate();
    powerSave.Apply();
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace Korvex
