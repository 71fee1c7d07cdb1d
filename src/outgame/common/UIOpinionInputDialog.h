#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The box where the user types free-text feedback and posts it to the server. The opinion entry of the main menu and
/// the in-app browser open it; it is destroyed after every close.
class UIOpinionInputDialog final : public KuiPanel {
public:
    /// A new, hidden dialog under `parent`.
    static Ref<UIOpinionInputDialog> Instantiate(Ref<SceneObject> parent);
    void Open();

protected:
    void Initialize() override;

    REFLECT(UIOpinionInputDialog, KuiPanel)
};

}  // namespace Korvex
