#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/outgame/dugout/DugoutUI.h"

namespace Engine {
class Button;
class CenterOnChild;
class Grid;
class Label;
class Panel;
class ScrollHandle;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class DugoutPlayerIconContainer;
class DugoutSwipePanel;
class UIScrollViewItemVisibility;
class UISlideAnimationHelper;

/// The count over a list: a title and a figure.
class DugoutCollectionCount final : public Component {
public:
    /// The farm: players not in the current deck, against the box's capacity.
    void DrawFarmCount();
    void DrawTotalCount();
    /// The player book: cards got, against the cards of the page.
    void DrawDirectoryCount(int count);
    void DrawUseLimitCount(int count, int max);
    void HideCount();

    const Ref<Engine::Label>& TitleLabel() const { return m_TitleLabel; }
    const Ref<Engine::Label>& NumberLabel() const { return m_NumberLabel; }

private:
    void Draw(const std::string& title, const std::string& number);

    Ref<Engine::Label> m_TitleLabel;
    Ref<Engine::Label> m_NumberLabel;

    REFLECT(DugoutCollectionCount, Component, m_TitleLabel, m_NumberLabel)
};

/// The scrolling grid of player slots that the farm, the power-up lists, the sale list and the player book share, with
/// its header (sort button and count) and a loading look until the list is ready. It is the one place that orders the
/// players of the dugout's lists: players the filter leaves out go last, materials by the screen's rule, then the
/// current sort in its direction, then fixed tie-breaks. Inside a horizontally paged screen it decides whether a drag
/// pages or scrolls.
///
/// The screens fill the grid with slots; the collection lays them out, counts and sorts them. Layout runs after each
/// frame's update, so it needs no display.
class DugoutCollection final : public Component {
public:
    static constexpr int PowerUpAddExtendHight = 99;
    static constexpr int PowerUpSelectAddExtendHight = -120;
    static constexpr int DirectoryAddExtendHight = 60;
    static constexpr int SellAddExtendHight = 99;
    static constexpr float OrderCountPositionX = 210.0f;
    static constexpr float PowerUpGridHeight = 170.0f;

    const Ref<DugoutCollectionCount>& Count() const { return m_Count; }
    const Ref<Engine::Grid>& Grid() const { return m_Grid; }
    Ref<SceneObject> GridTransform() const;
    /// The slots of every child of the grid, inactive ones too, in child order.
    std::vector<Ref<DugoutPlayerIconContainer>> Icons() const;
    /// The slots that hold a player or a book entry.
    int ValidIconsCount() const;
    int Depth() const;
    int MaxCount() const { return m_maxCount; }
    DugoutUI::OrderMode OrderMode() const { return m_orderMode; }
    bool Initialized() const { return m_Initialized; }
    bool Active() const { return m_Active; }

    void Setup(DugoutUI::OrderMode orderMode);
    void SetMaxCount(int max) { m_maxCount = max; }
    void SetInitialized();
    void SetActive(bool active);
    void Reset();
    void Reposition(bool animation);
    void ResetScroll();
    void SetScrollEnable(bool isEnable);
    void DrawSortButton();
    void SetEnabledSortButton(bool enabled);
    /// The order of two slots: negative puts `x` first.
    int Compare(const Ref<SceneObject>& x, const Ref<SceneObject>& y) const;
    /// The order of two players, both present.
    static int ComparePlayers(const UserCharaDataModel& a, const UserCharaDataModel& b, DugoutUI::OrderMode mode);
    /// Decides whether a drag that starts over the list pages the screen or scrolls the list.
    void OnDragStartPanel(Ref<DugoutSwipePanel> swipePanel);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void SetActiveInternal(bool active);
    /// Compare, but two emptied slots compare equal: the grid's comparer, whose ties keep their child order.
    int CompareHeld(const Ref<SceneObject>& x, const Ref<SceneObject>& y) const;
    void RefreshScroll();
    void OnPagesCentred(Ref<SceneObject> centred);
    void OnListStopped();

    Ref<UISlideAnimationHelper> m_HeaderSlideAnimation;
    Ref<UISlideAnimationHelper> m_ListSlideAnimation;
    Ref<SceneObject> m_HeaderRoot;
    Ref<Engine::Label> m_SortLabel;
    Ref<Engine::Sprite> m_SortDirectionSprite;
    Ref<Engine::Button> m_SortButton;
    Ref<DugoutCollectionCount> m_Count;
    Ref<SceneObject> m_SwitchButton;
    Ref<Engine::Panel> m_Panel;
    Ref<Engine::Widget> m_DragWidget;
    Ref<Engine::Grid> m_Grid;
    Ref<Engine::ScrollHandle> m_DragScrollView;
    Ref<SceneObject> m_Loading;
    Ref<UIScrollViewItemVisibility> m_ScrollViewItemVisibility;

    DugoutUI::OrderMode m_orderMode = DugoutUI::OrderMode::None;
    int m_maxCount = 16;
    bool m_updateScrollView = false;
    float m_defaultY = 0;
    float m_defaultPanelY = 0;
    bool m_Initialized = false;
    bool m_Active = false;
    /// The views that a drag switched off, each back on once its wait is over.
    Ref<Engine::ScrollView> m_WaitingInner;
    Ref<Engine::ScrollView> m_WaitingOuter;
    Ref<Engine::CenterOnChild> m_HeardCentre;
    bool m_HeardStop = false;

    REFLECT(DugoutCollection, Component, m_HeaderSlideAnimation, m_ListSlideAnimation, m_HeaderRoot, m_SortLabel,
            m_SortDirectionSprite, m_SortButton, m_Count, m_SwitchButton, m_Panel, m_DragWidget, m_Grid,
            m_DragScrollView, m_Loading, m_ScrollViewItemVisibility)
};

}  // namespace Korvex
