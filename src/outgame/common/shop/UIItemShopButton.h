#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The item shop's button in the status header. Not built yet: it shows its template and opens nothing.
class UIItemShopButton final : public KuiPanel {
public:
    /// Loads the icon and shows whether a boost is in use.
    void SetData();
    void OnPush();

protected:
    void Initialize() override {}

    REFLECT(UIItemShopButton, KuiPanel, OnPush)
};

}  // namespace Korvex
