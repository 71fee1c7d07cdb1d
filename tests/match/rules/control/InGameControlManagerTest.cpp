/*
 * Checks the match's random streams, its frame counter and its supervision of the event bus.
 * RandomStream is tested alone first, for its sequence, and then through InGameControlManager,
 * which keeps one stream and one draw count for each RandomType. A seed together with the four
 * counts is enough to bring the streams back to a given point. A seed can also arrive through
 * GlobalDataManager, which both ApplySharedSeed and Setup read and clear.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Korvex::InGameControlManager;
using Korvex::RandomStream;
using Type = InGameControlManager::RandomType;

class ControlManagerTest : public EngineTest {
protected:
    ControlManagerTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("InGameManagers");
        m_Data = object->AddComponent<Korvex::GlobalDataManager>();
        m_Control = object->AddComponent<InGameControlManager>();
    }

    Engine::Ref<Korvex::GlobalDataManager> m_Data;
    Engine::Ref<InGameControlManager> m_Control;
};

TEST(RandomStreamTest, DrawsTheSubtractiveSequence) {
    RandomStream zero(0);
    RandomStream same(0);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(zero.Sample(), same.Sample());
    // A seed and its negative give the same sequence, because the sign is dropped when the stream
    // is seeded.
    RandomStream negative(-12345);
    RandomStream positive(12345);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(negative.Next(1000), positive.Next(1000));
    // The most negative seed has no positive twin; it must still seed without trapping.
    RandomStream lowest(std::numeric_limits<int32_t>::min());
    const double sample = lowest.Sample();
    EXPECT_GE(sample, 0.0);
    EXPECT_LT(sample, 1.0);
    // The upper bound is left out of the range, so 5 is the one value that Next(5, 6) can return.
    EXPECT_EQ(RandomStream(7).Next(5, 6), 5);
}

TEST(RandomStreamTest, MatchesTheReferenceFirstDraws) {
    // A separate implementation of the same steps gave these; the large seed overflows while the table fills.
    RandomStream small(1);
    std::vector<int32_t> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(small.Next(100));
    EXPECT_EQ(draws, (std::vector<int32_t>{36, 20, 95, 25, 90, 36}));
    RandomStream large(2000000000);
    draws.clear();
    for (int i = 0; i < 4; ++i) draws.push_back(large.Next(1000000));
    EXPECT_EQ(draws, (std::vector<int32_t>{372559, 181293, 168591, 619165}));
}

TEST_F(ControlManagerTest, RestoringTheSeedAndCountsRepeatsTheNextDraws) {
    m_Control->SetRandomSeed(-424242);
    EXPECT_EQ(m_Control->RandomSeedOrigin(), -424242);
    m_Control->GetRandomNumber(10, Type::Default);
    m_Control->GetRandomFloat(Type::Defense);
    m_Control->GetRandomRate(2147483647, Type::Steal);
    m_Control->GetRandomBool(Type::StrikeZone);
    // A bound of 0 still uses up a draw, so StrikeZone stands at 2 after the bool and this call.
    // The counts record how many draws were made and not of what kind, so each getter must advance
    // its stream by the number it counts.
    m_Control->GetRandomNumber(0, Type::StrikeZone);
    const auto counts = m_Control->randomCount();
    EXPECT_EQ(counts, (std::array<uint32_t, 4>{1, 1, 1, 2}));
    // Values in a braced list are drawn from left to right. Each comes from its own stream, so
    // these are the second draws of the first three types and the third of StrikeZone.
    const std::vector<float> next = {m_Control->GetRandomFloat(Type::Default), m_Control->GetRandomFloat(Type::Defense),
                                     m_Control->GetRandomFloat(Type::Steal),
                                     m_Control->GetRandomFloat(Type::StrikeZone)};
    // Another seed moves the streams away first, so the match below can come only from
    // RestoreRandom.
    m_Control->SetRandomSeed(99);
    m_Control->RestoreRandom(-424242, counts);
    EXPECT_EQ(m_Control->randomCount(), counts);
    EXPECT_EQ(next, (std::vector<float>{
                        m_Control->GetRandomFloat(Type::Default), m_Control->GetRandomFloat(Type::Defense),
                        m_Control->GetRandomFloat(Type::Steal), m_Control->GetRandomFloat(Type::StrikeZone)}));
}

TEST_F(ControlManagerTest, RatesAndBoolsStayInRange) {
    m_Control->SetRandomSeed(5);
    // The seed is fixed, so whether a rate of exactly 1 turns up in these 2000 passes is the same
    // on every run and not a matter of luck.
    bool sawOne = false;
    for (int i = 0; i < 2000; ++i) {
        const float coarse = m_Control->GetRandomRate(1, Type::Default);
        EXPECT_GE(coarse, 0.0f);
        EXPECT_LE(coarse, 1.0f);
        // 100 steps of 1/99: a coarse rate can reach 1 exactly.
        sawOne = sawOne || coarse == 1.0f;
        // The largest bound makes the steps so fine that the rate is expected to stay below 1,
        // unlike the coarse one.
        EXPECT_LT(m_Control->GetRandomRate(2147483647, Type::Default), 1.0f);
    }
    EXPECT_TRUE(sawOne);
    EXPECT_EQ(m_Control->GetRandomNumber(0, Type::Steal), 0);
    EXPECT_EQ(m_Control->randomCount()[static_cast<size_t>(Type::Steal)], 1u);
}

TEST_F(ControlManagerTest, TheSharedSeedIsTakenOnce) {
    m_Control->SetRandomSeed(3);
    m_Control->ApplySharedSeed();
    EXPECT_EQ(m_Control->RandomSeedOrigin(), 3) << "a zero shared seed leaves the streams";
    m_Data->SetPvpGameRandomSeed(777);
    m_Control->ApplySharedSeed();
    EXPECT_EQ(m_Control->RandomSeedOrigin(), 777);
    // Taking the seed sets it back to 0, which means no seed, so a later call leaves the streams
    // as they are.
    EXPECT_EQ(m_Data->PvpGameRandomSeed(), 0);
}

TEST_F(ControlManagerTest, TheSceneSetUpSeedsTheStreamsWithTheSeedThatTheSetUpScreenChose) {
    // Without it a solo match draws from the tick count of its own start, whatever the set-up screen chose.
    m_Data->SetPvpGameRandomSeed(4242);
    // No seed is set on the control manager beforehand, so the 4242 read below must have been
    // fetched by Setup itself.
    m_Control->Setup();
    EXPECT_EQ(m_Control->RandomSeedOrigin(), 4242);
    EXPECT_EQ(m_Data->PvpGameRandomSeed(), 0);
}

TEST_F(ControlManagerTest, TheFrameCounterRunsOnlyWhileStarted) {
    RunFrames(3);
    EXPECT_EQ(m_Control->FrameCounter(), 0);
    m_Control->StartFrameCount();
    RunFrames(3);
    EXPECT_EQ(m_Control->FrameCounter(), 3);
    m_Control->StopFrameCount();
    RunFrames(2);
    // Stopping keeps the number reached; only the reset brings it back to 0.
    EXPECT_EQ(m_Control->FrameCounter(), 3);
    m_Control->ResetFrameCount();
    EXPECT_EQ(m_Control->FrameCounter(), 0);
    // Ending supervision that was never started, even twice, has no effect.
    m_Control->EndSupervising();
    m_Control->EndSupervising();
    EXPECT_FALSE(m_Control->IsSupervising());
}

TEST_F(ControlManagerTest, SupervisionTakesTheBusOnlyForTheWholePlayAndLetsItGo) {
    // The bus is added in this test alone, on the object that already holds the control manager.
    const Engine::Ref<Korvex::InGameEventManager> bus = m_Control->Object().AddComponent<Korvex::InGameEventManager>();
    // With nobody on the field the runner and character slots stay empty and are skipped.
    m_Control->StartSupervisingOnlyRunners();
    EXPECT_FALSE(bus->IsSupervised());
    // Follows the runners-only start without an end between them; the full start is the one that
    // takes the bus.
    m_Control->StartSupervising();
    EXPECT_TRUE(bus->IsSupervised());
    // Two frames run under supervision with the slots empty, so the per-frame work has to cope
    // with nobody on the field.
    RunFrames(2);
    m_Control->EndSupervising();
    EXPECT_FALSE(bus->IsSupervised());
    m_Control->EndSupervising();
    EXPECT_FALSE(bus->IsSupervised());
}

}  // namespace
}  // namespace Testing
