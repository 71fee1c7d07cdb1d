#include "src/outgame/social/help/UIHomeHelpReward.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/common/profile/UIUserIncentiveItem.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/social/help/UIHomeHelpRows.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeHelpRewardItem)
REGISTER(UIHomeHelpReward)

namespace {

constexpr int kListAnimationCapacity = 20;
constexpr int kIconDepth = 2;

}  // namespace

void UIHomeHelpRewardItem::Initialize() {
    if (!m_iconRoot || m_uiIncentiveItem) return;
    m_uiIncentiveItem = UIUserIncentiveItem::Instantiate(m_iconRoot, UIUserIncentiveItem::Size::Large);
    if (m_uiIncentiveItem) m_uiIncentiveItem->SetDepth(kIconDepth);
}

void UIHomeHelpRewardItem::Visible() {
    // The widgets find the list's panel by themselves once they stand under it; the row shows at full alpha.
    if (const Ref<Engine::Widget> widget = Object().GetComponent<Engine::Widget>()) widget->SetAlpha(1);
}

void UIHomeHelpRewardItem::SetUp(const LeagueIncentiveDataModel& entry) {
    if (m_RewardLabel && !m_hasRewardFormat) {
        m_rewardFormat = m_RewardLabel->Text();
        m_hasRewardFormat = true;
    }
    const int count = entry.incentive ? entry.incentive->itemNum : 0;
    if (m_RewardLabel) m_RewardLabel->SetText(Format(m_rewardFormat, std::to_string(count)));
    if (m_TitleLabel) m_TitleLabel->SetText(entry.incentive ? entry.incentive->comment : "");
    if (m_uiIncentiveItem && entry.incentive) {
        m_uiIncentiveItem->SetData(entry.incentive->itemType, entry.incentive->itemId);
    }
}

void UIHomeHelpReward::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

void UIHomeHelpReward::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    m_rankingNum = help ? static_cast<int>(help->LeagueIncentives.size()) : 0;
    SetupItemList();
    PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
}

void UIHomeHelpReward::SetupItemList() {
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    const Ref<SceneObject> list =
        m_scrollView ? Ref<SceneObject>(&m_scrollView->Object()) : Ref<SceneObject>(&Object());
    for (int i = 0; i < m_rankingNum; ++i) {
        const Ref<UIHomeHelpRewardItem> item = GetItem(i);
        if (!item) break;
        item->Object().SetActive(true);
        item->Object().SetParent(list, Keep::LocalValues);
        item->Object().SetLocalPosition({0, -UIHomeHelpRewardItem::Height * static_cast<float>(i), 0});
        item->Visible();
        if (help) item->SetUp(help->LeagueIncentives[static_cast<size_t>(m_rankingNum - 1 - i)]);
        if (i < kAnimatedRows && m_uiListAnimationHelper) {
            m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
        }
    }
    // Rows of an earlier, longer list leave the scroll view.
    ClearItemList(m_rankingNum, Ref<SceneObject>(&Object()));
    ForcusScroll(0);
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
}

Ref<UIHomeHelpRewardItem> UIHomeHelpReward::GetItem(int index) {
    return HelpListRow(m_itemPool, index, m_scrollView, Object());
}

void UIHomeHelpReward::ResetScroll() {
    UIHelper::ResetScrollView(m_scrollView);
}

void UIHomeHelpReward::ForcusScroll(int forcus) {
    ResetScroll();
    UIHelper::ScrollRowToMiddle(m_scrollView, forcus, UIHomeHelpRewardItem::Height, m_rankingNum);
}

bool UIHomeHelpReward::IsView(int current, int center) const {
    return UIHelper::InRowWindow(current, center, m_rankingNum, ScrollViewRangeHalf);
}

void UIHomeHelpReward::ClearItemList(int start, Ref<SceneObject> parent) {
    // A detached row keeps no old reward on the screen.
    ParkHelpRows(m_itemPool, start, parent);
}

}  // namespace Korvex
