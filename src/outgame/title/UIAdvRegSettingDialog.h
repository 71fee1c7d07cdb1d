#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The account (data transfer) settings. Not built yet: `Instantiate` makes none.
class UIAdvRegSettingDialog final : public Component {
public:
    static Ref<UIAdvRegSettingDialog> Instantiate(Ref<SceneObject> parent);
    void Show(Action onClose);

    REFLECT(UIAdvRegSettingDialog, Component)
};

}  // namespace Korvex
