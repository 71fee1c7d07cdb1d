#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

/// After each pitch, for a moment: the pitch's speed as a whole number and the name of its kind. A new pitch within
/// that moment restarts it with the new values.
class UIInGameBallSpeedType final : public KuiPanel {
public:
    void Setup() override;
    /// The name of the pitch that is selected now.
    static std::string GetPitchName();
    void ForceHide();

protected:
    void Initialize() override;

private:
    Routine waitHide();

    Ref<Engine::Label> m_ballType;
    Ref<Engine::Label> m_speedType;
    float m_waitTime = 1.2F;
    RoutineHandle m_waitHide;
    bool m_IsSetUp = false;

    REFLECT(UIInGameBallSpeedType, KuiPanel, m_ballType, m_speedType, m_waitTime, ForceHide)
};

}  // namespace Korvex
