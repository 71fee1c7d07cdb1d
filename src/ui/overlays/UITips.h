#pragma once

#include "src/ui/panel/KuiSystemPanel.h"

namespace Korvex {

/// The tips shown over the loading screen between scenes.
class UITips final : public KuiSystemPanel {
public:
    void StartTips();
    void EndTips();

    REFLECT(UITips, KuiSystemPanel)
};

}  // namespace Korvex
