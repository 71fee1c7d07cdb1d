#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

/// A word on the batting timing, "early" or "slow", shown for a few seconds. No registry type makes it.
class UIInfomation final : public KuiPanel {
public:
    /// Only while the panel's object is active; a second message restarts the display time.
    void PlayTextMessage(bool early);

protected:
    void Initialize() override;

private:
    Routine ShowMessage(float seconds);

    Ref<SceneObject> m_Root;
    Ref<Engine::Sprite> m_Icon;
    float m_DisplayTime = 3.0F;
    RoutineHandle m_Showing;

    REFLECT(UIInfomation, KuiPanel, m_Root, m_Icon, m_DisplayTime)
};

}  // namespace Korvex
