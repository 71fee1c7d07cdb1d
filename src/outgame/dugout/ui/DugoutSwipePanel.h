#pragma once

#include <vector>

#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class CenterOnChild;
class ScrollHandle;
}  // namespace Engine

namespace Korvex {

class DugoutButton;
class DugoutSwipePartsPanel;
class UIScrollViewSwipeSound;

/// A screen of pages side by side that snap to the centre. The pages are the active children of the drag area; the
/// page count is known only once the centring has reported a page, and a page asked for before then waits.
///
/// Paging wraps from the last page to the first and back, except in the power-up list, where it stops at the ends.
/// While the dugout tutorial runs, only its page can be chosen.
class DugoutSwipePanel : public DugoutPanel {
public:
    static constexpr float SpringStrength = 15.0F;
    static constexpr float NextPageThreshold = 100.0F;

    /// The panel of the screen's arrows and page buttons, or none.
    virtual Ref<DugoutSwipePartsPanel> SwipePartsPanel() const = 0;
    /// The centring has brought `centered` to the middle.
    virtual void OnCenter(Ref<SceneObject> centered);
    /// Asks for a page; it is carried out in a late update once there are two pages or more.
    virtual void ChangePage(int page);
    virtual void ExecuteChangePage(int page);
    virtual void OnChangePage(int page);
    virtual void OnResizePage(int maxPage);
    /// Whether drags scroll the pages.
    virtual void SetScrollEnable(bool enable);
    /// The index of `centered` among the active pages; -1 when it is none of them (none: the centred one).
    int GetPage(Ref<SceneObject> centered) const;

    Ref<Engine::ScrollHandle> DragScrollView() const { return m_DragScrollView; }
    Ref<Engine::CenterOnChild> CenterOnChild() const { return m_CenterOnChild; }
    const std::vector<Ref<SceneObject>>& Children() const { return m_Children; }
    void SetChildren(std::vector<Ref<SceneObject>> children) { m_Children = std::move(children); }
    int MaxPage() const { return m_MaxPage; }
    void SetMaxPage(int page) { m_MaxPage = page; }
    int CurrentPage() const { return m_CurrentPage; }
    void SetCurrentPage(int page) { m_CurrentPage = page; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Engine::ScrollHandle> m_DragScrollView;
    Ref<Engine::CenterOnChild> m_CenterOnChild;
    Ref<UIScrollViewSwipeSound> m_ScrollViewSwipeSound;
    int m_RequestPageIndex = 0;
    bool m_RequestChangePage = false;
    std::vector<Ref<SceneObject>> m_Children;
    int m_MaxPage = -1;
    int m_CurrentPage = 0;

    REFLECT(DugoutSwipePanel, DugoutPanel, m_DragScrollView, m_CenterOnChild, m_ScrollViewSwipeSound)
};

/// The arrows and page markers of a paged screen. With two pages the arrow that leads nowhere hides; with three or
/// more both show, because paging wraps.
class DugoutSwipePartsPanel : public DugoutPanel {
public:
    virtual void OnChangePage(int page);
    virtual void OnResizePage(int maxPage);
    /// A page button: the page of its index.
    void OnPushPageButton(Ref<DugoutButton> button);
    /// An arrow: its index (-1 or +1) from the current page.
    void OnPushMoveButton(Ref<DugoutButton> button);

    Ref<DugoutSwipePanel> SwipePanel() const { return m_SwipePanel; }
    void SetSwipePanel(Ref<DugoutSwipePanel> panel) { m_SwipePanel = panel; }
    int MaxPage() const { return m_MaxPage; }
    void SetMaxPage(int page) { m_MaxPage = page; }

protected:
    void OnStart() override;

    Ref<SceneObject> m_ArrowLeft;
    Ref<SceneObject> m_ArrowRight;
    bool m_DisableLeft = false;
    bool m_DisableRight = false;
    Ref<DugoutSwipePanel> m_SwipePanel;
    int m_MaxPage = 0;

    REFLECT(DugoutSwipePartsPanel, DugoutPanel, m_ArrowLeft, m_ArrowRight, OnPushPageButton, OnPushMoveButton)
};

}  // namespace Korvex
