#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The item shop. Not built yet: `Instantiate` makes none.
class UIItemShop final : public KuiPanel {
public:
    static Ref<UIItemShop> Instantiate(Ref<SceneObject> parent);
    /// Plays only the result of getting a boost; `onComplete` runs once at its end.
    void SetupEffect(int itemId, bool isFirstUse, Action onComplete);

protected:
    void Initialize() override {}

    REFLECT(UIItemShop, KuiPanel)
};

}  // namespace Korvex
