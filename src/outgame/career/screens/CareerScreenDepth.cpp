/*
 * Adds one delta to the depth of the panels below a screen, inactive ones included, and skips the
 * screen's own.
 */
#include "src/outgame/career/screens/CareerScreenDepth.h"

#include "engine/widgets/Panel.h"

namespace Korvex {

void ShiftNestedPanels(SceneObject& screen, const Ref<Engine::Panel>& own, int delta) {
    if (delta == 0) return;
    for (const Ref<Engine::Panel>& panel : screen.GetComponentsInChildren<Engine::Panel>(Inactive::Include)) {
        if (panel && panel != own) panel->SetDepth(panel->Depth() + delta);
    }
}

}  // namespace Korvex
