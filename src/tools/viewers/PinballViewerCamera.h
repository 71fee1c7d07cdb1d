#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Korvex {

/// The stage viewer's free camera: the wheel moves it along its view, the right button drags it sideways and up, and
/// the left button turns it about its own place.
class PinballViewerCamera final : public Engine::Component {
public:
    static constexpr float MoveSpeed = 0.01f;
    static constexpr float RotateSpeed = 0.1f;
    static constexpr float WheelSpeed = 1.0f;

protected:
    void OnFrame() override;

private:
    /// Where the mouse was when last looked at, in screen pixels.
    Engine::Vector3 m_prevPos;

    REFLECT(PinballViewerCamera, Component)
};

}  // namespace Korvex
