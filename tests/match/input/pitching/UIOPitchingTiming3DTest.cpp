#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "tests/match/characters/batter/BattingFixture.h"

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

}  // namespace
}  // namespace Korvex
