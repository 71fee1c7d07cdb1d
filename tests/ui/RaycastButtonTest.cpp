#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/ui/raycast/Button.h"
#include "src/ui/raycast/ButtonManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::Screen;
using HitType = ButtonManager::HitType;

/// A camera at the origin looking down +z over a 720 x 1280 screen, and 3D buttons in front of it.
class RaycastButtonTest : public Testing::EngineTest {
protected:
    RaycastButtonTest() {
        m_Camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        m_Manager = SceneObject::Create("Buttons")->AddComponent<ButtonManager>();
    }

    static Ref<SceneObject> Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->SetLocalPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    static Ref<Button> ButtonBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        const Ref<Button> button = Box(name, position, size, layer)->AddComponent<Button>();
        button->SetBtnName(name);
        return button;
    }

    static Vector3 Centre() { return Vector3(Screen::Width() / 2.0f, Screen::Height() / 2.0f, 0); }
    static Vector2 Pixel(float dx) { return Vector2(Screen::Width() / 2.0f + dx, Screen::Height() / 2.0f); }

    /// Presses at the centre and lets the manager take the button there.
    Ref<Button> PressAtCentre(bool throughAll) {
        Engine::Input::Press(Pixel(0));
        RunFrames(1);
        return throughAll ? m_Manager->RaycastAll(Centre(), m_Camera, 1) : m_Manager->Raycast(Centre(), m_Camera);
    }

    Ref<Engine::Camera> m_Camera;
    Ref<ButtonManager> m_Manager;
};

TEST_F(RaycastButtonTest, APressHoldsUntilTheFingerLiftsOrSlidesTooFar) {
    const Ref<Button> button = ButtonBox("Ok", {0, 0, 10}, {20, 20, 1});
    ASSERT_EQ(PressAtCentre(false), button);
    EXPECT_EQ(button->GetState(), Button::State::Active);
    EXPECT_EQ(m_Manager->hitType(), HitType::Raycast);

    // 4 % of the width keeps the press, 5 % loses it in that frame's late step.
    Engine::Input::Move(Pixel(0.04f * Screen::Width()));
    RunFrames(1);
    EXPECT_EQ(m_Manager->hitButton(), button);
    Engine::Input::Move(Pixel(0.05f * Screen::Width()));
    RunFrames(1);
    EXPECT_FALSE(m_Manager->hitButton());
    EXPECT_EQ(button->GetState(), Button::State::Deactive);
    EXPECT_EQ(m_Manager->hitType(), HitType::None);

    Engine::Input::Release(Pixel(0.05f * Screen::Width()));
    RunFrames(1);
    ASSERT_EQ(PressAtCentre(false), button);
    Engine::Input::Release(Pixel(0));
    RunFrames(1);
    EXPECT_FALSE(m_Manager->hitButton());
    EXPECT_EQ(button->GetState(), Button::State::Deactive);
}

TEST_F(RaycastButtonTest, ThroughEverythingTheCentreNearestTheRayWinsEvenBehind) {
    // The wide front box's centre lies off the ray; the small one behind it is centred on it.
    ButtonBox("Front", {3, 0, 10}, {10, 10, 1});
    const Ref<Button> back = ButtonBox("Back", {0, 0, 20}, {2, 2, 1});
    EXPECT_EQ(PressAtCentre(true), back);
    EXPECT_EQ(m_Manager->hitType(), HitType::RaycastAll);
    EXPECT_EQ(m_Manager->raycastHistory().hitHistories.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(m_Manager->hitButton(), back);

    // The first hit collider leaving the ray ends the press.
    back->Object().SetLocalPosition({100, 0, 20});
    RunFrames(1);
    EXPECT_FALSE(m_Manager->hitButton());
}

TEST_F(RaycastButtonTest, PlainCollidersAndOtherLayersGiveNoButton) {
    Box("Wall", {0, 0, 10}, {20, 20, 1});
    EXPECT_FALSE(PressAtCentre(false));
    EXPECT_EQ(m_Manager->hitType(), HitType::Collider);
    EXPECT_FALSE(m_Manager->RaycastAll(Centre(), m_Camera, 1));
    EXPECT_EQ(m_Manager->hitType(), HitType::None);

    // The two-argument form sees the first layer only.
    Engine::Input::Release(Pixel(0));
    RunFrames(1);
    const Ref<Button> far = ButtonBox("Far", {0, 0, 5}, {2, 2, 1}, 3);
    EXPECT_FALSE(m_Manager->Raycast(Centre(), m_Camera) == far);
    EXPECT_EQ(m_Manager->Raycast(Centre(), m_Camera, 1 << 3), far);
}

TEST_F(RaycastButtonTest, InteractableSwitchesTheCollider) {
    const Ref<Button> button = ButtonBox("Ok", {0, 0, 10}, {20, 20, 1});
    button->SetInteractable(false);
    EXPECT_FALSE(button->GetComponent<Engine::BoxCollider>()->IsEnabled());
    EXPECT_FALSE(PressAtCentre(false));
    button->SetInteractable(true);
    EXPECT_TRUE(button->GetComponent<Engine::BoxCollider>()->IsEnabled());
    // A repeat does nothing unless forced.
    button->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    button->SetInteractable(true);
    EXPECT_FALSE(button->GetComponent<Engine::BoxCollider>()->IsEnabled());
    button->SetInteractable(true, true);
    EXPECT_TRUE(button->GetComponent<Engine::BoxCollider>()->IsEnabled());
}

}  // namespace
}  // namespace Korvex
