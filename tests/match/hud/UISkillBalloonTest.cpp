#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/balloons/UISkillBalloon.h"
#include "tests/match/presentation/camera/CameraFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using Category = UserCharaSkillModel::SkillCategory;

/// The balloons from their template, and bodies whose cards carry one batting skill.
class UISkillBalloonTest : public ::Testing::EngineTest {
protected:
    UISkillBalloonTest() {
        SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UISkillBalloon"))
                      ->GetComponent<UISkillBalloon>();
        m_Panel->Setup();
        m_Panel->Show();
    }

    Ref<GameCharacterController> Player(const char* skill) {
        CardPtr card = MakeCard(++m_NextId, Baseball::Position::FIRST, 1);
        card->s.push_back({.name = skill, .category = static_cast<uint32_t>(Category::B_Chance)});
        const Ref<GameCharacterController> body = SceneObject::Create("Body")->AddComponent<GameCharacterController>();
        body->Setup(std::make_shared<PlayerInfo>(card), RoleType::Batter, HomeAway::AWAY);
        return body;
    }

    uint64_t m_NextId = 300;
    Ref<UISkillBalloon> m_Panel;
};

TEST_F(UISkillBalloonTest, FourBalloonsAtOnceAndAFifthIsDropped) {
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);  // two references and two copies of the first
    m_Panel->PlaySkill(Player("Chance"), Category::B_VersusLefty);
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);  // no skill of that kind: nothing taken
    for (int i = 0; i < 5; ++i) m_Panel->PlaySkill(Player("Chance"), Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 4U);
    EXPECT_EQ(m_Panel->FreeBalloons(), 0U);
    const UISkillBalloon::Balloon* first = m_Panel->UsedBalloons().front();
    EXPECT_EQ(first->LbSkill->Text(), "Chance");
    EXPECT_TRUE(first->Root->ActiveSelf());
    // Away from the batting and pitching views a balloon takes the head's size.
    EXPECT_EQ(first->SprFrame->Size(), m_Panel->Reference(UISkillBalloon::SizeType::M).FrameRect.Size());

    RunSeconds(UISkillBalloon::DisplaySeconds + 0.2F);
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);
    EXPECT_FALSE(first->Root->ActiveSelf());
}

TEST_F(UISkillBalloonTest, ShowingAgainReturnsEveryBalloonAndTheLastFreedIsTakenFirst) {
    m_Panel->PlaySkill(Player("A"), Category::B_Chance);
    m_Panel->PlaySkill(Player("B"), Category::B_Chance);
    m_Panel->Show();
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);
    EXPECT_TRUE(m_Panel->UsedBalloons().empty());
    RunFrames(2);
    m_Panel->PlaySkill(Player("C"), Category::B_Chance);
    const UISkillBalloon::Balloon* taken = m_Panel->UsedBalloons().front();
    m_Panel->Hide();
    m_Panel->Show();
    m_Panel->PlaySkill(Player("D"), Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().front(), taken);
}

TEST_F(UISkillBalloonTest, ASkillFiredAgainWhileItsBalloonIsUpRaisesNoSecondBalloon) {
    // The pitch is set up again a second later, after a pause of the match: the batter's skill fires again.
    const Ref<GameCharacterController> batter = Player("Chance");
    m_Panel->PlaySkill(batter, Category::B_Chance);
    RunSeconds(1);
    m_Panel->PlaySkill(batter, Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 1U);
    // Another player's skill of the same kind has a balloon of its own.
    m_Panel->PlaySkill(Player("Other"), Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 2U);
    // Once both have gone, the batter's next firing raises a balloon again.
    RunSeconds(UISkillBalloon::DisplaySeconds + 0.2F);
    EXPECT_TRUE(m_Panel->UsedBalloons().empty());
    m_Panel->PlaySkill(batter, Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 1U);
}

TEST_F(UISkillBalloonTest, APlayerWhoLeavesTakesHisBalloonWithHim) {
    // A relieved pitcher's balloon goes with him, before his successor's skill raises one in the same place.
    const Ref<GameCharacterController> leaving = Player("Close");
    const Ref<GameCharacterController> staying = Player("Chance");
    m_Panel->PlaySkill(leaving, Category::B_Chance);
    m_Panel->PlaySkill(staying, Category::B_Chance);
    const UISkillBalloon::Balloon* gone = m_Panel->UsedBalloons().front();
    RunSeconds(0.5F);
    Destroy(leaving->Object());
    RunFrames(3);
    ASSERT_EQ(m_Panel->UsedBalloons().size(), 1U);
    EXPECT_EQ(m_Panel->UsedBalloons().front()->LbSkill->Text(), "Chance");
    EXPECT_FALSE(gone->Root->ActiveSelf());
    EXPECT_EQ(m_Panel->FreeBalloons(), 3U);
}

TEST_F(UISkillBalloonTest, ABalloonStandsOnThePanelsPlaneAndOnlyForAPlayerInThePicture) {
    // The interface: a 1280-unit screen drawn by a flat camera that sees ten units deep, as in the match.
    const Ref<SceneObject> ui = SceneObject::Create("UI");
    ui->SetLayer(9);
    ui->AddComponent<Engine::UIRoot>();
    const Ref<SceneObject> uiCamera = SceneObject::Create("Camera", ui);
    uiCamera->SetLocalPosition({0, 0, -1000});
    const Ref<Engine::Camera> flat = uiCamera->AddComponent<Engine::Camera>();
    flat->SetOrthographic(true);
    flat->SetNearClipPlane(0.01F);
    flat->SetFarClipPlane(10);
    flat->SetCullingMask(1 << 9);
    m_Panel->Object().SetParent(ui, Keep::LocalValues);
    m_Panel->Object().SetLayerRecursively(9);
    // The match camera behind home plate looks down the field; the player's head stands at the given point.
    const Ref<InGameCameraController> cameras = InGameCameraControllerTestAccess::Make();
    const Ref<Engine::Camera> match = cameras->BattingMainCamera();
    match->SetFieldOfView(40);
    match->Object().SetPosition({0, 1.5F, -3});
    InGameCameraControllerTestAccess::SetCurrent(*cameras, InGameCameraController::CameraViewType::HitView, match);
    for (const Ref<Engine::Camera>& view : Engine::Camera::All()) {
        if (view != flat) view->SetCullingMask(1);
    }
    const Ref<GameCharacterController> player = Player("Chance");
    Ref<SceneObject> bone = SceneObject::Create("Hips", player->Object());
    for (const char* name : {"Spine", "Spine1", "Spine2", "Neck", "Head"}) bone = SceneObject::Create(name, bone);
    player->ConnectAvatar(player->Object().AddComponent<GameCharacterAvatar>());
    RunFrames(1);
    const Engine::Vector2 screen = m_Panel->ManualRoot()->GetComponent<Engine::Widget>()->Size();

    // A player at the pitcher's 18 m, his balloon one unit above his head (in any view but the batting and pitching
    // ones): drawn, within the flat camera's depth.
    const auto shown = [&](Engine::Vector3 head) {
        m_Panel->HideAll();
        bone->SetPosition(head - Engine::Vector3(0, 1, 0));
        m_Panel->PlaySkill(player, Category::B_Chance);
        RunFrames(1);
        return m_Panel->UsedBalloons().front()->Root;
    };
    const Ref<SceneObject> far = shown({0.5F, 1, 15.4F});
    const float depth = flat->WorldToViewportPoint(far->Position()).z;
    EXPECT_GE(depth, flat->NearClipPlane());
    EXPECT_LE(depth, flat->FarClipPlane());
    EXPECT_LT(std::abs(far->LocalPosition().x), screen.x / 2);
    // Just inside the left edge of the picture: pulled in to stand whole on the screen.
    const Ref<SceneObject> edge = shown({-3.9F, 2.5F, 17});
    const float half = m_Panel->Reference(UISkillBalloon::SizeType::M).FrameRect.width / 2;
    EXPECT_NEAR(edge->LocalPosition().x, -screen.x / 2 + half + 4, 1);
    // Just beyond the edge, and behind the camera: out of the picture, his balloon is not shown at all, neither
    // pulled into the corner nor hanging over the edge.
    for (const Engine::Vector3 head : {Engine::Vector3(-4.5F, 2.5F, 17), Engine::Vector3(0, 2.5F, -10)}) {
        const Ref<SceneObject> away = shown(head);
        EXPECT_FALSE(away->ActiveSelf()) << away->LocalPosition().x;
    }
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 1U);  // its time runs all the same
    // The skill fires again as the camera comes back to him: the hidden balloon makes way for one on the screen.
    bone->SetPosition({0.5F, 0, 15.4F});
    m_Panel->PlaySkill(player, Category::B_Chance);
    RunFrames(1);
    ASSERT_EQ(m_Panel->UsedBalloons().size(), 1U);
    EXPECT_TRUE(m_Panel->UsedBalloons().front()->Root->ActiveSelf());
}

TEST(UISkillBalloonPlace, ABalloonAtTheEdgeOfThePictureStaysWholeOnTheScreen) {
    const Engine::Vector2 size{248, 108};
    const Engine::Vector2 screen{720, 1280};
    struct Case {
        Engine::Vector3 at;
        Engine::Vector3 kept;
    };
    for (const Case& c : {
             Case{{-300, 100, 5}, {-236, 100, 5}},  // the batter at the left edge: pulled in, height and depth kept
             Case{{400, -700, 0}, {236, -586, 0}},  // off the bottom right corner
             Case{{-100, 200, 0}, {-100, 200, 0}},  // whole already: left where it is
         }) {
        EXPECT_EQ(UISkillBalloon::KeptOnScreen(c.at, size, screen), c.kept);
    }
    // Wider than the screen: centred across it.
    EXPECT_EQ(UISkillBalloon::KeptOnScreen({-50, 0, 0}, {800, 100}, screen), Engine::Vector3(0, 0, 0));
}

TEST(UISkillBalloonPlace, ABalloonStandsClearOfTheBalloonsAlreadyUp) {
    const Engine::Vector2 size{248, 108};
    const Engine::Vector2 screen{720, 1280};
    // One balloon up, its centre at (100, 0).
    const std::vector<Rect> one{{-24, -54, 248, 108}};
    struct Case {
        Engine::Vector3 at;
        std::vector<Rect> others;
        Engine::Vector3 placed;
    };
    for (const Case& c : {
             Case{{40, 16, 2}, one, {40, 108, 2}},   // over it: moved up to stand on its top, depth kept
             Case{{40, -16, 0}, one, {40, 108, 0}},  // below its middle: still moved up
             Case{{400, 10, 0}, one, {400, 10, 0}},  // beside it: left where it is
             Case{{40, 16, 0}, {}, {40, 16, 0}},     // none up
             Case{{40, 500, 0}, {{-24, 470, 248, 108}}, {40, 416, 0}},  // no room above: moved below it
             // Up past the first, onto the second, and past that too.
             Case{{40, 0, 0}, {{-24, -54, 248, 108}, {-24, 60, 248, 108}}, {40, 222, 0}},
         }) {
        EXPECT_EQ(UISkillBalloon::ClearOfOthers(c.at, size, c.others, screen), c.placed) << c.at.y;
    }
}

}  // namespace
}  // namespace Korvex::Testing
