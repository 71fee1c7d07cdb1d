/*
 * Turns the mouse input of each frame into changes of its object's own position and rotation. A
 * button press renews the anchor, then the wheel is applied, then the pointer's movement since the
 * anchor. That movement is measured from m_prevPos, the one value carried from frame to frame.
 */
#include "src/tools/viewers/PinballViewerCamera.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace Korvex {
namespace {

namespace Input = Engine::Input;
using Engine::MouseButton;
using Engine::Vector3;

/// A drag shorter than this moves nothing and keeps its starting point.
constexpr float kLeastDrag = 0.00001f;

Vector3 MousePosition() {
    const Engine::Vector2 pointer = Input::PointerPosition();
    return {pointer.x, pointer.y, 0};
}

}  // namespace

void PinballViewerCamera::OnFrame() {
    if (Input::MouseButtonWentDown(MouseButton::Left) || Input::MouseButtonWentDown(MouseButton::Right) ||
        Input::MouseButtonWentDown(MouseButton::Middle)) {
        // The frame of a press then measures no movement, so a drag starts from where the button
        // went down.
        m_prevPos = MousePosition();
    }
    Engine::SceneObject& camera = Object();
    // Comes before the drag test, whose early return would otherwise swallow wheel steps made with
    // a still mouse.
    if (const float wheel = Input::WheelSteps(); wheel != 0) {
        camera.SetPosition(camera.Position() + camera.Forward() * (wheel * WheelSpeed));
    }
    const Vector3 mouse = MousePosition();
    const Vector3 diff = mouse - m_prevPos;
    if (diff.Length() <= kLeastDrag) return;
    if (Input::MouseButtonIsDown(MouseButton::Right)) {
        // The right button wins when both are held; 100 pixels give a shift of 1.
        camera.Translate(-diff * MoveSpeed);
    } else if (Input::MouseButtonIsDown(MouseButton::Left)) {
        // About its own place: first its own right axis, then the world's up.
        const Engine::Quaternion pitch = Engine::Quaternion::AngleAxis(-diff.y * RotateSpeed, camera.Right());
        camera.SetRotation(pitch * camera.Rotation());
        const Engine::Quaternion yaw = Engine::Quaternion::AngleAxis(diff.x * RotateSpeed, Vector3::Up);
        camera.SetRotation(yaw * camera.Rotation());
    }
    m_prevPos = mouse;
}

REGISTER(PinballViewerCamera)

}  // namespace Korvex
