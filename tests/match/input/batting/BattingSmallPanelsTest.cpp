/*
 * Checks the arithmetic and the show-and-hide rules of the small batting panels on bare scene
 * objects, without loading a prefab. A panel that needs wired fields is built in a fixed order:
 * its root is made inactive, the component is added, the declared fields are set by name, and the
 * root is activated last, so that whatever runs on activation finds them filled. Static helpers
 * are called directly with tables of cases. The two fixtures hold that build for the speed panel
 * and the settings dialog, and the dialog's stored results are read back through FileManager and
 * Preferences.
 */
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/storage/FileManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/input/ZereController.h"
#include "src/match/input/batting/FallPredictionCursor.h"
#include "src/match/input/batting/UIDefense.h"
#include "src/match/input/batting/UIInGameBallSpeedType.h"
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"
#include "src/match/input/batting/UIOBattingTouchTrail.h"
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Testing::SetDeclaredField;
using BattingSmallPanelsTest = Testing::BattingTest;

TEST_F(BattingSmallPanelsTest, ScoresAreWrittenUnitsFirstAndClampedToTwoDigits) {
    // The digits are only given sprite names, and the names are all the test reads, so the missing
    // pictures are expected.
    AllowError("no atlas has the sprite");
    std::vector<Ref<Engine::Sprite>> digits;
    for (int i = 0; i < 2; ++i) digits.push_back(SceneObject::Create("Digit")->AddComponent<Engine::Sprite>());
    struct Case {
        int score;
        const char* units;
        const char* tens;
    };
    // Element 0 is the units digit. 42 gives 2 and then 4, a single digit gets a zero for its
    // tens, 123 is held to 99 and -5 to 0.
    for (const Case& c : {Case{7, "logo_chain_7", "logo_chain_0"}, Case{0, "logo_chain_0", "logo_chain_0"},
                          Case{42, "logo_chain_2", "logo_chain_4"}, Case{123, "logo_chain_9", "logo_chain_9"},
                          Case{-5, "logo_chain_0", "logo_chain_0"}}) {
        UIDefense::SetScoreSprite(digits, c.score);
        EXPECT_EQ(digits[0]->SpriteName(), c.units) << c.score;
        EXPECT_EQ(digits[1]->SpriteName(), c.tens) << c.score;
    }
}

TEST_F(BattingSmallPanelsTest, RunnersAreDrawnBetweenTheBasesByTheirProgress) {
    std::array<Ref<SceneObject>, 4> bases;
    const Vector3 points[] = {{0, -80, 0}, {80, 0, 0}, {0, 80, 0}, {-80, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        bases[i] = SceneObject::Create("Base");
        bases[i]->SetPosition(points[i]);
    }
    // Progress counts 100 for each base. 150 is halfway between points 1 and 2, (80, 0) and (0,
    // 80), which gives (40, 40); 350 is halfway from point 3 back to point 0.
    EXPECT_EQ(DiamondIcons::GetPositionFromProgress(0, bases), points[0]);
    EXPECT_EQ(DiamondIcons::GetPositionFromProgress(150, bases), Vector3(40, 40, 0));
    EXPECT_EQ(DiamondIcons::GetPositionFromProgress(350, bases), Vector3(-40, -40, 0));
    EXPECT_EQ(DiamondIcons::GetPositionFromProgress(400, bases), points[0]) << "a runner who scored sits on home";
    // 300 stands exactly on the last base, so the index after it wraps round to home.
    EXPECT_EQ(DiamondIcons::GetNextBase(300, bases), points[0]);
}

TEST_F(BattingSmallPanelsTest, ALitLampIgnoresFurtherRequestsUntilTheNextShow) {
    AllowError("NotFoundAnim[OutCount]");  // the template's out-count animation
    const Ref<SceneObject> root = SceneObject::Create("UIDefense");
    root->SetActive(false);
    const Ref<SceneObject> manual = SceneObject::Create("Root", root);
    const Ref<SceneObject> h = SceneObject::Create("H", manual);
    const Ref<SceneObject> e = SceneObject::Create("E", manual);
    const Ref<UIDefense> defense = root->AddComponent<UIDefense>();
    SetDeclaredField(*defense, "m_ManualRoot", manual);
    SetDeclaredField(*defense, "m_ObjH", h);
    SetDeclaredField(*defense, "m_ObjE", e);
    root->SetActive(true);
    defense->Show();
    defense->RequestPlayRamp(UIDefense::RampType::H);
    defense->ExecRamp();
    EXPECT_TRUE(h->ActiveSelf());
    // H is already lit, so this request is dropped and not kept for later: nothing is pending
    // afterwards and E stays dark.
    defense->RequestPlayRamp(UIDefense::RampType::E);
    EXPECT_FALSE(defense->IsRequestRamp());
    EXPECT_TRUE(h->ActiveSelf());
    EXPECT_FALSE(e->ActiveSelf());

    defense->Show();
    EXPECT_FALSE(h->ActiveSelf());
    // This request is withdrawn before ExecRamp gets to it, so nothing may stay pending.
    defense->RequestPlayRamp(UIDefense::RampType::E);
    defense->CancelPlayRamp();  // a fly caught for an out
    EXPECT_FALSE(defense->IsRequestRamp());
}

TEST_F(BattingSmallPanelsTest, TheRingLightsTheArrowItsDragPointsAlong) {
    struct Case {
        float degrees;
        int arrow;
    };
    // Each arrow owns a quarter turn centred on its direction, with the lower bound included: 45
    // up to 135 is arrow 0, 135 up to 225 is 3, 225 up to 315 is 2. Arrow 1 spans the wrap at
    // zero, from 315 through 359 to just under 45.
    for (const Case& c : {Case{0, 1}, Case{44.9F, 1}, Case{45, 0}, Case{134, 0}, Case{135, 3}, Case{224, 3},
                          Case{225, 2}, Case{314, 2}, Case{315, 1}, Case{359, 1}}) {
        EXPECT_EQ(UIDefenseRingCommand::ArrowIndexForAngle(c.degrees), c.arrow) << c.degrees;
    }
}

// The speed is not passed to the panel: a test sets it on the shot manager, and the next Setup
// writes it to the label.
class BallSpeedPanelTest : public Testing::BattingTest {
protected:
    BallSpeedPanelTest() {
        m_Shots = SceneObject::Create("Shots")->AddComponent<InGameBallShotManager>();
        const Ref<SceneObject> root = SceneObject::Create("UIInGameBallSpeedType");
        root->SetActive(false);
        m_Manual = SceneObject::Create("Root", root);
        m_Speed = SceneObject::Create("Speed", m_Manual)->AddComponent<Engine::Label>();
        m_Panel = root->AddComponent<UIInGameBallSpeedType>();
        SetDeclaredField(*m_Panel, "m_ManualRoot", m_Manual);
        SetDeclaredField(*m_Panel, "m_speedType", m_Speed);
        root->SetActive(true);
    }

    Ref<InGameBallShotManager> m_Shots;
    Ref<SceneObject> m_Manual;
    Ref<Engine::Label> m_Speed;
    Ref<UIInGameBallSpeedType> m_Panel;
};

TEST_F(BallSpeedPanelTest, TheSpeedIsShownRoundedDownAndASecondPitchRestartsTheWait) {
    m_Shots->SetPitchingSpeed(148.9F);
    m_Panel->Show();
    m_Panel->Setup();
    EXPECT_EQ(m_Speed->Text(), "148");
    RunSeconds(1.0F);
    m_Shots->SetPitchingSpeed(131.2F);
    m_Panel->Setup();
    EXPECT_EQ(m_Speed->Text(), "131");
    // The wait runs from the second Setup. The panel is still up 1.1 seconds after it, though 2.1
    // seconds have passed since the first, and is gone at 1.3. A wait left over from the first
    // Setup would have hidden it by now.
    RunSeconds(1.1F);
    EXPECT_TRUE(m_Manual->ActiveSelf());
    RunSeconds(0.2F);
    EXPECT_FALSE(m_Manual->ActiveSelf());

    m_Panel->Show();
    // No frame runs between this call and the check, so the hiding has to be immediate.
    m_Panel->ForceHide();
    EXPECT_FALSE(m_Manual->ActiveSelf());
}

// The dialog's change handlers take no argument and read the slider themselves, so a test first
// moves the slider and then calls the matching handler.
class ControlSettingsTest : public Testing::BattingTest {
protected:
    ControlSettingsTest() {
        const Ref<SceneObject> root = SceneObject::Create("UIOptionInGameControlSettingsDialog");
        root->SetActive(false);
        m_Dialog = root->AddComponent<UIOptionInGameControlSettingsDialog>();
        // One table creates and wires the sliders. The string is both the object's name and the
        // declared field, and the pointer fills the fixture's member, so the tests hold the very
        // sliders the dialog uses.
        for (auto [field, slider] :
             {std::pair{"m_SliderSensitivity", &m_Flick}, std::pair{"m_SwingCursorSlider", &m_Swing},
              std::pair{"m_BallIconSlider", &m_Ball}}) {
            *slider = SceneObject::Create(field, root)->AddComponent<Engine::Slider>();
            SetDeclaredField(*m_Dialog, field, *slider);
        }
        root->SetActive(true);
    }

    Ref<UIOptionInGameControlSettingsDialog> m_Dialog;
    Ref<Engine::Slider> m_Flick;
    Ref<Engine::Slider> m_Swing;
    Ref<Engine::Slider> m_Ball;
};

TEST_F(ControlSettingsTest, AFirstOpeningCentresTheCursorSlidersAndStoresBothSensitivities) {
    // With a stored value this would not be a first opening, and the defaults below would go
    // untested.
    ASSERT_FALSE(Engine::Preferences::HasKey("OptionSwingCursorSensitivity"));
    m_Dialog->Init();
    EXPECT_FLOAT_EQ(m_Flick->GetValue(), 1);
    EXPECT_FLOAT_EQ(m_Swing->GetValue(), 0.5F);
    EXPECT_FLOAT_EQ(m_Ball->GetValue(), 0.5F);
    EXPECT_TRUE(Engine::Preferences::HasKey("OptionSwingCursorSensitivity"));
    EXPECT_TRUE(Engine::Preferences::HasKey("OptionPitchingCursorSensitivity"));
    // The middle of the cursor slider stands for a sensitivity of 1.
    EXPECT_FLOAT_EQ(FileManager::GetOptionSwingCursorSensitivity(), 1);
}

TEST_F(ControlSettingsTest, TheCursorSlidersSpanHalfToOneAndAHalf) {
    m_Dialog->Init();
    // A cursor slider stores its value plus 0.5, so 0 becomes 0.5 and 1 becomes 1.5. The flick
    // slider stores its value as it is.
    m_Swing->SetValue(0);
    m_Dialog->OnChangeSwingCursorSlider();
    EXPECT_FLOAT_EQ(FileManager::GetOptionSwingCursorSensitivity(), 0.5F);
    m_Ball->SetValue(1);
    m_Dialog->OnChangeBallIconSlider();
    EXPECT_FLOAT_EQ(FileManager::GetOptionPitchingCursorSensitivity(), 1.5F);
    m_Flick->SetValue(0.25F);
    m_Dialog->OnChangeFlickSensitivity();
    EXPECT_FLOAT_EQ(FileManager::GetOptionFlickSensitivity(), 0.25F);

    // A value the slider already had stores nothing.
    FileManager::SetOptionSwingCursorSensitivity(0.9F);
    // The slider still stands at 0, so a handler that stored regardless would replace 0.9 with
    // 0.5.
    m_Dialog->OnChangeSwingCursorSlider();
    EXPECT_FLOAT_EQ(FileManager::GetOptionSwingCursorSensitivity(), 0.9F);
}

TEST_F(BattingSmallPanelsTest, TheTouchRingOverwritesItsOldestPoint) {
    const Ref<UIOBattingTouchTrail> trail = SceneObject::Create("Trail")->AddComponent<UIOBattingTouchTrail>();
    for (int i = 0; i < 3; ++i) trail->AddTouch({static_cast<float>(i), 0});
    // Negative indices count back from the newest point, so -1 is the last one added.
    EXPECT_EQ(trail->GetPosition(-1), Vector3(2, 0, 0));
    // Goes on to one point more than the ring holds. The x values run from 0 to 20, the point at 0
    // is overwritten, and the path left from 1 to 20 is 19 long.
    for (int i = 3; i < UIOBattingTouchTrail::PositionCountMax + 1; ++i) trail->AddTouch({static_cast<float>(i), 0});
    EXPECT_EQ(trail->TouchCount(), UIOBattingTouchTrail::PositionCountMax);
    EXPECT_EQ(trail->GetPosition(0), Vector3(1, 0, 0)) << "the second point added is now the oldest";
    EXPECT_EQ(trail->GetPosition(-1), Vector3(20, 0, 0));
    EXPECT_FLOAT_EQ(trail->GetLength(), 19);
}

TEST_F(BattingSmallPanelsTest, TheLandingDiscsScaleBetweenTheirEnds) {
    const Ref<SceneObject> root = SceneObject::Create("Cursor");
    root->SetActive(false);
    const Ref<SceneObject> red = SceneObject::Create("Red", root);
    const Ref<SceneObject> yellow = SceneObject::Create("Yellow", root);
    const Ref<FallPredictionCursor> cursor = root->AddComponent<FallPredictionCursor>();
    SetDeclaredField(*cursor, "m_RedModel", red);
    SetDeclaredField(*cursor, "m_YellowModel", yellow);
    SetDeclaredField(*cursor, "m_RedScaleStart", 1.0F);
    SetDeclaredField(*cursor, "m_RedScaleEnd", 3.0F);
    SetDeclaredField(*cursor, "m_YellowScaleStart", 2.0F);
    SetDeclaredField(*cursor, "m_YellowScaleEnd", 4.0F);
    root->SetActive(true);
    // Halfway from 1 to 3 is 2 for red, and from 2 to 4 is 3 for yellow. The rate is held to 1 at
    // the top: without that, the 2 passed next would give red a scale of 5.
    cursor->SetCircleScale(0.5F);
    EXPECT_EQ(red->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(yellow->LocalScale(), Vector3(3, 3, 3));
    cursor->SetCircleScale(2);
    EXPECT_EQ(red->LocalScale(), Vector3(3, 3, 3));
    cursor->UpdateCircleScale({4, 7, 9}, 0);
    // Only x and z come from the landing point. Its height of 7 is dropped and the cursor lies at
    // 0.05.
    EXPECT_EQ(root->Position(), Vector3(4, 0.05F, 9));
    EXPECT_TRUE(cursor->CurrentVisible());
}

TEST_F(BattingSmallPanelsTest, ALeftHandedBatterSeesTheInnerAndOuterColumnsSwapped) {
    // Indexed by cell, three cells to a row. Mirroring swaps the first and third of each row and
    // leaves the middle: cell 3 becomes area 5, and cell 4 stays 4.
    const int left[] = {2, 1, 0, 5, 4, 3, 8, 7, 6};
    for (int cell = 0; cell < UIOStrikezoneAreaAttribute::kAreaCount; ++cell) {
        EXPECT_EQ(UIOStrikezoneAreaAttribute::AreaOfCell(cell, false), cell);
        EXPECT_EQ(UIOStrikezoneAreaAttribute::AreaOfCell(cell, true), left[cell]) << cell;
    }
}

}  // namespace
}  // namespace Korvex
