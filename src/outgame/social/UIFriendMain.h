#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The friend menu. Not built yet: `Instantiate` makes none.
class UIFriendMain final : public KuiPanel {
public:
    /// A hidden menu under `parent`.
    static Ref<UIFriendMain> Instantiate(Ref<SceneObject> parent);
    /// Opens the menu; `onClose` runs when it closes.
    void Open(Action onClose);

protected:
    void Initialize() override {}

    REFLECT(UIFriendMain, KuiPanel)
};

}  // namespace Korvex
