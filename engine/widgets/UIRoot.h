#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The top of a tree of screens: scales its object so that the screen's height is 1280 units and 2 of the world's.
class UIRoot final : public Component {
public:
    static constexpr int kHeight = 1280;
    static constexpr float kWorldScale = 2.f / kHeight;

    /// The enabled roots, oldest first.
    static const std::vector<Ref<UIRoot>>& All();
    /// The screen in UI units.
    static Vector2 ScreenSize();

    int ManualHeight() const { return kHeight; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    REFLECT(UIRoot, Component)
};

}  // namespace Engine
