/*
 * Checks how configured values become the pitching figures that play uses: cursor area, wild pitch
 * chance, speed ratio, stamina zone and scatter. Values go into GlobalDataManager and take effect
 * through ReadTuning, so a test that changes one calls both. Figures that depend on control share
 * one record form: two control bounds, then the value at each, with a blend in between. The last
 * test repeats this with a real pitcher, whose control sets how far a well-timed pitch strays.
 */
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "tests/match/characters/PitcherFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Timing = PitchingTimingResult;

class InGameManagerTuningTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<InGameManager>();
    }

    void Tune(ConfigParameter id, const std::vector<float>& values) {
        m_Global->SetConfig(id, values);
        m_Manager->ReadTuning();
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameManager> m_Manager;
};

TEST_F(InGameManagerTuningTest, TheCursorAreaWidensTheTunedHalfWidth) {
    EXPECT_FLOAT_EQ(m_Manager->WidthCursorMoveAreaRate(), 1.25F);
    // In both directions the part above 1 is doubled: 1.2 becomes 1.4 and 1.1 becomes 1.2.
    Tune(ConfigParameter::Pitching_BallCusorArea, {1.2F, 1.1F});
    EXPECT_FLOAT_EQ(m_Manager->WidthCursorMoveAreaRate(), 1.4F);
    EXPECT_FLOAT_EQ(m_Manager->HeightCursorMoveAreaRate(), 1.2F);
}

TEST_F(InGameManagerTuningTest, TheWildPitchChanceBlendsBetweenTheWholeControlBounds) {
    // The chance is 0.2 up to control 40 and 0.05 from 80 on. Control 60 is halfway, so it gets
    // 0.2 - 0.15 * 0.5 = 0.125.
    Tune(ConfigParameter::MissPitchRatio_Great, {40, 80, 0.2F, 0.05F});
    for (const auto& [control, chance] :
         std::vector<std::tuple<int, float>>{{0, 0.2F}, {40, 0.2F}, {60, 0.125F}, {80, 0.05F}, {99, 0.05F}}) {
        EXPECT_FLOAT_EQ(m_Manager->GetMissRatioConfig(Timing::Great, control), chance) << control;
    }
    // The bounds compare as whole numbers, the blend uses the fraction.
    Tune(ConfigParameter::MissPitchRatio_Great, {40.7F, 80, 0.2F, 0.05F});
    // 40.7 counts as 40 here, so control 40 is still at the bound. Blending it with the fraction
    // would give a negative t and a chance slightly above 0.2.
    EXPECT_FLOAT_EQ(m_Manager->GetMissRatioConfig(Timing::Great, 40), 0.2F);
    const float t = (41.0F - 40.7F) / (80.0F - 40.7F);
    EXPECT_FLOAT_EQ(m_Manager->GetMissRatioConfig(Timing::Great, 41), 0.2F + (0.05F - 0.2F) * t);
    // A timing without its record is a fault of the configuration, not a zero chance.
    EXPECT_THROW(m_Manager->GetMissRatioConfig(Timing::Perfect, 50), std::logic_error);
}

TEST_F(InGameManagerTuningTest, RecordsAnswerByTimingAndOthersFallBack) {
    Tune(ConfigParameter::PitchingTimingSpeedRatio, {1.5F, 1.2F, 1.1F});
    EXPECT_FLOAT_EQ(m_Manager->GetTimingSpeedRatio(Timing::Perfect), 1.5F);
    // Nice takes the third value of the record, not the second. Bad and Miss have no value in it
    // and fall back to 1, which leaves the speed unchanged.
    EXPECT_FLOAT_EQ(m_Manager->GetTimingSpeedRatio(Timing::Nice), 1.1F);
    EXPECT_FLOAT_EQ(m_Manager->GetTimingSpeedRatio(Timing::Bad), 1.0F);
    EXPECT_FLOAT_EQ(m_Manager->GetTimingSpeedRatio(Timing::Miss), 1.0F);

    Tune(ConfigParameter::MissPitch_Normal_Bad, {3, 4});
    ASSERT_NE(m_Manager->GetMissConfig(Timing::Bad), nullptr);
    EXPECT_FLOAT_EQ(m_Manager->GetMissConfig(Timing::Bad)->param2, 4);
    // A timing without a record gives a null pointer here, where the ratio above throws, so
    // callers have to check before they read a parameter.
    EXPECT_EQ(m_Manager->GetMissConfig(Timing::Miss), nullptr);
    EXPECT_EQ(m_Manager->GetMissConfig(Timing::Num), nullptr);
}

TEST_F(InGameManagerTuningTest, StaminaZonesIncludeTheirUpperThreshold) {
    const std::vector<std::tuple<float, StaminaZone>> defaults = {
        {1.0F, StaminaZone::Green}, {0.31F, StaminaZone::Green}, {0.3F, StaminaZone::Yellow}, {0.1F, StaminaZone::Red},
        {0.01F, StaminaZone::Red},  {0.0F, StaminaZone::Zero},   {-0.5F, StaminaZone::Zero}};
    // A threshold belongs to the zone below it: 0.31 is Green but 0.3 is Yellow, and 0.1 is
    // already Red. Zero and negative rests share the Zero zone.
    for (const auto& [rest, zone] : defaults) EXPECT_EQ(m_Manager->GetStaminaZone(rest), zone) << rest;
    EXPECT_EQ(m_Manager->ConvertStaminaColor(0.5F), InGameManager::STAMINA_GREEN_COLOR);
    EXPECT_EQ(m_Manager->ConvertStaminaColor(0.2F), InGameManager::STAMINA_YELLOW_COLOR);
    EXPECT_EQ(m_Manager->ConvertStaminaColor(0.1F), InGameManager::STAMINA_RED_COLOR);
    // The Zero zone has no colour of its own and shows as red.
    EXPECT_EQ(m_Manager->ConvertStaminaColor(0.0F), InGameManager::STAMINA_RED_COLOR);

    Tune(ConfigParameter::PitchingStaminaThreshold, {0.5F, 0.2F});
    // 0.4 was Green under the default threshold of 0.3 and turns Yellow under 0.5, so the tuned
    // values replace the defaults.
    EXPECT_EQ(m_Manager->GetStaminaZone(0.4F), StaminaZone::Yellow);
    EXPECT_EQ(m_Manager->GetStaminaZone(0.2F), StaminaZone::Red);
}

TEST_F(InGameManagerTuningTest, TimingScatterStaysInsideItsRadius) {
    // A fixed seed makes the random draws the same on each run.
    Engine::Random::Seed(7);
    // Without a pitcher a well-timed pitch strays up to half a unit.
    for (int i = 0; i < 50; ++i) EXPECT_LE(m_Manager->CalcAddPositionFromTiming(Timing::Perfect).Length(), 0.5F);
    // A bad or missed timing strays up to twice its tuning, whoever pitches.
    Tune(ConfigParameter::Pitching_Timing_Result, {0, 0, 0, 0.3F});
    float longest = 0.0F;
    for (int i = 0; i < 200; ++i) {
        const float length = m_Manager->CalcAddPositionFromTiming(Timing::Miss).Length();
        // Twice 0.3 is 0.6; the small addition allows for rounding in the length.
        EXPECT_LE(length, 0.6F + 1e-5F);
        longest = std::max(longest, length);
    }
    // The upper limit alone would also pass if the pitch never strayed. A draw beyond 0.5 shows
    // that the radius really is more than the plain 0.3.
    EXPECT_GT(longest, 0.5F);
    EXPECT_EQ(m_Manager->CalcAddPositionFromTiming(Timing::Num).Length(), 0.0F);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using PitcherDeflectionTest = Testing::PitcherFixture;

TEST_F(PitcherDeflectionTest, AWellTimedPitchStraysByThePitchersControl) {
    const Ref<InGameManager> manager = InGameManager::I();
    // Control 60 lies halfway between 40 and 80, which gives 0.4 - 0.3 * 0.5 = 0.25. Controls 20
    // and 95 are outside the bounds and take the end values.
    m_Data->SetConfig(ConfigParameter::Pitching_Deflection_Great, {40, 80, 0.4F, 0.1F});
    manager->ReadTuning();
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(12);
    // A pitcher with no player behind him strays the default.
    EXPECT_FLOAT_EQ(manager->GetTimingDeflection(PitchingTimingResult::Great, pitcher), 0.5F);
    const auto player = std::make_shared<PlayerInfo>(Testing::MakeCard(5, Baseball::Position::STARTER_1));
    pitcher->Setup(player, RoleType::Pitcher, HomeAway::HOME);
    for (const auto& [control, radius] : std::vector<std::tuple<int, float>>{{20, 0.4F}, {60, 0.25F}, {95, 0.1F}}) {
        // The pitcher was set up with this same player object, so a new control counts at once,
        // without another Setup.
        player->SetControl(control);
        EXPECT_FLOAT_EQ(manager->GetTimingDeflection(PitchingTimingResult::Great, pitcher), radius) << control;
    }
    // Once a player stands behind the pitcher, a timing without its record throws; the default of
    // 0.5 no longer steps in.
    EXPECT_THROW(manager->GetTimingDeflection(PitchingTimingResult::Perfect, pitcher), std::logic_error);
}

}  // namespace
}  // namespace Korvex
