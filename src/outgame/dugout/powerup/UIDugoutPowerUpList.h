#pragma once

#include <vector>

#include "engine/widgets/pointer/PointerTarget.h"
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Button;
class Panel;
class ScrollHandle;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DugoutCollection;
class DugoutPlayerList;
class DugoutStartingMember;

/// The choice of the player to power up, on two pages: the current deck's players on its member places, and every
/// other player in a scrolling farm. Evolve material cards are never offered: they can only be spent.
class UIDugoutPowerUpList final : public DugoutSwipePanel, public IDugoutPlayerPanel {
public:
    NESTED_ENUM(Page, int, Starting = 0, Farm = 1)

    static constexpr int kCollectionMaxCount = 15;
    static constexpr float kCellHeight = 230;

    Ref<DugoutSwipePartsPanel> SwipePartsPanel() const override;
    void OnChangePage(int page) override;

    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_PlayerIcons; }
    Ref<DugoutCollection> Collection() const override { return m_Collection; }
    void BuildList() override;
    void RebuildList() override;
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> slot) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> /*slot*/) override { return false; }

    /// Decides whether a drag on the starting page turns the pages or scrolls that page.
    void OnDragStartPanel(Ref<DugoutSwipePanel> swipePanel);

protected:
    void OnStart() override;
    void Draw() override;

private:
    Ref<DugoutPlayerList> m_PlayerList;
    Ref<SceneObject> m_CollectionParent;
    Ref<Engine::Panel> m_StartingMemberPanel;
    Ref<Engine::ScrollHandle> m_StartingMemberDragScrollView;
    std::vector<Ref<DugoutStartingMember>> m_StartingMemberList;
    Ref<DugoutCollection> m_Collection;
    std::vector<Ref<DugoutPlayerIconContainer>> m_PlayerIcons;

    REFLECT(UIDugoutPowerUpList, DugoutSwipePanel, m_PlayerList, m_CollectionParent, m_StartingMemberPanel,
            m_StartingMemberDragScrollView)
};

/// Hands the presses and drags of the starting page on to the page swipe, and asks the list to arbitrate when a drag
/// starts, so that a sideways drag on the page still turns it.
class UIDugoutPowerUpPageDragRelay final : public Component, public Engine::PointerTarget {
public:
    void Setup(Ref<UIDugoutPowerUpList> list) { m_List = std::move(list); }

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return true; }

private:
    Ref<UIDugoutPowerUpList> m_List;

    REFLECT(UIDugoutPowerUpPageDragRelay, Component)
};

/// The page buttons and titles of the power-up list.
class UIDugoutPowerUpSwipeParts final : public DugoutSwipePartsPanel {
public:
    static constexpr Color ActiveColor{1, 1, 1, 1};
    static constexpr Color DeactiveColor{1, 1, 1, 1};

    void OnChangePage(int page) override;

protected:
    void OnStart() override;

private:
    std::vector<Ref<Engine::Button>> m_PageButtons;
    std::vector<Ref<Engine::Sprite>> m_PageTitleSprites;

    REFLECT(UIDugoutPowerUpSwipeParts, DugoutSwipePartsPanel, m_PageButtons, m_PageTitleSprites)
};

}  // namespace Korvex
