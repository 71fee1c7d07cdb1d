#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The scout screen, where card packs are opened. Not built yet: `Instantiate` makes none.
class UICardPackNegotiation final : public KuiPanel {
public:
    /// A hidden screen under `parent`; `onUpdateStatusHeader` refreshes the status header after a change.
    static Ref<UICardPackNegotiation> InstantiateUICardPackNegotiation(Ref<SceneObject> parent,
                                                                       Action onUpdateStatusHeader);

    /// Loads what the screen needs before it opens, then calls `onComplete`.
    Routine WarmupEssencialResources(Action onComplete);
    void Open(Action onClose);
    /// Closes the screen: the action given to `Open` runs at once; once the closing animation has ended the screen
    /// destroys itself and calls `onAnimEnd`.
    void Close(Action onAnimEnd);
    bool isShow() const { return IsShow(); }

protected:
    void Initialize() override {}

    REFLECT(UICardPackNegotiation, KuiPanel)
};

}  // namespace Korvex
