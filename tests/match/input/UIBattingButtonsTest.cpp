/*
 * Checks the bunt and full-swing toggles, the separation of button taps from the touch pad, and
 * the placing of the three batting buttons. The first two tests build bare toggles with
 * MakeToggle, push them by direct calls and read the shared batting settings. The pad test instead
 * sets up a camera, an interface root and a pad and sends presses through the engine's input,
 * while PadEar writes what gets through to g_PadHeard. The last test loads the button templates
 * and compares their boxes for each batting hand and placing.
 */
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/input/TouchpadListener.h"
#include "src/match/input/UIBattingButtons.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

using Testing::SetDeclaredField;
using UIBattingButtonsTest = Testing::BattingTest;

// Builds a toggle panel without its template: a root with an On and an Off child, handed back
// through the two reference parameters. T must declare the three fields named below, as they are
// found by name when the test runs.
template <class T>
Ref<T> MakeToggle(const std::string& name, Ref<SceneObject>& on, Ref<SceneObject>& off) {
    const Ref<SceneObject> root = SceneObject::Create(name);
    on = SceneObject::Create("On", root);
    off = SceneObject::Create("Off", root);
    const Ref<T> panel = root->AddComponent<T>();
    SetDeclaredField(*panel, "m_ManualRoot", root);
    SetDeclaredField(*panel, "m_ButtonOn", on);
    SetDeclaredField(*panel, "m_ButtonOff", off);
    return panel;
}

TEST_F(UIBattingButtonsTest, TheBuntButtonFlipsBuntModeAndShowsItsFace) {
    Ref<SceneObject> on, off;
    const Ref<UIInGameBuntButton> bunt = MakeToggle<UIInGameBuntButton>("UIButtonBunt", on, off);
    // Show has to bring the two faces in line with the current mode, which is off at this point.
    bunt->Show();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    bunt->OnPushBunt();
    EXPECT_TRUE(Settings().BuntMode);
    EXPECT_FALSE(Settings().PreBuntMode);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());

    // Leaving bunt mode is not the mere reverse of entering it: it also sets PreBuntMode, which
    // the first push left false.
    bunt->OnPushBunt();
    EXPECT_FALSE(Settings().BuntMode);
    EXPECT_TRUE(Settings().PreBuntMode);
    EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(UIBattingButtonsTest, TheFullSwingButtonMarksTheChangeAndFollowsAFlagSetElsewhere) {
    Ref<SceneObject> on, off;
    const Ref<UIInGameFullSwingButton> full = MakeToggle<UIInGameFullSwingButton>("UIButtonFullSwing", on, off);
    full->Show();
    // A push sets two flags: the mode itself and a mark that it was changed.
    full->OnPushButton();
    EXPECT_TRUE(Settings().PowerfulMode);
    EXPECT_TRUE(Settings().ChangePowerful);
    EXPECT_TRUE(on->ActiveSelf());

    Settings().PowerfulMode = false;  // the computer or the opponent turns it off
    // Nobody tells the button about the change; within one frame it must read the flag and swap
    // its faces.
    RunFrames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

// Global, so that the test can read what the component heard. It outlives a single test and has to
// be cleared before use.
std::vector<std::string> g_PadHeard;

/// Writes down the pad's touch-downs and touch-ups, as the batting controls would hear them.
class PadEar final : public TouchpadListener {
public:
    void OnTouchDown(Vector2 /*pos*/) override { g_PadHeard.push_back("down"); }
    void OnTouchUp(Vector2 /*pos*/) override { g_PadHeard.push_back("up"); }

    REFLECT(PadEar, TouchpadListener)
};

REGISTER(PadEar)

TEST_F(UIBattingButtonsTest, ATapOnTheBuntButtonStaysOffThePadAndTheNextPressReachesIt) {
    g_PadHeard.clear();
    Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    const Ref<SceneObject> ui = SceneObject::Create("UI");
    // The layer and the camera's culling mask below must name the same number, or the camera would
    // leave the interface out.
    ui->SetLayer(9);
    ui->AddComponent<Engine::UIRoot>();
    const Ref<SceneObject> eye = SceneObject::Create("Camera", ui);
    const Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetCullingMask(1 << 9);
    camera->SetClearMode(Engine::ClearMode::Depth);
    eye->SetLocalPosition({0, 0, -1000});
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(10);
    eye->AddComponent<Engine::UICamera>();

    const Ref<UIManager> manager = SceneObject::Create("UIManager")->AddComponent<UIManager>();
    manager->SetTouchpadEnable(true);
    const Ref<SceneObject> padObject = SceneObject::Create("Touchpad");
    const Ref<ZereController> pad = padObject->AddComponent<ZereController>();
    // The pad is assembled by hand here, so its stick has to be assigned before the pad is handed
    // to the game manager.
    pad->virtualStick = padObject->AddComponent<VirtualStick>();
    InGameManager::I()->SetTouchpad(pad);
    // Without a listener that has asked for the touch pad, the list would stay empty whatever the
    // pad did.
    SceneObject::Create("Ear")->AddComponent<PadEar>()->SetUseTouchpad(true);

    // Placed under the interface root, so that the button is measured in the interface's units and
    // seen by its camera.
    const Ref<SceneObject> panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonBunt"), ui);
    panel->Find("Root")->SetActive(true);
    panel->GetComponent<UIInGameBuntButton>()->Show();
    // Lets the new objects start up before the first press.
    RunFrames(2);

    // The button's centre: the root's place in the interface, whose origin is the screen's centre.
    const Vector3 root = panel->Find("Root")->LocalPosition();
    // Input positions count from the screen's corner, so half the screen is added. This takes one
    // interface unit as one pixel, which is why the screen was set to its default size above.
    const Vector2 button =
        Vector2(root.x, root.y) + Vector2(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight) * 0.5f;
    // Frames run between press and release so that the touch is seen to go down and come up as two
    // separate events.
    Engine::Input::Press(button);
    RunFrames(2);
    Engine::Input::Release(button);
    RunFrames(3);
    EXPECT_TRUE(Settings().BuntMode);
    EXPECT_THAT(g_PadHeard, testing::IsEmpty()) << "the touch on the button is the button's alone";
    // The pad must not have taken hold of the finger either, or it could miss the next press.
    EXPECT_EQ(pad->FingerId(), -1);

    // A point away from the button. This second press shows that the pad and its listener do work,
    // so the empty list above means the touch was kept from them and not that nobody was
    // listening.
    const Vector2 field(360, 900);
    Engine::Input::Press(field);
    RunFrames(2);
    Engine::Input::Release(field);
    RunFrames(2);
    EXPECT_THAT(g_PadHeard, testing::ElementsAre("down", "up"));
}

/// The three toggles from their templates, with the steal button where it stands for the batter at the plate: a tap
/// meant for one must not land on another, and each stays on the screen and tall enough for a finger.
TEST_F(UIBattingButtonsTest, TheFullSwingBuntAndStealButtonsLieApartOnScreenForEitherHand) {
    // A missing template is reported by name here, but the lambda returns a value and so cannot
    // use ASSERT; the assertion after the three loads stops the test before a null is used.
    const auto load = [](const char* name) {
        const Ref<SceneObject> panel =
            Instantiate(Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + name));
        EXPECT_TRUE(panel) << name;
        return panel;
    };
    const Ref<SceneObject> full = load("UIButtonFullSwing");
    const Ref<SceneObject> bunt = load("UIButtonBunt");
    const Ref<SceneObject> steal = load("UIButtonSteal");
    ASSERT_TRUE(full && bunt && steal);
    // The passes below move these same roots, so the template positions are kept in order to be
    // put back.
    const Vector3 fullAtFirst = full->Find("Root")->LocalPosition();
    const Vector3 buntAtFirst = bunt->Find("Root")->LocalPosition();

    SceneObject::Create("Score")->AddComponent<InGameScoreManager>();
    const Ref<InGameCharacterManager> characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    const auto player = std::make_shared<PlayerInfo>(Testing::MakeCard(1, Baseball::Position::FIRST));
    // Makes this the batter at the plate, whose hand the steal button follows when it is shown.
    characters->ReplaceBatterForReplay(batter);

    // The interface is 1280 units high and, on the narrowest screen, 720 wide, centred on the origin.
    const Engine::Rect screen = Engine::Rect::MinMax(-360, -640, 360, 640);
    // Moves a panel's root to the place its button component keeps for one side. The field is
    // found by name; if it is missing, the check fails and the root stays where it was.
    const auto sidePosition = [](const Ref<SceneObject>& panel, const Ref<Component>& owner, bool left) {
        const Vector3* place = owner->Reflect()
                                   .FindField(left ? "m_LeftPosition" : "m_RightPosition", Engine::Style::Declared)
                                   .As<Vector3>();
        EXPECT_NE(place, nullptr);
        if (place) panel->Find("Root")->SetLocalPosition(*place);
    };
    for (const Baseball::Hand hand : {Baseball::Hand::RIGHT, Baseball::Hand::LEFT}) {
        // The order matters: the hand is set on the player, Setup passes the player to the batter,
        // and ResetHand then settles the side he bats from. The assertion confirms it before any
        // position is trusted.
        player->SetBattingHands(hand);
        batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
        batter->ResetHand();
        ASSERT_EQ(batter->IsCurrentLeftHandBatting(), hand == Baseball::Hand::LEFT);
        // Shown again for each hand, because Show is what moves the steal button; its box must be
        // measured afterwards.
        steal->GetComponent<UIInGameStealButton>()->Show();
        ASSERT_EQ(steal->Find("Root")->LocalPosition().x < 0, hand == Baseball::Hand::LEFT)
            << "the steal button follows the hand";

        // The full-swing and bunt buttons stay where their templates put them; the places they keep for each hand are
        // checked as well.
        struct Placing {
            const char* words;
            // When false, the template's position is restored and the next field has no effect.
            bool moved;
            bool left;
        };
        // Two hands and three placings make six arrangements. The full-swing and bunt buttons
        // change sides together, while the steal button keeps the place it has for the batter's
        // hand.
        for (const Placing& placing :
             {Placing{"as the template stands", false, false}, Placing{"at their right-handed place", true, false},
              Placing{"at their left-handed place", true, true}}) {
            if (placing.moved) {
                sidePosition(full, full->GetComponent<UIInGameFullSwingButton>(), placing.left);
                sidePosition(bunt, bunt->GetComponent<UIInGameBuntButton>(), placing.left);
            } else {
                // Undoes the move left by the previous hand's last placing, since the panels are
                // reused.
                full->Find("Root")->SetLocalPosition(fullAtFirst);
                bunt->Find("Root")->SetLocalPosition(buntAtFirst);
            }
            // Measured anew in every pass, after the roots have been moved.
            const std::pair<const char*, Engine::Rect> boxes[] = {
                {"full swing", ::Testing::WidgetBox(full, "Root/Button")},
                {"bunt", ::Testing::WidgetBox(bunt, "Root/Button")},
                {"steal", ::Testing::WidgetBox(steal, "Root/Button")},
            };
            // Starts each failure message, because the same checks run for all six arrangements.
            const std::string side = std::string(hand == Baseball::Hand::LEFT ? "left" : "right") + "-handed batter, " +
                                     "full swing and bunt " + placing.words + ": ";
            for (size_t i = 0; i < std::size(boxes); ++i) {
                const auto& [name, box] = boxes[i];
                // The least height, in interface units, that the test accepts for a finger.
                EXPECT_GE(box.height, 80) << side << name << " " << ::Testing::Describe(box);
                EXPECT_TRUE(box.XMin() >= screen.XMin() && box.XMax() <= screen.XMax() && box.YMin() >= screen.YMin() &&
                            box.YMax() <= screen.YMax())
                    << side << name << " " << ::Testing::Describe(box);
                // Starting at i + 1 compares each pair once: full swing with bunt, full swing with
                // steal, and bunt with steal.
                for (size_t j = i + 1; j < std::size(boxes); ++j)
                    EXPECT_TRUE(::Testing::AreApart(box, boxes[j].second))
                        << side << name << " " << ::Testing::Describe(box) << " and " << boxes[j].first << " "
                        << ::Testing::Describe(boxes[j].second);
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
