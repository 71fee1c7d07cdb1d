#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The configuration button of the match's panels, which opens the time-out menu.
class UIInGameConfigButton final : public KuiPanel {
public:
    /// Ignored while the crossfade panel is shown; otherwise shows the time-out menu and opens it.
    void OnPushConfig();
    /// Puts the button at its normal place, whatever the layout.
    void ChangeLayout(bool isScoreBoard);

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_normalTransform;

    REFLECT(UIInGameConfigButton, KuiPanel, m_normalTransform, OnPushConfig)
};

}  // namespace Korvex
