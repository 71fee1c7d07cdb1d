#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/help/UIHomeHelp.h"

namespace Engine {
class ScrollView;
}  // namespace Engine

namespace Korvex {

class UIListAnimationHelper;

/// A help desk page that lists rows of `Item` one under the other in its scroll view, `Item::Height` apart: the rows
/// are pooled and reused, the first ones slide in from the side as the list opens, and the list opens on its first
/// row. The page says what each row shows.
template <class Item>
class UIHomeHelpList : public UIHomeHelpPage<HelpPageResult> {
public:
    void SetupItemList();
    Ref<Item> GetItem(int index);
    void ForcusScroll(int forcus);
    void ResetScroll();
    bool IsView(int current, int center) const;
    void ClearItemList(int start, Ref<SceneObject> parent);
    void OnPushBack() { Answer(Result::Back); }

    int RankingNum() const { return m_rankingNum; }
    const std::vector<Ref<Item>>& Items() const { return m_itemPool; }
    const std::shared_ptr<UIListAnimationHelper>& ListAnimation() const { return m_uiListAnimationHelper; }

protected:
    /// `animatedRows` rows slide in; a row counts as in view within `viewRangeHalf` rows of the centre.
    UIHomeHelpList(int animatedRows, int viewRangeHalf)
        : m_animatedRows(animatedRows), m_viewRangeHalf(viewRangeHalf) {}

    void Initialize() override;
    /// Shows the page with `rows` rows, plays its animation and slides its belt header in.
    void OpenList(ResultCallback onResult, int rows);
    /// Fills the row shown at `index` from the top.
    virtual void SetUpRow(Item& item, int index) = 0;

    Ref<Engine::ScrollView> m_scrollView;

private:
    const int m_animatedRows;
    const int m_viewRangeHalf;
    std::shared_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    int m_rankingNum = 0;
    std::vector<Ref<Item>> m_itemPool;
};

}  // namespace Korvex
