/*
 * Exercises the pieces of the pitching screen one by one, without a running match. The first
 * fixture instantiates the screen's prefab; its tests fetch parts by path, drive them by direct
 * calls or by running frames, and read labels, positions and active flags back. The second fixture
 * builds a gauge band in code and inspects the vertices it generates. The paths are the prefab's
 * object names, so renaming an object there breaks the lookups here.
 */
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DGaugeTexture.h"
#include "src/match/input/pitching/parts/UIOPitchingBallAnimation.h"
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"
#include "src/match/input/pitching/parts/UIOTrackpad.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

/// The pitching screen as its template builds it, outside a match: its parts work on their own.
class PitchingPartsTest : public Testing::BattingTest {
protected:
    PitchingPartsTest() {
        m_Screen = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPitchingBasicSelect"));
        m_Screen->Find("Root")->SetActive(true);
    }

    // Looks a part up by its path below the screen object. The search result is used unchecked, so
    // a wrong path fails here and not in an expectation.
    template <class T>
    Ref<T> Part(const std::string& path) const {
        return m_Screen->Find(path)->GetComponent<T>();
    }

    Ref<SceneObject> m_Screen;
};

TEST_F(PitchingPartsTest, TheCountdownRunsWholeSecondsAndAStoppedOneCompletesNothing) {
    const Ref<UIOPitchingCountdown> countdown = Part<UIOPitchingCountdown>("Root/Countdown");
    const Ref<Engine::Label> digit = m_Screen->Find("Root/Countdown/Digit")->GetComponent<Engine::Label>();
    int ends = 0;
    countdown->Show();  // its animation player comes with its first activation
    countdown->PlayCountDown(2.9F, [&ends] { ++ends; });
    RunFrames(2);
    EXPECT_EQ(digit->Text(), "2") << "the time is cut to whole seconds";
    // About 2.23 s have passed after this, more than two seconds but less than 2.9, so a
    // completion shows that the duration itself was cut and not just the displayed digit.
    RunSeconds(2.2F);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(countdown->IsPlaying()) << "a finished countdown counts as playing until it is stopped";
    countdown->StopCountDown();
    EXPECT_FALSE(countdown->IsPlaying());

    countdown->PlayCountDown(1, [&ends] { ++ends; });
    countdown->Hide();
    // Two seconds outlast the one-second countdown, so a completion that survived Hide would have
    // raised the count to 2.
    RunSeconds(2);
    EXPECT_EQ(ends, 1) << "hiding drops the completion";
    EXPECT_FALSE(countdown->IsPlaying());
}

TEST_F(PitchingPartsTest, TheBallMarkHidesAboveAndTakesItsSizeFromTheResult) {
    SetConfig(ConfigInfo::ConfigParameter::Pitching_TimingResultBallSize, {24.4F, 30.5F, 36, 44});
    const Ref<UIOPitchingBallAnimation> ball = Part<UIOPitchingBallAnimation>("Root/BallAnimation");
    const Ref<SceneObject> mark = m_Screen->Find("Root/BallAnimation/Mark");
    ball->Initialize();
    ASSERT_TRUE(ball->IsHidden());
    ball->SetPosition({0.1F, 0.2F, 0});
    EXPECT_EQ(mark->Position(), Vector3(0.1F, 0.2F + UIOPitchingBallAnimation::HIDE_OFS_Y, 0));
    ball->Show();
    EXPECT_NEAR(mark->Position().y, 0.2F, 1e-3F) << "back where it was asked to be, to the float's precision up there";
    // Without the configuration read at creation the sizes are the row's defaults; a fresh part reads it.
    const Ref<UIOPitchingBallAnimation> fresh = SceneObject::Create("Fresh")->AddComponent<UIOPitchingBallAnimation>();
    fresh->Initialize();
    // The first four sizes are the configured ones with the fraction dropped, 24.4 to 24 and 30.5
    // to 30. Miss shares the size of Bad, and Num, which has no entry in the row, gets 16.
    const std::pair<PitchingTimingResult, int> sizes[] = {
        {PitchingTimingResult::Perfect, 24}, {PitchingTimingResult::Great, 30}, {PitchingTimingResult::Nice, 36},
        {PitchingTimingResult::Bad, 44},     {PitchingTimingResult::Miss, 44},  {PitchingTimingResult::Num, 16}};
    for (const auto& [result, size] : sizes)
        EXPECT_EQ(fresh->GetTimingResultBallSize(result), size) << EnumName(result);
}

TEST_F(PitchingPartsTest, TheGuideShowsAfterTwoSecondsWithoutATouchAndAChoiceRestartsIt) {
    const Ref<UIOTrackpad> pad = Part<UIOTrackpad>("Root/Trackpad");
    const Ref<SceneObject> guide = m_Screen->Find("Root/Trackpad/Guide");
    pad->Show();
    pad->PlayTrackpad(PitchType::Slider);
    for (int i = 0; i < 100; ++i) pad->UpdateGuid();  // 1.67 s at a match's 60 frames a second
    EXPECT_FALSE(guide->ActiveSelf());
    pad->PlayTrackpad(PitchType::Slider);
    // With the first hundred calls this makes 3.33 s, so the guide would be showing if the second
    // choice had not reset the wait. The 25 calls further down bring the new wait to 2.08 s, just
    // past the limit.
    for (int i = 0; i < 100; ++i) pad->UpdateGuid();
    EXPECT_FALSE(guide->ActiveSelf()) << "choosing again restarts the wait";
    for (int i = 0; i < 25; ++i) pad->UpdateGuid();
    EXPECT_TRUE(guide->ActiveSelf());
    pad->SetCursorPositionRate({1, -1});
    EXPECT_EQ(m_Screen->Find("Root/Trackpad/Zone/Cursor")->LocalPosition(), Vector3(75, -95, 0));
}

TEST_F(PitchingPartsTest, EveryDirectionButtonsPitchNameStandsClearOfItsRankLetterAndInsideThePlate) {
    // The longest names (ナックルカーブ) fill their lettered picture to its edges, so the picture's box is what shows.
    for (const char* button : {"9", "0", "3", "7", "6", "5"}) {
        const std::string root = std::string("Root/Buttons/Group/") + button;
        const Engine::Rect plate = ::Testing::WidgetBox(m_Screen, root + "/BG");
        const Engine::Rect name = ::Testing::WidgetBox(m_Screen, root + "/Name");
        const Engine::Rect rank = ::Testing::WidgetBox(m_Screen, root + "/Rank");
        // Taken as a share of the measured plate, the gap holds at whatever scale the boxes are
        // measured.
        const float gap = plate.width / 50;  // 4 units of the 200-unit plate
        EXPECT_GE(name.XMin(), rank.XMax() + gap) << button << ": the name " << ::Testing::Describe(name)
                                                  << " and the rank letter " << ::Testing::Describe(rank);
        EXPECT_GE(rank.XMin(), plate.XMin() + gap) << button;
        EXPECT_LE(name.XMax(), plate.XMax() - gap) << button << ": the name ends inside the plate";
        // 176 by 40 is a ratio of 4.4. Scaling both sides alike keeps it, while narrowing alone to
        // 160 by 40 would give 4.0 and fail.
        EXPECT_NEAR(name.width / name.height, 176.0F / 40, 0.1F) << button << ": the lettering is not squeezed";
    }
}

/// A band of ten samples along a straight line from (0, 0) to (90, 0), 10 units thick on each side.
class GaugeBandTest : public ::Testing::EngineTest {
protected:
    GaugeBandTest() {
        m_Band = SceneObject::Create("Band")->AddComponent<UIOPitchingTiming3DGaugeTexture>();
        m_Band->SetMainTexture(std::make_shared<Engine::Texture>());
        m_Band->SetEndPosition({90, 0, 0});
        m_Band->SetWidthCurve(Engine::Curve::Constant(1));
    }

    /// The x of the outer edge of each quad, from the first vertex of each.
    std::vector<float> QuadEnds(const Engine::WidgetGeometry& geometry) const {
        std::vector<float> ends;
        // A quad takes four consecutive vertices: the first lies on its far edge and the second on
        // its near edge, which is why the fill test reads the start of the band from vertex 1.
        for (size_t i = 0; i < geometry.positions.size(); i += 4) ends.push_back(geometry.positions[i].x);
        return ends;
    }

    Ref<UIOPitchingTiming3DGaugeTexture> m_Band;
};

TEST_F(GaugeBandTest, FillsCoverTheirShareOfTheLineFromTheRightEnd) {
    struct Case {
        bool filled;
        bool invert;
        float fill;
        std::vector<float> ends;  // x of each quad's far edge
        float firstInner;         // x of the first quad's near edge
    };
    // Ten samples make nine segments of 10 units on the 90-unit line, hence the nine ends of the
    // unfilled case. The inverted fill of 0.2 starts at 0.8 x 90 = 72, runs to the next sample at
    // 80 and finishes at 90.
    const Case cases[] = {
        {false, false, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90}, 0},
        {true, true, 0.2F, {80, 90}, 72},           // progress 0.8 to 8/9, then to 1
        {true, false, 0.45F, {10, 20, 30, 45}, 0},  // the last segment is partial and ends at progress 0.5
        {true, false, 0.5F, {10, 20, 30, 40}, 0},
    };
    for (const Case& c : cases) {
        m_Band->SetType(c.filled ? Engine::ImageType::Filled : Engine::ImageType::Simple);
        m_Band->SetInvert(c.invert);
        m_Band->SetFillAmount(c.fill);
        Engine::WidgetGeometry geometry;
        m_Band->SimpleFillEx(geometry);
        const std::vector<float> ends = QuadEnds(geometry);
        // The sizes must agree before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(ends.size(), c.ends.size()) << c.fill;
        for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], c.ends[i], 1e-3F) << c.fill << " quad " << i;
        EXPECT_NEAR(geometry.positions[1].x, c.firstInner, 1e-3F) << c.fill;
        EXPECT_EQ(geometry.uvs.size(), geometry.positions.size());
        EXPECT_EQ(geometry.colors.size(), geometry.positions.size());
        EXPECT_NEAR(geometry.positions[0].y, -10, 1e-3F) << "the cross direction points down";
    }
}

TEST_F(GaugeBandTest, WidthNeverReadsBelowFourAndAVerticalLineCrossesSideways) {
    m_Band->SetBandWidth(1);
    // The constant curve leaves the width at 1, which the band raises to its minimum of 4.
    EXPECT_FLOAT_EQ(m_Band->GetWidthOnLine(0.5F), 4);
    m_Band->SetStartPosition({0, 0, 0});
    m_Band->SetEndPosition({0, 90, 0});
    // The cross direction is the line's direction turned a quarter clockwise: rightwards gives
    // down, as in the fill test, up gives right and down gives left.
    EXPECT_NEAR(m_Band->GetCrossLine(0.5F).x, 1, 1e-4F) << "rising";
    m_Band->SetEndPosition({0, -90, 0});
    EXPECT_NEAR(m_Band->GetCrossLine(0.5F).x, -1, 1e-4F) << "falling";
    EXPECT_NEAR(m_Band->CenterPosition().y, 105, 1e-4F);
}

}  // namespace
}  // namespace Korvex
