/*
 * Lays out and scrolls the help desk's list pages with pooled rows. OpenList stores the callback
 * and the row count, and SetupItemList then takes a row for each index, places it, has the page
 * fill it through SetUpRow and parks the surplus. The first rows are also given to the animation
 * helper, which slides them in once the scroll position is set.
 */
#include "src/outgame/social/help/UIHomeHelpList.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/outgame/social/help/UIHomeHelpHistory.h"
#include "src/outgame/social/help/UIHomeHelpReward.h"
#include "src/outgame/social/help/UIHomeHelpRows.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

namespace {

constexpr int kListAnimationCapacity = 20;
constexpr float kSlideFromX = 800;

}  // namespace

template <class Item>
void UIHomeHelpList<Item>::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

template <class Item>
void UIHomeHelpList<Item>::OpenList(ResultCallback onResult, int rows) {
    Show();
    m_onResult = std::move(onResult);
    // Must be set before SetupItemList, which loops up to this count and then scrolls by it.
    m_rankingNum = rows;
    SetupItemList();
    PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
}

template <class Item>
void UIHomeHelpList<Item>::SetupItemList() {
    // Drops the rows of the previous opening, so that they are not animated along with the new
    // ones.
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<SceneObject> list =
        m_scrollView ? Ref<SceneObject>(&m_scrollView->Object()) : Ref<SceneObject>(&Object());
    for (int i = 0; i < m_rankingNum; ++i) {
        const Ref<Item> item = GetItem(i);
        if (!item) break;
        item->Object().SetActive(true);
        item->Object().SetParent(list, Keep::LocalValues);
        // Rows are stacked downwards from zero: with the history's height of 210, row 3 stands at
        // y = -630.
        item->Object().SetLocalPosition({0, -Item::Height * static_cast<float>(i), 0});
        item->Visible();
        SetUpRow(*item, i);
        // Only the leading rows slide in, five for the history; later ones are simply in place.
        if (i < m_animatedRows && m_uiListAnimationHelper) {
            m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
        }
    }
    // Rows of an earlier, longer list leave the scroll view.
    ClearItemList(m_rankingNum, Ref<SceneObject>(&Object()));
    ForcusScroll(0);
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
}

template <class Item>
Ref<Item> UIHomeHelpList<Item>::GetItem(int index) {
    return HelpListRow(m_itemPool, index, m_scrollView, Object());
}

template <class Item>
void UIHomeHelpList<Item>::ResetScroll() {
    UIHelper::ResetScrollView(m_scrollView);
}

template <class Item>
void UIHomeHelpList<Item>::ForcusScroll(int forcus) {
    // Resetting first makes the move to the row start from the same position, wherever the player
    // had scrolled.
    ResetScroll();
    UIHelper::ScrollRowToMiddle(m_scrollView, forcus, Item::Height, m_rankingNum);
}

template <class Item>
bool UIHomeHelpList<Item>::IsView(int current, int center) const {
    return UIHelper::InRowWindow(current, center, m_rankingNum, m_viewRangeHalf);
}

template <class Item>
void UIHomeHelpList<Item>::ClearItemList(int start, Ref<SceneObject> parent) {
    // A detached row keeps no old content on the screen.
    ParkHelpRows(m_itemPool, start, parent);
}

// The template's members are defined in this source file, so a list with a new row type needs a
// line here to link.
template class UIHomeHelpList<UIHomeHelpHistoryItem>;
template class UIHomeHelpList<UIHomeHelpRewardItem>;

}  // namespace Korvex
