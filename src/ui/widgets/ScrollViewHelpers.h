#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Panel;
class ScrollView;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

/// Scrolls the texture of arrow strips sideways while its animation runs, a set amount every frame.
class UIScrollStitchline final : public Component {
public:
    void StartAnim();
    /// The textures keep their last offset.
    void EndAnim();

private:
    Routine ArrowAnimation();

    std::vector<Ref<Engine::TextureWidget>> m_arrows;
    float m_arrowScrollSpeed = 0;  ///< Texture units a frame.
    RoutineHandle m_arrowAnim;

    REFLECT(UIScrollStitchline, Component, m_arrows, m_arrowScrollSpeed)
};

/// Calls back in every frame in which its object lies within a band around the visible part of the scroll view above;
/// list screens attach it to their last row and remove it in the callback, so that each page is asked for once.
class UIScrollViewDispEvent final : public Component {
public:
    static Ref<UIScrollViewDispEvent> Attach(Ref<SceneObject> obj, Action onDisp, float area);

    void OnStarted() override;
    void OnFrame() override;

private:
    Action m_onDisp;
    float m_area = 0;  ///< Height of the band, in pixels.
    Ref<Engine::ScrollView> m_scrollView;

    REFLECT(UIScrollViewDispEvent, Component, m_area)
};

/// Tells the panel that its widgets stay still relative to it while the list is dragged or moving, so that it does not
/// check each one's place every frame.
class UIStaticWhileScrolling final : public Component {
public:
    void HandleStart();
    void HandleStop();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Engine::ScrollView> scroll;
    Ref<Engine::Panel> panel;
    bool lastValue = false;

    REFLECT(UIStaticWhileScrolling, Component)
};

}  // namespace Korvex
