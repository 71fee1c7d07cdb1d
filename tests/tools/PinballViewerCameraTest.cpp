/*
 * Steers a PinballViewerCamera with simulated mouse input and checks where its object ends up. The
 * component works from the pointer's movement between frames, so each input is followed by a frame
 * before the next one is sent. The steps of the long test build on the position and rotation left
 * by the earlier ones.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "src/tools/viewers/PinballViewerCamera.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::MouseButton;
using Engine::Ref;
using Engine::SceneObject;
namespace Input = Engine::Input;

class PinballViewerCameraTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Camera = SceneObject::Create("Camera");
        m_Camera->AddComponent<PinballViewerCamera>();
        RunFrames(1);
    }
    Ref<SceneObject> m_Camera;
};

TEST_F(PinballViewerCameraTest, TheRightButtonSlidesTheLeftTurnsAndTheWheelMovesAlongTheView) {
    Input::PressButton(MouseButton::Right, {100, 100});
    RunFrames(1);
    Input::Move({150, 80});
    RunFrames(1);
    // The drag is 50 pixels right and 20 down, and the camera moves against it at 0.01 units a
    // pixel: x -0.5, y +0.2.
    EXPECT_NEAR(m_Camera->Position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(m_Camera->Position().y, 0.2f, 1e-4f);
    Input::ReleaseButton(MouseButton::Right, {150, 80});
    RunFrames(1);

    Input::Press({150, 80});
    RunFrames(1);
    Input::Move({250, 80});
    RunFrames(1);
    // 100 pixels across turn it 10 degrees about the world's up, where it stands.
    EXPECT_NEAR(m_Camera->Rotation().EulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(m_Camera->Position().x, -0.5f, 1e-4f);
    Input::Release({250, 80});
    RunFrames(2);

    const Engine::Vector3 before = m_Camera->Position();
    const Engine::Vector3 forward = m_Camera->Forward();
    Input::TurnWheel(3);
    RunFrames(1);
    // The camera is already turned by 10 degrees here, so moving along the world's z axis instead
    // of its own forward would fail.
    EXPECT_NEAR((m_Camera->Position() - (before + forward * 3)).Length(), 0, 1e-4f);
}

TEST_F(PinballViewerCameraTest, AHoverMovesNothingButIsTheNextDragsStart) {
    Input::Move({300, 300});
    RunFrames(1);
    EXPECT_NEAR(m_Camera->Position().Length(), 0, 1e-6f);
    Input::PressButton(MouseButton::Middle, {300, 300});
    RunFrames(1);
    Input::Move({400, 300});
    RunFrames(1);
    EXPECT_NEAR(m_Camera->Position().Length(), 0, 1e-6f) << "the middle button only sets the start";
}

}  // namespace
}  // namespace Korvex
