#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "src/match/input/TouchpadListener.h"
#include "src/match/input/UIBattingButtons.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/ui/overlays/UIManager.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Testing::SetDeclaredField;
using UIBattingButtonsTest = Testing::BattingTest;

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
    bunt->Show();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());

    bunt->OnPushBunt();
    EXPECT_TRUE(Settings().BuntMode);
    EXPECT_FALSE(Settings().PreBuntMode);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());

    bunt->OnPushBunt();
    EXPECT_FALSE(Settings().BuntMode);
    EXPECT_TRUE(Settings().PreBuntMode);
    EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(UIBattingButtonsTest, TheFullSwingButtonMarksTheChangeAndFollowsAFlagSetElsewhere) {
    Ref<SceneObject> on, off;
    const Ref<UIInGameFullSwingButton> full = MakeToggle<UIInGameFullSwingButton>("UIButtonFullSwing", on, off);
    full->Show();
    full->OnPushButton();
    EXPECT_TRUE(Settings().PowerfulMode);
    EXPECT_TRUE(Settings().ChangePowerful);
    EXPECT_TRUE(on->ActiveSelf());

    Settings().PowerfulMode = false;  // the computer or the opponent turns it off
    RunFrames(1);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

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
    pad->virtualStick = padObject->AddComponent<VirtualStick>();
    InGameManager::I()->SetTouchpad(pad);
    SceneObject::Create("Ear")->AddComponent<PadEar>()->SetUseTouchpad(true);

    const Ref<SceneObject> panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIButtonBunt"), ui);
    panel->Find("Root")->SetActive(true);
    panel->GetComponent<UIInGameBuntButton>()->Show();
    RunFrames(2);

    // The button's centre: the root sits at (-250, -430) of the interface, whose origin is the screen's centre.
    const Vector2 button =
        Vector2(-250, -430) + Vector2(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight) * 0.5f;
    Engine::Input::Press(button);
    RunFrames(2);
    Engine::Input::Release(button);
    RunFrames(3);
    EXPECT_TRUE(Settings().BuntMode);
    EXPECT_THAT(g_PadHeard, testing::IsEmpty()) << "the touch on the button is the button's alone";
    EXPECT_EQ(pad->FingerId(), -1);

    const Vector2 field(360, 900);
    Engine::Input::Press(field);
    RunFrames(2);
    Engine::Input::Release(field);
    RunFrames(2);
    EXPECT_THAT(g_PadHeard, testing::ElementsAre("down", "up"));
}

}  // namespace
}  // namespace Korvex
