#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The gold exchanger, where money buys items. Not built yet: `Instantiate` makes none.
class UIGoldExchanger final : public KuiPanel {
public:
    /// A hidden exchanger under `parent`.
    static Ref<UIGoldExchanger> Instantiate(Ref<SceneObject> parent);

    void Open(Action onClose);
    void Close();

protected:
    void Initialize() override {}

    REFLECT(UIGoldExchanger, KuiPanel)
};

}  // namespace Korvex
