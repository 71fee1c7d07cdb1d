#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The present box: the presents that the server holds for the user, ten a page.
class UIUserPresentDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIUserPresentDialog";

    static Ref<UIUserPresentDialog> Instantiate(Ref<SceneObject> parent);
    void Open(Action onClose);

protected:
    void Initialize() override;

    REFLECT(UIUserPresentDialog, KuiPanel)
};

}  // namespace Korvex
