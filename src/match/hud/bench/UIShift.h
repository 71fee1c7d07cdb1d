#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// Shows the defensive shift set for the fielding side; a touch steps to the next one, from the last back to the
/// normal alignment.
class UIShift final : public KuiPanel {
public:
    void UpdateDisplay();
    void OnTouchDown();

protected:
    void Initialize() override {}
    void Draw() override;

private:
    Ref<Engine::Label> m_LbName;
    std::vector<Ref<Engine::Sprite>> m_SprPoints;

    REFLECT(UIShift, KuiPanel, m_LbName, m_SprPoints, OnTouchDown)
};

}  // namespace Korvex
