#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// A short success effect: shown, played once and hidden again.
class UIInGameTutorialEffect final : public KuiPanel {
public:
    void Show() override;

protected:
    void Initialize() override;

private:
    Ref<KuiAnimationPlayer> m_Player;

    REFLECT(UIInGameTutorialEffect, KuiPanel)
};

}  // namespace Korvex
