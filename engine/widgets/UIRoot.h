#pragma once

#include <cstdint>
#include <utility>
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
    /// False while the root has UI cameras of its own (on it or its children) and none of them is enabled: its
    /// widgets are still drawn, by any camera that draws their layer, but take no presses through any camera, so
    /// that switching a screen's touch camera off stops its screens taking touches though a camera of a scene over
    /// it sees the same layer.
    bool TakesTouches() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    mutable std::pair<uint64_t, uint64_t> m_TouchVersions{~uint64_t{0}, ~uint64_t{0}};
    mutable bool m_TakesTouches = true;

    REFLECT(UIRoot, Component)
};

}  // namespace Engine
