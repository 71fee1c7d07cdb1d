#pragma once

#include "src/ui/panel/KuiSystemPanel.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// The ripple that a touch leaves on the screen.
class UITapEffect final : public KuiSystemPanel {
public:
    void SetCamera(Ref<Engine::Camera> camera) { m_Camera = camera; }

private:
    Ref<Engine::Camera> m_Camera;

    REFLECT(UITapEffect, KuiSystemPanel)
};

}  // namespace Korvex
