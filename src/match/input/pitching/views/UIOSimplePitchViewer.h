#pragma once

#include <vector>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

/// A row of icons, one for each pitch direction, that shows which directions the current pitcher has a pitch in.
class UIOSimplePitchViewer final : public KuiObject {
public:
    void Show() override;
    void Hide() override { KuiObject::Hide(); }
    void SetupHaveIcons();

protected:
    /// Nothing to prepare: the icons are read when shown.
    void Initialize() override {}
    void Draw() override;

private:
    std::vector<Ref<Engine::Sprite>> m_SprCourses;

    REFLECT(UIOSimplePitchViewer, KuiObject, m_SprCourses)
};

}  // namespace Korvex
