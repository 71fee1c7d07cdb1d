#pragma once

#include <array>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"

namespace Engine {
class ScrollView;
}

namespace Korvex {

/// Plays a swipe sound when the centring scroll view above brings a new item to the middle. The first centring, and one
/// after `SkipSe`, is silent.
class UIScrollViewSwipeSound final : public Component {
public:
    NESTED_ENUM(Type, int, Swipe)

    static constexpr float CENTER_RANGE = 0.05f;

    void SetOnCenter(Ref<SceneObject> target);
    void PlaySe();
    /// Screens call this before they move the list by code.
    void SkipSe() { m_lastCenterTargetObject = nullptr; }

    void OnStarted() override;
    void OnFrame() override;

private:
    Type type = Type::Swipe;
    bool m_playSe = true;
    Ref<Engine::ScrollView> m_scrollView;
    std::array<Vector3, 4> m_panelCorners{};
    Vector3 m_panelCenter;
    Ref<SceneObject> m_lastCenterTargetObject;

    REFLECT(UIScrollViewSwipeSound, Component, type)
};

}  // namespace Korvex
