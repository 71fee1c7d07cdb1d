/*
 * Checks where the batting panel puts the bat and ball cursors on the strike area, how large the
 * ball icon is drawn, and when the player counts as having acted. Tests drive the panel or a
 * cursor and read back positions, or rates that run from about -1 to 1 across the area on each
 * axis. Ball count, pitch type and timing rows are not arguments of most calls: they are set
 * beforehand on managers and in the configuration. The strike area test sets up its own cameras,
 * since the frame is fitted to what the batting camera sees.
 */
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/BattingBallCursor.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/match/presentation/camera/CameraFixture.h"

namespace Korvex {
namespace {

using Config = ConfigInfo::ConfigParameter;
using Testing::SetDeclaredField;

/// A batting panel as its template builds it: a 219 x 279 strike area (220 x 280 with the extra unit of the bat's
/// rates), a bat cursor on it and a ball cursor with a 16-unit circle, all at the world's unit scale.
class UINormalBattingTest : public Testing::BattingTest {
protected:
    UINormalBattingTest() {
        AllowError("no atlas has the sprite");  // no atlas is loaded here
        m_Score = SceneObject::Create("Score")->AddComponent<InGameScoreManager>();
        const Ref<SceneObject> root = SceneObject::Create("UIBatting");
        // The root stays inactive until the area and both cursors are wired in, so nothing that
        // runs on activation meets an empty field. Setup follows once the panel is active.
        root->SetActive(false);
        const Ref<SceneObject> manual = SceneObject::Create("Root", root);
        const Ref<SceneObject> area = SceneObject::Create("StrikeArea", manual);
        m_Area = area->AddComponent<Engine::Sprite>();
        m_Area->SetSize(219, 279);
        const Ref<SceneObject> bat = SceneObject::Create("BatCursor", manual);
        m_BatPart = SceneObject::Create("Manual", bat);
        m_Bat = bat->AddComponent<BatCursor>();
        SetDeclaredField(*m_Bat, "m_StrikeArea", m_Area);
        SetDeclaredField(*m_Bat, "m_ManualTarget", m_BatPart);
        const Ref<SceneObject> ball = SceneObject::Create("BallCursor", manual);
        ball->AddComponent<Engine::Sprite>()->SetSize(32, 32);
        ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(16);
        m_Ball = ball->AddComponent<BattingBallCursor>();
        m_Panel = root->AddComponent<UINormalBatting>();
        SetDeclaredField(*m_Panel, "m_ManualRoot", manual);
        SetDeclaredField(*m_Panel, "m_BattingStrikeArea", m_Area);
        SetDeclaredField(*m_Panel, "m_BatterMitCursor", m_Ball);
        SetDeclaredField(*m_Panel, "m_MainBatCursor", m_Bat);
        root->SetActive(true);
        m_Panel->Setup();
    }

    Ref<InGameScoreManager> m_Score;
    Ref<Engine::Sprite> m_Area;
    Ref<SceneObject> m_BatPart;
    Ref<BatCursor> m_Bat;
    Ref<BattingBallCursor> m_Ball;
    Ref<UINormalBatting> m_Panel;
};

TEST_F(UINormalBattingTest, BatRatesReachTheCornerAndStopThere) {
    m_Panel->SetBatPositionRate({1, 1});
    EXPECT_EQ(m_Bat->GetCursorPosition(), Vector2(109.5F, 139.5F));
    // Each axis is held on its own: 3 stops at the right edge, 219 / 2 = 109.5, and -2 at the
    // lower one, 279 / 2 = 139.5.
    m_Panel->SetBatPositionRate({3, -2});
    EXPECT_EQ(m_Bat->GetCursorPosition(), Vector2(109.5F, -139.5F));
    // The bat's rate divides by the size plus one: the top corner of a 219 x 279 area is just short of 1.
    EXPECT_FLOAT_EQ(m_Panel->GetBatPositionRate().x, 109.5F / 110);
    // A rate therefore does not survive the round trip at an edge: a bat sent to the very corner
    // reads back as about 0.995 and -0.996.
    EXPECT_FLOAT_EQ(m_Panel->GetBatPositionRate().y, -139.5F / 140);
}

TEST_F(UINormalBattingTest, TheClampLetsTheScaledOffsetJustReachTheEdge) {
    for (const float sensitivity : {0.5F, 1.0F, 2.0F}) {
        // The limit applies to the offset after scaling, so the range before it is the half size
        // divided by the sensitivity: x may reach 219 at 0.5, but only 54.75 at 2.
        const Vector2 clamped = m_Panel->ClampBatRange({1000, -1000}, sensitivity);
        EXPECT_FLOAT_EQ(clamped.x * sensitivity, 109.5F) << sensitivity;
        EXPECT_FLOAT_EQ(clamped.y * sensitivity, -139.5F) << sensitivity;
    }
    EXPECT_EQ(m_Panel->ClampBatRange({10, 20}, 1), Vector2(10, 20));
}

TEST_F(UINormalBattingTest, TheBallsRateIsTakenFromTheAreasOwnSize) {
    // Half of 109.5 is 54.75, and -1 is the full 139.5 down. Without the bat's extra unit, the
    // rate read back is the rate that was set.
    m_Ball->SetCursorPositionRate(m_Area, {0.5F, -1});
    EXPECT_EQ(m_Ball->Object().Position(), Vector3(54.75F, -139.5F, 0));
    EXPECT_FLOAT_EQ(m_Panel->GetMitPositionRate().x, 0.5F);
    EXPECT_FLOAT_EQ(m_Panel->GetMitPositionRate().y, -1);
    EXPECT_FLOAT_EQ(m_Ball->GetCursorPositionRate(m_Area).x, 0.5F);
}

TEST_F(UINormalBattingTest, OnlyATouchAfterTheFirstPitchCountsAsThePlayerActing) {
    m_Panel->DrawState(UINormalBatting::State::Init);
    m_Panel->SetBatPosition({10, 10});
    EXPECT_FALSE(m_Panel->IsTouchScreen()) << "a touch before the first pitch";

    m_Score->SetBallCountParameters(0, 1, 0);
    m_Panel->SetBatPosition({10, 10});
    EXPECT_TRUE(m_Panel->IsTouchScreen()) << "a touch at one ball";

    // A reset within the at-bat keeps it; the reset of the next at-bat clears it.
    m_Panel->DrawState(UINormalBatting::State::Init);
    EXPECT_TRUE(m_Panel->IsTouchScreen());
    // The first two numbers are zero again, so Init takes this for a new at-bat and clears the
    // flag, even though the third is 1.
    m_Score->SetBallCountParameters(0, 0, 1);
    m_Panel->DrawState(UINormalBatting::State::Init);
    EXPECT_FALSE(m_Panel->IsTouchScreen());

    // The toggles and a swing count at any count.
    m_Panel->BeginBunt();
    // This holds at the same empty count at which SetBatPosition alone was ignored above.
    EXPECT_TRUE(m_Panel->IsTouchScreen());
}

TEST_F(UINormalBattingTest, TheIconIsScaledByTheTimingRowAndTheAreaWithItsCircleKeptAtItsSize) {
    // In a timing row the third number scales the icon and the fourth is the auto-aim rate.
    SetConfig(Config::Batting_PitchTiming_Perfect, {0, 0, 1.3F, 1});
    SetConfig(Config::Batting_PitchTiming_Bad, {0, 0, 0.8F, 0.5F});
    // 48 is one and a half times the icon's 32 units, which is the factor 1.5 common to the scales
    // below.
    SetConfig(Config::BattingPitchBallScale, {0, 0, 0, 48});
    // The first number applies to a Well area and the second to a Week one. Normal and None leave
    // the scale alone.
    SetConfig(Config::StrikezoneAttribute_Settings, {1.5F, 0.5F});
    const Ref<SceneObject> circle = SceneObject::Create("Circle", &m_Ball->Object());
    SetDeclaredField(*m_Ball, "m_Circle", circle->AddComponent<Engine::Sprite>());
    Settings().IsEnabledStrikezoneAttribute = true;

    struct Case {
        PitchingTimingResult timing;
        StrikezoneAreaAttribute area;
        float scale;
        float autoAim;
    };
    // Perfect in a Well area comes to 1.3 x 1.5 x 1.5 = 2.925. Miss is expected to use the numbers
    // of the Bad row, 0.8 and 0.5.
    for (const Case& c : {Case{PitchingTimingResult::Perfect, StrikezoneAreaAttribute::Normal, 1.3F * 1.5F, 1},
                          Case{PitchingTimingResult::Perfect, StrikezoneAreaAttribute::Well, 1.3F * 1.5F * 1.5F, 1},
                          Case{PitchingTimingResult::Bad, StrikezoneAreaAttribute::Week, 0.8F * 1.5F * 0.5F, 0.5F},
                          Case{PitchingTimingResult::Miss, StrikezoneAreaAttribute::None, 0.8F * 1.5F, 0.5F}}) {
        m_Ball->PlayBallIconAnimation(c.timing, c.area);
        EXPECT_FLOAT_EQ(m_Ball->Object().LocalScale().x, c.scale) << EnumName(c.timing) << " " << EnumName(c.area);
        // The circle is a child of the icon and would grow with it, so its own scale has to be the
        // inverse, and the product stays 1.
        EXPECT_FLOAT_EQ(circle->LocalScale().x * c.scale, 1);
        EXPECT_FLOAT_EQ(m_Ball->AutoaimAdjustRate(), c.autoAim);
        EXPECT_FLOAT_EQ(m_Ball->Size(), 16 * c.scale);
    }
    // With the setting off, even a Well area must give a factor of 1.
    Settings().IsEnabledStrikezoneAttribute = false;
    EXPECT_FLOAT_EQ(m_Ball->GetScaleAdjustForArea(StrikezoneAreaAttribute::Well), 1);
    // The last case left the rate at 0.5, so the 1 read here comes from Stop.
    m_Ball->Stop();
    EXPECT_FLOAT_EQ(m_Ball->AutoaimAdjustRate(), 1);
}

TEST_F(UINormalBattingTest, OnlyAStraightPitchStartsWhereItEnds) {
    const Ref<InGameBallShotManager> shots = SceneObject::Create("Shots")->AddComponent<InGameBallShotManager>();
    for (const PitchType type : {PitchType::Straight, PitchType::Slider}) {
        shots->SetCurrentSelectPitchType(type);
        // Puts the cursor at (-54.75, 69.75) first, away from the target, so that a start at the
        // target can be told from one left elsewhere.
        m_Ball->SetCursorPositionRate(m_Area, {-0.5F, 0.5F});
        m_Ball->SetAnimationCursorPosition({30, 40, 0});
        EXPECT_EQ(m_Ball->FinalMitPosition(), Vector3(30, 40, 0));
        // Both types end at the target. For the slider only the fact that it starts somewhere else
        // is checked, not where.
        EXPECT_EQ(m_Ball->InitMitPosition() == Vector3(30, 40, 0), type == PitchType::Straight) << EnumName(type);
    }
}

TEST_F(UINormalBattingTest, TheBallIconOverlapsTheCoreOnlyWhereTheyMeet) {
    const Ref<SceneObject> core = SceneObject::Create("Core", m_BatPart);
    core->AddComponent<Engine::BoxCollider2D>()->SetSize({144, 72});
    SetDeclaredField(*m_Bat, "m_NormalCore", core->AddComponent<Engine::Sprite>());
    // Powerful mode is turned off before UpdateBat, so that the bat uses the normal core, the one
    // given a collider here.
    Settings().PowerfulMode = false;
    m_Bat->UpdateBat();
    m_Panel->SetBatPosition({0, 0});
    // The core reaches 72 units across and 36 up from its centre, so this point lies inside it.
    // The next, (100, 60), is 28 and 24 units beyond the edges, more than the ball's radius of 16.
    m_Ball->SetPos({60, 20, 0});
    EXPECT_TRUE(m_Panel->OverlapMitCursor());
    m_Ball->SetPos({100, 60, 0});
    EXPECT_FALSE(m_Panel->OverlapMitCursor());
    // The ball was left outside the core, so equal positions can only be the work of the warp.
    m_Panel->WarpBatOnMitCursor();
    EXPECT_EQ(m_Ball->Object().Position(), m_Bat->Object().Position());
}

TEST_F(UINormalBattingTest, TheStrikeAreaFramesTheZoneAsTheBattingCameraSeesIt) {
    // The batting camera looks straight at the zone's centre from 2.38 m; the interface is a 1280-unit screen.
    const Ref<InGameCameraController> cameras = InGameCameraControllerTestAccess::Make();
    const Ref<Engine::Camera> batting = cameras->BattingMainCamera();
    batting->SetFieldOfView(50);
    for (const Ref<Engine::Camera>& view : Engine::Camera::All()) view->SetCullingMask(1);  // none draws the interface
    batting->Object().SetPosition({0, kZoneY, -2.38F});
    const Ref<SceneObject> ui = SceneObject::Create("UI");
    ui->SetLayer(9);
    ui->AddComponent<Engine::UIRoot>();
    const Ref<SceneObject> uiCamera = SceneObject::Create("Camera", ui);
    uiCamera->SetLayer(9);
    uiCamera->SetPosition({0, 0, -1000});
    const Ref<Engine::Camera> camera = uiCamera->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetCullingMask(1 << 9);
    // Keeping the local values puts the panel under the interface root's scale. Keeping its world
    // placement would cancel that scale out.
    m_Panel->Object().SetParent(ui, Keep::LocalValues);
    // Layer 9 is the only one the interface camera draws, and the other cameras were cut down to
    // layer 0, so just one camera shows the panel.
    m_Panel->Object().SetLayerRecursively(9);
    RunFrames(1);

    m_Panel->SetupStrikezone();
    // A zone h metres high fills h / (2 d tan 25) of the screen's height; the frame adds 3 units across and 6 up.
    const float screen = 2 * 2.38F * std::tan(25 * static_cast<float>(M_PI) / 180);
    // At 2.38 m the view is about 2.22 m high, so a metre takes up about 577 units. Fractions are
    // rounded up before the extra units are added, and the width uses the same ratio as the
    // height.
    EXPECT_NEAR(m_Area->Height(), std::ceil(kZoneHeight / screen * 1280) + 6, 1);
    EXPECT_NEAR(m_Area->Width(), std::ceil(kZoneWidth / screen * 1280) + 3, 1);
    EXPECT_NEAR(m_Area->Object().Position().x, 0, 1e-4F);
    EXPECT_NEAR(m_Area->Object().Position().y, 0, 1e-4F);

    // The zone's right edge lands on the frame's right edge, less the extra units.
    m_Panel->SetMittIntersect({kZoneWidth / 2, kZoneY, 0});
    // Dividing by the world scale turns the distance into the units the width is counted in. Half
    // the width without its 3 extra units is the zone's own right edge.
    const float right = m_Ball->FinalMitPosition().x - m_Area->Object().Position().x;
    EXPECT_NEAR(right / m_Area->Object().WorldScale().x, (m_Area->Width() - 3) / 2.0F, 1);
}

TEST_F(UINormalBattingTest, WithoutACameraTheAfterHitFollowRunsItsTimeAndHidesThePanel) {
    // Shown first, so that the hiding at the end can be seen. The follow is still running at 0.5
    // seconds and over by 1.1, and the panel goes with it.
    m_Panel->Show();
    m_Panel->PlayReverberationAnimation();
    EXPECT_TRUE(m_Panel->IsPlayinReverberation());
    RunSeconds(0.5F);
    EXPECT_TRUE(m_Panel->IsPlayinReverberation());
    EXPECT_TRUE(m_Panel->IsShow());
    RunSeconds(0.6F);
    EXPECT_FALSE(m_Panel->IsPlayinReverberation());
    EXPECT_FALSE(m_Panel->IsShow());
}

}  // namespace
}  // namespace Korvex
