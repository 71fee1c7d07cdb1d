#include "src/data/master/MasterCatalog.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/server/MasterFixture.h"

namespace Korvex {
namespace {

using UIOPitchingTiming3DTest = Testing::BattingTest;

Ref<UIOPitchingTiming3D> MakeGauge() {
    const Ref<UIOPitchingTiming3D> gauge = SceneObject::Create("Gauge")->AddComponent<UIOPitchingTiming3D>();
    gauge->SetCustomTiming({0.075F, 0.2F, 0.35F, 1});
    return gauge;
}

TEST_F(UIOPitchingTiming3DTest, ACustomTableGivesTheZoneWidthsAndAShortOneIsRefused) {
    const Ref<UIOPitchingTiming3D> gauge = MakeGauge();
    EXPECT_FLOAT_EQ(gauge->TimingBad(), 0.075F);
    EXPECT_FLOAT_EQ(gauge->TimingPerfect(), 0.2F);
    EXPECT_FLOAT_EQ(gauge->TimingGreat(), 0.35F);
    EXPECT_FLOAT_EQ(gauge->TimingNice(), 1);
    ExpectError("four widths");
    gauge->SetCustomTiming({0.5F});
    EXPECT_FLOAT_EQ(gauge->TimingBad(), 0.075F) << "the installed table stays";
    EXPECT_EQ(gauge->GetTimingNormal(0.9F), PitchingTimingResult::Bad) << "without a pitcher every tap is Bad";
}

TEST_F(UIOPitchingTiming3DTest, TheLessonHoldsTheCursorOnceAtTheStartAndOnceInThePerfectZone) {
    const Ref<UIOPitchingTiming3D> gauge = MakeGauge();
    int starts = 0;
    int justs = 0;
    gauge->SetupTimingTutorial([&starts] { ++starts; }, [&justs] { ++justs; });
    gauge->UpdateProgress(0.1F);
    EXPECT_FLOAT_EQ(gauge->TimingAdjustScale(), 1);
    gauge->UpdateProgress(0.2F);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(gauge->TimingAdjustScale(), 0) << "the clock stops until the lesson goes on";
    gauge->EndStartTutorial();
    gauge->UpdateProgress(0.5F);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(gauge->TimingAdjustScale(), 1);
    gauge->UpdateProgress(0.87F);  // past the middle of Perfect, 1 - 0.2 + 0.125 / 2 = 0.8625
    gauge->UpdateProgress(0.9F);
    EXPECT_EQ(justs, 1);
    EXPECT_FLOAT_EQ(gauge->TimingAdjustScale(), 0);
}

/// The shipped configuration rows and a current pitcher, fresh and outside the stamina system.
class ShippedGaugeTest : public Testing::BattingTest {
protected:
    void SetUp() override {
        MasterCatalog catalog;
        ASSERT_TRUE(Engine::FromValue(::Testing::ReadMasterTables(), catalog));
        for (const MasterCatalog::ConfigRow& row : catalog.config) m_Data->SetConfig(row.id, row.values);
        const Ref<PitcherControllerSkelton> pitcher =
            SceneObject::Create("Pitcher")->AddComponent<PitcherControllerSkelton>();
        pitcher->Setup(std::make_shared<PlayerInfo>(Testing::MakeCard(11, Baseball::Position::PITCHER)),
                       RoleType::Pitcher, HomeAway::HOME);
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>()->SetupDefense(pitcher);
        m_Gauge = SceneObject::Create("Gauge")->AddComponent<UIOPitchingTiming3D>();
        m_Gauge->Initialize();
        m_Gauge->SetupCurrentPitcher();
    }

    Ref<UIOPitchingTiming3D> m_Gauge;
};

TEST_F(ShippedGaugeTest, ATapIsJudgedByTheBandTheCursorStandsInAfterThatManyFramesOfTheRun) {
    // A run of 1.5 s; measured back from its end, Bad 0.05 of it (0.075 s), Perfect up to 0.2 (0.3 s) and Great up
    // to 0.35 (0.525 s), for a fastball and for a breaking ball alike: Nice until 0.975 s, Great until 1.2 s, Perfect
    // until 1.425 s, Bad until 1.5 s, when the gauge has run out and the pitch is missed.
    struct Case {
        int frames;  // at 60 frames a second
        PitchingTimingResult result;
    };
    const Case cases[] = {
        {1, PitchingTimingResult::Nice},     {30, PitchingTimingResult::Nice},  {58, PitchingTimingResult::Nice},
        {59, PitchingTimingResult::Great},   {71, PitchingTimingResult::Great}, {73, PitchingTimingResult::Perfect},
        {85, PitchingTimingResult::Perfect}, {86, PitchingTimingResult::Bad},   {89, PitchingTimingResult::Bad},
    };
    for (const PitchType pitch : {PitchType::Straight, PitchType::Curve}) {
        for (const Case& c : cases) {
            m_Gauge->SetupTimingGauge(Vector3(), Vector3(), pitch);
            for (int i = 0; i < c.frames; ++i) m_Gauge->UpdateTimingTimer(1.0F / 60);
            EXPECT_FALSE(m_Gauge->IsTimingEnd()) << c.frames;
            EXPECT_EQ(m_Gauge->GetTimingNormal(m_Gauge->GetTimingValue()), c.result)
                << EnumName(pitch) << " after " << c.frames << " frames";
        }
        m_Gauge->SetupTimingGauge(Vector3(), Vector3(), pitch);
        // Ninety float steps of a sixtieth add up to a hair under 1.5 s: the run is over on the next frame.
        for (int i = 0; i < 91; ++i) m_Gauge->UpdateTimingTimer(1.0F / 60);
        EXPECT_TRUE(m_Gauge->IsTimingEnd()) << "the run ends at 1.5 s";
    }
}

TEST_F(ShippedGaugeTest, ATiredPitchersBadBandWidensFromATwentiethToAnEighthOfTheRun) {
    struct Case {
        float stamina;
        float bad;
    };
    for (const Case c :
         {Case{1.0F, 0.05F}, Case{0.8F, 0.05F}, Case{0.5F, 0.085F}, Case{0.2F, 0.12F}, Case{0.0F, 0.12F}}) {
        EXPECT_NEAR(m_Gauge->GetPerfectTimingMinValue(c.stamina), c.bad, 1e-5F) << c.stamina;
    }
    EXPECT_FLOAT_EQ(m_Gauge->TimingBad(), 0.05F) << "a fresh pitcher outside the stamina system";
}

}  // namespace
}  // namespace Korvex
