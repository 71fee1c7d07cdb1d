#pragma once

#include <vector>

#include "src/match/input/pitching/selectors/UIOPitchingSelect.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// A panel of pitch icons with a toggle cursor that layouts may place; it has no behaviour of its own.
class UIPitchingOhanaSelector final : public KuiPanel {
public:
    using CourseDirection = UIOPitchingSelect::CourseDirection;

protected:
    /// Nothing to prepare.
    void Initialize() override {}

private:
    std::vector<Ref<SceneObject>> m_Icons;
    Ref<SceneObject> m_ToggleCursor;

    REFLECT(UIPitchingOhanaSelector, KuiPanel, m_Icons, m_ToggleCursor)
};

}  // namespace Korvex
