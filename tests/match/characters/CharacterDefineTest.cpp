/*
 * Checks that CharacterDefine takes its values from the configuration rows on the first Setup,
 * ignores a second one, and falls back to defaults where a row is missing. The values are shared
 * static state, so the fixture restores the defaults both before and after a test.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/CharacterDefine.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;

class CharacterDefineTest : public EngineTest {
protected:
    CharacterDefineTest() {
        m_Data = Engine::SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        CharacterDefine::RestoreDefaults();
    }
    // Keeps the loaded values from leaking into whatever runs next in the same process.
    ~CharacterDefineTest() override { CharacterDefine::RestoreDefaults(); }

    Engine::Ref<GlobalDataManager> m_Data;
};

TEST_F(CharacterDefineTest, LoadsTheConfigurationOnceAndKeepsDefaultsForMissingRows) {
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHorizontalDistanceByDivingMax(), 0.75f + 0.75f + 1.0f);
    // The row holds a base and its extension twice over: height 2.2 and 0.6 more by jumping give
    // 2.8, and 0.8 + 0.75 = 1.55 grows by 1.2 to 2.75 for the longest dive.
    m_Data->SetConfig(ConfigParameter::Defense_CatchableRange, {2.2f, 0.6f, 0.8f, 1.2f});
    m_Data->SetConfig(ConfigParameter::Runner_DistanceAimTagginUp, {10.0f, 20.0f, 30.0f, 40.0f});
    m_Data->SetConfig(ConfigParameter::Defense_ThrowForce, {1.0f, 2.0f, 24.0f});
    // Neighbouring entries bound the speed bands: 6 and 4 become the upper and lower ends of
    // rows[10], 11 and 6 those of rows[13].
    m_Data->SetConfig(ConfigParameter::Live_ShotSpeedDefine, {0.0f, 21.0f, 11.0f, 6.0f, 4.0f});
    CharacterDefine::Setup();

    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHeight(), 2.2f);
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHeightByJump(), 2.8f);
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHorizontalDistanceByDivingMin(), 0.8f + 0.75f);
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHorizontalDistanceByDivingMax(), 0.8f + 0.75f + 1.2f);
    EXPECT_FLOAT_EQ(CharacterDefine::BestCatchFlyHeight(), 0.8f * 2.2f);
    // The tag-up row starts at first base and ends with home.
    EXPECT_FLOAT_EQ(CharacterDefine::GetDistanceAimTaggingUp(BaseType::First), 10.0f);
    EXPECT_FLOAT_EQ(CharacterDefine::GetDistanceAimTaggingUp(BaseType::Home), 40.0f);
    EXPECT_FLOAT_EQ(CharacterDefine::MinThrowingForce(), 24.0f);
    EXPECT_FLOAT_EQ(CharacterDefine::DistanceThreshouldForRelay(), 60.0f);  // row missing
    const auto& rows = CharacterDefine::BattedBallPropertyConditionsTable();
    EXPECT_FLOAT_EQ(rows[0].MinHSpeed, 21.0f);
    EXPECT_FLOAT_EQ(rows[10].MinHSpeed, 4.0f);
    EXPECT_FLOAT_EQ(rows[10].MaxHSpeed, 6.0f);
    EXPECT_FLOAT_EQ(rows[11].MaxHSpeed, 4.0f);
    EXPECT_FLOAT_EQ(rows[13].MinHSpeed, 6.0f);
    EXPECT_FLOAT_EQ(rows[13].MaxHSpeed, 11.0f);

    // The new height of 3.0 must not show up, because the configuration has already been loaded.
    m_Data->SetConfig(ConfigParameter::Defense_CatchableRange, {3.0f, 1.0f, 1.0f, 1.0f});
    CharacterDefine::Setup();
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHeight(), 2.2f);

    CharacterDefine::RestoreDefaults();
    EXPECT_FLOAT_EQ(CharacterDefine::CatchableHeight(), 2.0f);
    // `rows` was bound before the restore and still reads the new value, so the table is rewritten
    // in place.
    EXPECT_FLOAT_EQ(rows[0].MinHSpeed, 20.0f);
}

}  // namespace
}  // namespace Testing
