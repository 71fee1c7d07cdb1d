/*
 * Checks how the pitching panel reacts to being shown, pressed and hidden. The fixture supplies
 * the configuration and two managers, then instantiates the panel and calls Setup. Each test
 * starts with Show, which begins a pitch, then presses a button or lets time run and reads the
 * result back.
 */
#include "engine/assets/Resources.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/parts/UIOPitchingCountdown.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/ui/overlays/UIManager.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Config = ConfigInfo::ConfigParameter;
using State = UINormalPitching::State;

/// The pitching screen from its template over a match with no characters: no pitcher, so no direction has a pitch.
class UINormalPitchingTest : public Testing::BattingTest {
protected:
    UINormalPitchingTest() {
        // The configuration goes in before the panel exists, so that values read on creation or in
        // Setup are already these.
        SetConfig(Config::Pitching_OnlineTimeout, {10, 5});
        SetConfig(Config::Batting_Hybrid_LockRange, {0, 0.15F});
        SceneObject::Create("UIManager")->AddComponent<UIManager>();
        m_Score = SceneObject::Create("Score")->AddComponent<InGameScoreManager>();
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPitchingBasicSelect"))
                      ->GetComponent<UINormalPitching>();
        m_Panel->Setup();
    }

    Ref<InGameScoreManager> m_Score;
    Ref<UINormalPitching> m_Panel;
};

TEST_F(UINormalPitchingTest, EachShowStartsAPitchAtTheButtonsAndIgnoresTouchesForHalfASecond) {
    m_Panel->Show();
    EXPECT_EQ(m_Panel->CurrentState(), State::PitchSelect);
    EXPECT_TRUE(m_Panel->IsChangeControllEnable());
    EXPECT_TRUE(m_Panel->IsDisabledTouchForSafetyTouch());
    RunSeconds(0.4F);
    EXPECT_TRUE(m_Panel->IsDisabledTouchForSafetyTouch());
    // That makes 0.6 s since Show, past the half second.
    RunSeconds(0.2F);
    EXPECT_FALSE(m_Panel->IsDisabledTouchForSafetyTouch());
    EXPECT_EQ(m_Panel->CurrentPitchType(), PitchType::Straight);
    EXPECT_EQ(m_Panel->CurrentPitchLevel(), 1);
}

TEST_F(UINormalPitchingTest, AButtonWithoutAPitchDoesNothingButTheLessonHearsOfIt) {
    m_Panel->Show();
    int heard = 0;
    // The second callback hears of the press even when the direction has no pitch; the first is
    // not needed here and stays null.
    m_Panel->SetupTutorialPhase3(nullptr, [&heard] { ++heard; });
    m_Panel->OnPushPitchButton(static_cast<int>(PitchDirection::Left));
    EXPECT_EQ(m_Panel->CurrentState(), State::PitchSelect) << "a direction without a pitch chooses nothing";
    EXPECT_EQ(heard, 1);
    // Ending the lesson detaches the callback, so the same press no longer raises the count.
    m_Panel->EntTutorial();
    m_Panel->OnPushPitchButton(static_cast<int>(PitchDirection::Left));
    EXPECT_EQ(heard, 1);
}

TEST_F(UINormalPitchingTest, HidingThePanelStopsItsCountdownAndItsCompletion) {
    m_Panel->Show();
    const Ref<UIOPitchingCountdown> countdown = m_Panel->Countdown();
    ASSERT_TRUE(countdown);
    int ends = 0;
    countdown->Show();
    // The countdown is started on the part itself, so its stop can be traced to the panel's Hide.
    countdown->PlayCountDown(1, [&ends] { ++ends; });
    m_Panel->Hide();
    RunSeconds(1.5F);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(countdown->IsPlaying());
}

}  // namespace
}  // namespace Korvex
