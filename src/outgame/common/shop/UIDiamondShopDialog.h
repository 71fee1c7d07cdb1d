#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The paid-currency shop. Not built yet: `Instantiate` makes none.
class UIDiamondShopDialog final : public KuiPanel {
public:
    static Ref<UIDiamondShopDialog> Instantiate(Ref<SceneObject> parent);
    /// Opens the shop; it destroys itself once it has closed and then calls `onClosed`, which may be empty.
    void Open(Action onClosed);

protected:
    void Initialize() override {}

    REFLECT(UIDiamondShopDialog, KuiPanel)
};

}  // namespace Korvex
