#pragma once

#include <optional>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Panel;
class ScrollView;
class TextureWidget;
class Widget;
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

/// Tells a list screen which of its rows the scroll view's panel shows: every frame while the user drags, and at most
/// every `pollingSeconds` otherwise.
class UIScrollViewItemVisibility final : public Component {
public:
    using ItemCallback = Callback<void(Ref<Engine::Widget>, int)>;

    ItemCallback OnItemVisible;
    ItemCallback OnItemHidden;

    void OnFrame() override;

private:
    /// A row as it was last looked at: its widget stays the one found while the row's structure version does.
    struct Row {
        Ref<SceneObject> object;
        std::optional<uint64_t> version;
        Ref<Engine::Widget> widget;
        bool lazy = false;  ///< The widget is a lazy slot.
    };

    /// The content root's children as they stand, each with its widget: looked up again only for a row that changed.
    void NoteRows();

    float pollingSeconds = 0.1f;
    Ref<Engine::ScrollView> m_ScrollView;
    Ref<SceneObject> m_ScrollContentRoot;  ///< Its children are the rows.
    float m_PrevTime = 0;
    std::vector<Row> m_Rows;

    REFLECT(UIScrollViewItemVisibility, Component, pollingSeconds, m_ScrollView, m_ScrollContentRoot)
};

/// Places an up and a down arrow on the top and bottom edges of a scroll view's panel, on a panel of their own just
/// above it. The arrows are kept transparent.
class UIScrollViewVerticalArrowHepler final : public Component {
public:
    void SetPanelDepth(int depth);
    void Setup();

    void OnFrame() override;

    Vector3 InitTopPos() const { return m_initTopPos; }
    Vector3 InitButtomPos() const { return m_initButtomPos; }

private:
    Ref<Engine::ScrollView> m_targetScrollView;
    Ref<Engine::Widget> m_arrowTop;
    Ref<Engine::Widget> m_arrowButtom;
    Ref<Engine::Panel> m_myPanel;
    float m_yPosOffset = 0;
    bool m_isInit = false;
    bool m_isSetPanelDepth = false;
    Ref<SceneObject> m_topTransform;
    Vector3 m_initTopPos;
    Ref<SceneObject> m_buttomTransform;
    Vector3 m_initButtomPos;

    REFLECT(UIScrollViewVerticalArrowHepler, Component, m_targetScrollView, m_arrowTop, m_arrowButtom, m_myPanel,
            m_yPosOffset)
};

}  // namespace Korvex
