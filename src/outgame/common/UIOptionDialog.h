#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The settings screen of the main menu.
class UIOptionDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UIOptionDialog";

    /// An inactive dialog under `parent`.
    static Ref<UIOptionDialog> Instantiate(Ref<SceneObject> parent);
    void Init();
    void Show(Action onClose);

    REFLECT(UIOptionDialog, Component)
};

}  // namespace Korvex
